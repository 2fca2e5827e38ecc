#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "base/json.h"

// What travels between page and host.
//
// The page sends one text at a time: "<token> <kind> <id> <JSON>". The id stands outside the JSON,
// so that a call whose JSON cannot be read still gets its answer. The host sends batches: a JSON
// array of the entries below, which the page deals with in order.
namespace zub::wire {

/// The script that gives a page `window.zubHost`. Only a page that got it knows `token`.
std::string page_script(std::string_view token);

/// Run in the page, with the text of a batch as `argument`.
inline constexpr const char* deliver_script = "window.zubDeliver(argument)";

struct Invocation {
  std::string command;
  /// Absent when the page sent raw bytes in place of JSON.
  std::optional<Json> args;
};

struct CallMessage {
  uint64_t id = 0;
  Result<Invocation> invocation;
};

/// The page has dealt with the paced event that carried this receipt.
struct HandledMessage {
  uint64_t receipt = 0;
};

/// A new page has been loaded, and the one before it is gone.
struct StartedMessage {};

using Message = std::variant<CallMessage, HandledMessage, StartedMessage>;

/// Nothing for a text that lacks `token` or is none of the messages.
std::optional<Message> parse_message(std::string_view text, std::string_view token);

/// `answer` holds JSON text.
std::string answer_entry(uint64_t id, const Result<std::string>& answer);

std::string event_entry(std::string_view event, const Json& payload,
                        std::optional<uint64_t> receipt = {});

}  // namespace zub::wire
