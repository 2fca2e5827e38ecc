/*
 * Reads and changes whether the program starts at login. Both functions build the same entry from
 * the configuration and the program's current path, so that what is queried is what was
 * registered.
 */
#include "app/autostart.h"

#include "platform/autostart.h"
#include "platform/environment.h"

namespace zub {
namespace {

Result<platform::AutostartEntry> entry_for(const AppConfig& config) {
  const auto program = platform::program_path();
  if (!program) return fail(program.error());
  return platform::AutostartEntry{
      config.identifier, config.product_name, *program, {minimized_flag}};
}

}  // namespace

Result<bool> autostart_get(const AppConfig& config) {
  const auto entry = entry_for(config);
  if (!entry) return fail(entry.error());
  return platform::is_autostart_enabled(*entry);
}

Result<bool> autostart_set(const AppConfig& config, bool on) {
  const auto entry = entry_for(config);
  if (!entry) return fail(entry.error());

  const auto changed =
      on ? platform::enable_autostart(*entry) : platform::disable_autostart(*entry);
  if (!changed) return fail(changed.error());
  // Asked again instead of returning `on`, so the caller learns what the system now reports.
  return platform::is_autostart_enabled(*entry);
}

}  // namespace zub
