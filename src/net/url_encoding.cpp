#include "net/url_encoding.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/ascii.h"
#include "base/text.h"
#include "base/utf8.h"

namespace zub {
namespace {

std::string form_decode(std::string_view text) {
  std::string spaced(text);
  std::replace(spaced.begin(), spaced.end(), '+', ' ');
  return to_valid_utf8(percent_decode(spaced));
}

}  // namespace

std::string percent_encode(std::string_view text, std::string_view reserved) {
  std::string encoded;
  for (const char byte : text) {
    if (is_ascii_printable(byte) && reserved.find(byte) == std::string_view::npos) {
      encoded += byte;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string percent_encode_component(std::string_view text) {
  return percent_encode(text, R"( !"#$%&'()*+,/:;<=>?@[\]^`{|})");
}

std::string form_encode(std::string_view text) {
  std::string encoded = percent_encode(text, R"(!"#$%&'()+,/:;<=>?@[\]^`{|}~)");
  std::replace(encoded.begin(), encoded.end(), ' ', '+');
  return encoded;
}

std::optional<std::string> query_value(std::string_view query, std::string_view name) {
  for (const std::string_view pair : split(query, '&')) {
    const size_t equals = pair.find('=');
    if (form_decode(pair.substr(0, equals)) != name) continue;
    return equals == std::string_view::npos ? "" : form_decode(pair.substr(equals + 1));
  }
  return std::nullopt;
}

}  // namespace zub
