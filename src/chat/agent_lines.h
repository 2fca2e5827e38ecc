#pragma once

#include <functional>
#include <string_view>

#include "chat/line_splitter.h"

namespace zub {

/// Reads the server agent's reply: one JSON value on each line. Any other line is dropped.
class AgentLineReader {
 public:
  /// Gets each value as compact JSON text.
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
