#include "mcp/error_tail.h"

#include "base/text.h"
#include "base/utf8.h"

namespace zub {
namespace {

constexpr size_t shown_chars = 500;
/// So much more than is shown that a character which the cut splits is never among those.
constexpr size_t kept_bytes = 8000;

}  // namespace

void ErrorTail::append(std::string_view bytes) {
  bytes_ += bytes;
  if (bytes_.size() > kept_bytes) bytes_.erase(0, bytes_.size() - kept_bytes);
}

std::string ErrorTail::last_chars() const {
  const std::string text = replace_all(to_valid_utf8(bytes_), "\r\n", "\n");
  const size_t count = count_chars(text);
  return count <= shown_chars ? text : text.substr(take_chars(text, count - shown_chars).size());
}

}  // namespace zub
