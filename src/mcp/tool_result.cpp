/*
 * Flattens a tool result into text, skipping parts that have no type in text form.
 */
#include "mcp/tool_result.h"

#include "base/text.h"

namespace zub {

std::string tool_result_text(const Json& result) {
  std::string text = member(result, "isError") == true ? "tool error: " : "";

  for (const Json& part : array_member(result, "content")) {
    const auto type = text_member(part, "type");
    if (!type) continue;

    if (*type == "text") {
      text += text_member(part, "text").value_or("");
    } else {
      text += fmt::format("[{} content omitted]", *type);
    }
    text += '\n';
  }

  // Drops the last line feed with other trailing white space, so a bare error flag gives "tool
  // error:" without its space.
  text.resize(trim_end(text).size());
  return text;
}

}  // namespace zub
