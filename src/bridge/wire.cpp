/*
 * Translates between the page's space-separated messages and typed values, and formats the entries
 * that go back. Parsing takes words off the front of the text one by one: token, kind and id, with
 * the rest left as the call's JSON. The entry functions write JSON arrays whose first element
 * tells the page what kind of entry it is.
 */
#include "bridge/wire.h"

#include "base/ascii.h"
#include "generated/page_script_text.h"

namespace zub::wire {
namespace {

// Cuts the first word off `text`: "call 7 [1]" gives "call" and leaves "7 [1]".
std::string_view pop_word(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find(' '));
  // The last word has no space after it, so the extra one must not reach past the end.
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

/// `[command, args]`, or `[command]` for raw bytes.
Result<Invocation> parse_invocation(std::string_view text) {
  auto call = parse_json(text);
  if (!call) return fail("malformed call: {}", call.error());
  if (!element(*call, 0).is_string()) return fail("malformed call: no command name");

  Invocation invocation{.command = call->at(0).get<std::string>()};
  if (call->size() > 1) invocation.args.emplace(std::move(call->at(1)));
  return invocation;
}

}  // namespace

std::string page_script(std::string_view token) {
  // Doubled braces come out as single ones. The token goes between quotes unescaped, so it must
  // hold no quote, backslash or line break.
  return fmt::format("((token) => {{\n{}\ninstall_bridge(token);\n}})('{}');", page_script_text,
                     token);
}

std::optional<Message> parse_message(std::string_view text, std::string_view token) {
  if (pop_word(text) != token) return std::nullopt;
  const std::string_view kind = pop_word(text);
  // Every kind needs a readable number here, even "started", which makes no use of it.
  const auto id = parse_integer<uint64_t>(pop_word(text));
  if (!id) return std::nullopt;

  // A failed parse travels inside the message, so the caller still has the id to answer with.
  if (kind == "call") return CallMessage{*id, parse_invocation(text)};
  if (kind == "handled") return HandledMessage{*id};
  if (kind == "started") return StartedMessage{};
  return std::nullopt;
}

std::string answer_entry(uint64_t id, const Result<std::string>& answer) {
  // The value is JSON already and goes in as it is, while an error is plain text and has to be
  // quoted.
  if (answer) return fmt::format(R"(["value",{},{}])", id, *answer);
  return fmt::format(R"(["error",{},{}])", id, to_json_text(Json(answer.error())));
}

std::string event_entry(std::string_view event, const Json& payload,
                        std::optional<uint64_t> receipt) {
  return fmt::format(R"(["event",{},{},{}])", to_json_text(Json(event)), to_json_text(payload),
                     receipt ? std::to_string(*receipt) : "null");
}

}  // namespace zub::wire
