/*
 * Fetches a picture with the account key and returns it as a base64 data URL. The address is first
 * compared with the origin of the account's base URL, and only then is the key looked up and the
 * request sent. Status, type and size are checked in that order, so a refused response is dropped
 * before its body is read.
 */
#include "chat/agent_image.h"

#include "account/account_file.h"
#include "account/account_key.h"
#include "base/crypto.h"
#include "base/text.h"
#include "net/http.h"
#include "net/url.h"

namespace zub {
namespace {

/// Gives the address in the very form that was checked.
Result<std::string> check_image_origin(std::string_view base_url, std::string_view image_url) {
  const auto base = parse_url(base_url);
  if (!base) return fail(base.error());

  const auto image = parse_url(image_url);
  // An unsupported scheme is let through to the next test, where it gets the same text as a
  // foreign origin.
  if (!image && image.error() != unsupported_scheme_text) return fail(image.error());
  if (!image || image->origin() != base->origin()) {
    return fail("снимок с чужого адреса не загружается");
  }
  return image->text();
}

Result<std::string_view> image_type(const Headers& headers) {
  const std::string_view header = header_text(headers, "content-type").value_or("image/png");
  // Drops parameters and the spaces around the type: "image/jpeg ; q=1" becomes "image/jpeg".
  // Without the header, PNG is assumed.
  const std::string_view type = trim(split(header, ';').front());

  // An SVG picture can hold script, and a browser reads its type in any letter case.
  if (!type.starts_with("image/") || contains(to_ascii_lower(type), "svg")) {
    return fail("снимок: неверный тип");
  }
  return type;
}

}  // namespace

Result<std::string> agent_image(SecretStore& store, const AccountState& account,
                                const ChatState& chat, std::string_view url) {
  const auto address = check_image_origin(read_base_url(account.dir), url);
  if (!address) return fail(address.error());

  // Looked up for the checked address, not for the text that the caller passed.
  const auto key = account_key_for(store, account.dir, *address);
  if (!key) return fail("вход не выполнен");

  auto response =
      send_request({"GET", *address, {bearer(*key)}}, {.total_limit = chat.limits.screenshot});
  if (!response) return fail("снимок не загрузился");
  if (!response->is_success()) return fail("снимок: HTTP {}", response->status());

  const auto type = image_type(response->headers());
  if (!type) return fail(type.error());

  // The one extra byte tells a picture of exactly 8388608 bytes, which passes, from a longer one
  // that was cut off.
  const auto picture = response->read_body(max_screenshot_bytes + 1);
  if (!picture) return fail(picture.error().text);
  if (picture->size() > max_screenshot_bytes) return fail("снимок больше 8 МБ");
  return fmt::format("data:{};base64,{}", *type, to_base64(*picture));
}

}  // namespace zub
