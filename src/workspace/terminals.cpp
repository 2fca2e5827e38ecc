/*
 * Keeps the open terminals in a locked map from id to session, and turns the page's calls into
 * calls on the session found there. Taking a session out of the map destroys it, which is what
 * ends a terminal.
 */
#include "workspace/terminals.h"

#include "base/text.h"

namespace zub {

Result<uint32_t> spawn_pty(Terminals& terminals, const PacedEmit& emit, std::string_view cwd,
                           uint16_t cols, uint16_t rows, const std::optional<std::string>& shell) {
  // Trimming serves the test for blanks alone. A chosen shell is passed on as it was written, so "
  // bash " names a program with spaces in its name.
  const bool is_chosen = shell && !trim(*shell).empty();
  auto terminal =
      platform::Terminal::open({.program = is_chosen ? *shell : platform::default_shell(),
                                .working_dir = cwd,
                                .environment = {{"TERM", "xterm-256color"}}},
                               {cols, rows});
  if (!terminal) return fail(terminal.error());

  // Taken once the terminal is open, so a shell that cannot be started uses up no id. The session
  // needs it at its start for the name of its event.
  const uint32_t id = ++terminals.last_id;
  auto session = PtySession::start(std::move(*terminal), emit, fmt::format("pty-{}", id));
  if (!session) return fail(session.error());

  terminals.ptys.lock()->insert_or_assign(id, std::move(*session));
  return id;
}

Result<> pty_write(Terminals& terminals, uint32_t id, std::string_view data) {
  // The lock is held through the write, so `pty_kill` cannot destroy the session in the middle of
  // it.
  const auto ptys = terminals.ptys.lock();
  const auto found = ptys->find(id);
  if (found == ptys->end()) return {};
  return found->second->write(data);
}

void pty_resize(Terminals& terminals, uint32_t id, uint16_t cols, uint16_t rows) {
  const auto ptys = terminals.ptys.lock();
  if (const auto found = ptys->find(id); found != ptys->end()) found->second->resize({cols, rows});
}

bool pty_kill(Terminals& terminals, uint32_t id) {
  return terminals.ptys.lock()->erase(id) > 0;
}

void kill_all_terminals(Terminals& terminals) {
  terminals.ptys.lock()->clear();
}

}  // namespace zub
