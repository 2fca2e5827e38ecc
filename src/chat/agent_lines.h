#pragma once

#include <functional>
#include <string_view>

#include "chat/line_splitter.h"

namespace zub {

/// Reads the server agent's reply: one JSON value on each line. Any other line is dropped.
class AgentLineReader {
 public:
  /// Gets each line that holds one JSON value, as it came. Not written anew, because a sender that
  /// cuts a text by UTF-16 units may end one event with half a character and begin the next with
  /// the rest: their escapes reach the page, which joins the texts.
  using OnEvent = std::function<void(std::string_view json)>;

  explicit AgentLineReader(OnEvent on_event) : on_event_(std::move(on_event)) {}

  Result<> feed(std::string_view bytes);

  /// Takes a last line that has no line end.
  Result<> finish() { return feed("\n"); }

 private:
  OnEvent on_event_;
  LineSplitter lines_;
};

}  // namespace zub
