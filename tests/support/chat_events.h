#pragma once

#include <string>

#include "base/json.h"

// The lines of a streamed completion, as the service writes them.
namespace zub::test {

inline constexpr const char* done_line = "data: [DONE]\n\n";

inline std::string delta_line(const Json& delta) {
  const Json choice{{"delta", delta}};
  return "data: " + to_json_text(Json{{"choices", Json::array({choice})}}) + "\n\n";
}

inline std::string text_line(const std::string& text) {
  return delta_line({{"content", text}});
}

}  // namespace zub::test
