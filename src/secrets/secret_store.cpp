/*
 * Changes secrets in the backend and keeps a JSON index of their names in the data folder. The
 * functions that change anything hold the folder's lock throughout, go to the backend first and
 * touch the index only after it succeeds. The page comes in through get_secret and set_secret,
 * which check the name's prefix; store_secret accepts any name.
 */
#include "secrets/secret_store.h"

#include <set>

#include "base/json_reader.h"
#include "platform/files.h"

namespace zub {
namespace {

using Names = std::set<std::string>;
using PlainSecrets = std::map<std::string, std::string>;

constexpr const char* index_file = "secret_names.json";
constexpr const char* plain_file = "secrets.json";
// The colon counts: "zub:account" is refused to the page, while plain "zub" is an ordinary name.
constexpr std::string_view host_prefix = "zub:";

// An index that cannot be read, parsed or taken as a list of texts gives an empty set.
Names load_secret_names(const Path& dir) {
  const auto text = platform::read_utf8(dir / index_file);
  const auto json = parse_json(text.value_or(""));
  if (!json) return {};

  const auto names = read_json<std::vector<std::string>>(*json);
  return names ? Names(names->begin(), names->end()) : Names();
}

void save_secret_names(const Path& dir, const Names& names) {
  ignore_failure(platform::write_safely(dir / index_file, to_json_text(Json(names))));
}

Result<PlainSecrets> parse_plain_secrets(std::string_view text) {
  const auto json = parse_json(text);
  if (!json) return fail(json.error());

  // The reader's own error would quote the value that it found, and this one goes to the log.
  auto secrets = read_json<PlainSecrets>(*json);
  if (!secrets) return fail("expected an object of text values");
  return secrets;
}

Result<> copy_and_verify(SecretBackend& backend, const std::string& name,
                         const std::string& value) {
  if (auto written = backend.set(name, value); !written) return written;

  const auto read_back = backend.get(name);
  if (!read_back) return fail(read_back.error());
  // A name the backend does not hold reads back as an empty optional, which never equals a string,
  // so a lost value fails here just as a changed one does.
  if (*read_back != value) {
    return fail("проверка keychain для {} не прошла; открытое значение сохранено", name);
  }
  return {};
}

}  // namespace

Result<> store_secret(SecretStore& store, std::string_view name, std::string_view value) {
  const auto dir = store.dir.lock();
  // Returning before the index is loaded keeps a name listed when its deletion fails, so that
  // clear_secrets can find it later.
  auto changed = value.empty() ? store.backend->remove(name) : store.backend->set(name, value);
  if (!changed) return changed;

  auto names = load_secret_names(*dir);
  if (value.empty()) {
    names.erase(std::string(name));
  } else {
    names.emplace(name);
  }
  save_secret_names(*dir, names);
  return {};
}

Result<> clear_secrets(SecretStore& store) {
  const auto dir = store.dir.lock();
  for (const std::string& name : load_secret_names(*dir)) {
    // After a stop here the index still lists names already deleted, so another try calls remove
    // on them again.
    if (auto removed = store.backend->remove(name); !removed) return removed;
  }

  ignore_failure(platform::wipe_file(*dir / index_file));
  // A plain file that was never migrated still holds values, and the next migration would bring
  // them back.
  ignore_failure(platform::wipe_file(*dir / plain_file));
  return {};
}

Result<size_t> migrate_plain_secrets(SecretStore& store) {
  const auto dir = store.dir.lock();
  const auto text = platform::read_utf8(*dir / plain_file);
  if (!text) return 0;

  const auto secrets = parse_plain_secrets(*text);
  if (!secrets) return fail("secrets.json unreadable, kept as is: {}", secrets.error());

  auto names = load_secret_names(*dir);
  for (const auto& [name, value] : *secrets) {
    // An empty value means unset elsewhere, so it is neither stored nor indexed, yet it is part of
    // the returned count.
    if (value.empty()) continue;
    if (const auto moved = copy_and_verify(*store.backend, name, value); !moved) {
      return fail(moved.error());
    }
    names.insert(name);
  }

  save_secret_names(*dir, names);
  ignore_failure(platform::wipe_file(*dir / plain_file));
  return secrets->size();
}

Result<std::optional<std::string>> get_secret(SecretStore& store, std::string_view name) {
  if (name.starts_with(host_prefix)) return fail("недоступно для чтения из интерфейса");
  return store.backend->get(name);
}

Result<> set_secret(SecretStore& store, std::string_view name, std::string_view value) {
  if (name.starts_with(host_prefix)) return fail("используйте вход в аккаунт Zub");
  return store_secret(store, name, value);
}

}  // namespace zub
