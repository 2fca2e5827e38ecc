/*
 * Builds and opens the address where the user grants access, and keeps the pasted token in the
 * keychain. Saving, reading and signing out meet at one entry, named by the service in `keychain`
 * and by `token_name`; changing either would lose sight of tokens already stored.
 */
#include "yadisk/token.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/text.h"
#include "platform/opener.h"
#include "secrets/keychain.h"

namespace zub {
namespace {

constexpr std::string_view token_name = "oauth-token";
constexpr size_t least_token_bytes = 10;

KeychainBackend keychain() {
  return KeychainBackend("dev.brivel.ide.yandex-disk");
}

}  // namespace

Result<std::string> yadisk_authorize_url(std::string_view client_id) {
  const std::string_view id = trim(client_id);
  // The id enters the query unescaped, so `abc&scope=all` would add a parameter of its own.
  if (id.empty() || !std::all_of(id.begin(), id.end(), is_ascii_alphanumeric)) {
    return fail("недопустимый client_id");
  }
  return fmt::format("https://oauth.yandex.ru/authorize?response_type=token&client_id={}", id);
}

Result<> yadisk_authorize(std::string_view client_id) {
  const auto url = yadisk_authorize_url(client_id);
  if (!url) return fail(url.error());
  return platform::open_with_desktop(*url);
}

Result<> yadisk_set_token(std::string_view token) {
  const std::string words = collapse_white_space(token);
  // The size is in bytes, so five Cyrillic letters make 10 and pass.
  if (words.size() < least_token_bytes || contains(words, " ")) {
    return fail("токен похож на недействительный");
  }
  return keychain().set(token_name, words);
}

Result<> yadisk_logout() {
  return keychain().remove(token_name);
}

Result<std::optional<std::string>> read_yadisk_token() {
  return keychain().get(token_name);
}

}  // namespace zub
