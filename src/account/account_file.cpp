/*
 * Reads and rewrites account.json, one JSON object in the application's folder. Every operation
 * reads the file afresh, and a change writes the whole object back. Most changes edit the object
 * just read and so keep members they do not know, but setting the address starts a new one.
 * Migration hands a key found in the file to the caller's function and removes it only after that
 * has succeeded.
 */
#include "account/account_file.h"

#include <array>

#include "base/json.h"
#include "base/text.h"
#include "net/url.h"
#include "net/url_host.h"
#include "platform/files.h"
#include "zub/catalog.h"

namespace zub {
namespace {

// Searched in this order: the first member that holds text wins.
constexpr std::array legacy_key_members{"key", "apiKey", "api_key"};
// Beside the members that older versions read, so that they can still read the file.
constexpr const char* key_base_member = "keyBaseUrl";

Path account_file_path(const Path& dir) {
  return dir / "account.json";
}

// A failed read, broken JSON and a value such as [1] all end as an empty object, so callers look
// up members without checking. The next write then replaces what was there.
Json read_account_file(const Path& dir) {
  const auto file = parse_json(platform::read_utf8(account_file_path(dir)).value_or(""));
  return file && file->is_object() ? *file : Json::object();
}

Result<> write_account_file(const Path& dir, const Json& file) {
  return platform::write_safely(account_file_path(dir), to_json_text(file));
}

Result<> check_base_url(std::string_view address) {
  const auto url = parse_url(address);
  if (!url && url.error() == unsupported_scheme_text) {
    return fail("адрес должен начинаться с http(s)");
  }
  if (!url) return fail("некорректный адрес: {}", url.error());

  if (url->scheme == "http" && !is_loopback_host(url->host)) {
    return fail("http:// разрешён только для localhost; используйте https://");
  }
  return {};
}

std::optional<std::string> find_legacy_key(const Json& file) {
  for (const char* name : legacy_key_members) {
    // A member that is not text is passed over, but an empty text counts as found.
    if (const auto key = text_member(file, name)) return std::string(*key);
  }
  return std::nullopt;
}

std::string base_url_in(const Json& file) {
  return std::string(text_member(file, "baseUrl").value_or(load_catalog().account.defaultBaseUrl));
}

}  // namespace

std::string read_base_url(const Path& dir) {
  return base_url_in(read_account_file(dir));
}

Result<std::string> set_base_url(const Path& dir, std::string_view input) {
  std::string address(without_final_slashes(trim(input)));
  if (auto checked = check_base_url(address); !checked) return fail(checked.error());

  const Json old_file = read_account_file(dir);
  Json file{{"baseUrl", address}};
  // Without this member read_key_base_url would fall back to the new address, and the stored key
  // would then be sent there.
  if (const auto key_base = text_member(old_file, key_base_member)) {
    file[key_base_member] = *key_base;
  }
  auto written = write_account_file(dir, file);
  if (!written) return fail(written.error());
  return address;
}

std::string read_key_base_url(const Path& dir) {
  const Json file = read_account_file(dir);
  const auto key_base = text_member(file, key_base_member);
  return key_base ? std::string(*key_base) : base_url_in(file);
}

bool has_key_base_url(const Path& dir) {
  return text_member(read_account_file(dir), key_base_member).has_value();
}

Result<> write_key_base_url(const Path& dir, const std::optional<std::string>& base_url) {
  Json file = read_account_file(dir);
  // Erased first, so that an absent address leaves no member behind.
  file.erase(key_base_member);
  if (base_url) file[key_base_member] = *base_url;
  return write_account_file(dir, file);
}

std::optional<std::string> read_key_prefix(const Path& dir) {
  const Json file = read_account_file(dir);
  return std::optional<std::string>(text_member(file, "keyPrefix"));
}

void write_account_key_info(const Path& dir, std::optional<int64_t> key_id,
                            const std::optional<std::string>& key_prefix) {
  Json file = read_account_file(dir);
  file.erase("keyId");
  file.erase("keyPrefix");

  if (key_id) file["keyId"] = *key_id;
  if (key_prefix) file["keyPrefix"] = *key_prefix;
  ignore_failure(write_account_file(dir, file));
}

Result<bool> migrate_legacy_account_key(const Path& dir,
                                        const std::function<Result<>(std::string_view)>& save) {
  Json file = read_account_file(dir);
  const auto key = find_legacy_key(file);
  if (!key) return false;

  // An empty key is not handed on, but its member is still removed below and the result is still
  // true.
  if (!key->empty()) {
    // The file is untouched at this point, so a later call finds the same key and can try again.
    if (auto saved = save(*key); !saved) return fail(saved.error());
  }

  // Saving may have written to the file as well.
  file = read_account_file(dir);
  // Removes all three names, also those whose values were not handed to `save`.
  for (const char* name : legacy_key_members) file.erase(name);
  if (auto written = write_account_file(dir, file); !written) return fail(written.error());
  return true;
}

}  // namespace zub
