/*
 * Checks that a login callback's outcome and its HTTP reply agree.
 */
#include "account/login_callback.h"

#include "base/text.h"
#include "base/utf8.h"
#include "fuzz/fuzzer.h"

namespace zub {

void try_input(std::string_view bytes) {
  constexpr std::string_view state = "s3";

  const auto callback = read_login_callback(bytes, state);
  if (!callback) return;

  // A result within a result: a recognised callback may still carry an error instead of a code.
  const auto& code = callback->code;
  require(is_valid_utf8(code ? *code : code.error()), "the outcome is UTF-8");
  require(callback->reply.starts_with("HTTP/1.1 200") == code.has_value(), "the reply is truthful");
  // Decoded first, because the state may arrive escaped: `%733` is "s3".
  require(!code || contains(percent_decode(bytes), state), "no code is taken without the state");
}

}  // namespace zub
