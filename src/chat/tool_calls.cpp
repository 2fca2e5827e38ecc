#include "chat/tool_calls.h"

#include <algorithm>

#include "base/text.h"

namespace zub {
namespace {

size_t slot_of(const std::vector<ToolCall>& calls, const Json& index, std::string_view id) {
  if (index.is_number_unsigned()) return index.get<size_t>();
  if (id.empty()) return calls.empty() ? 0 : calls.size() - 1;

  const auto has_id = [&](const ToolCall& call) { return call.id == id; };
  return std::find_if(calls.begin(), calls.end(), has_id) - calls.begin();
}

}  // namespace

void to_json(OrderedJson& json, const ToolCall& call) {
  json = {
      {"function", {{"arguments", call.arguments}, {"name", call.name}}},
      {"id", call.id},
      {"type", "function"},
  };
}

void accumulate_tool_call_deltas(std::vector<ToolCall>& calls, const Json& delta) {
  const std::string_view id = text_member(delta, "id").value_or("");
  const size_t slot = slot_of(calls, member(delta, "index"), id);
  if (slot >= max_tool_calls) return;
  if (slot >= calls.size()) calls.resize(slot + 1);

  ToolCall& call = calls[slot];
  if (!id.empty()) call.id = id;

  // The name comes either in pieces, or whole and again in every delta.
  const Json& function = member(delta, "function");
  const std::string_view name = text_member(function, "name").value_or("");
  if (name != call.name) call.name += name;

  const Json& arguments = member(function, "arguments");
  if (arguments.is_string()) call.arguments += arguments.get_ref<const std::string&>();
  if (arguments.is_object()) call.arguments = to_json_text(arguments);
}

void merge_tool_calls(std::vector<ToolCall>& calls) {
  std::erase_if(calls, [](const ToolCall& call) { return call.name.empty(); });

  for (size_t position = 0; position < calls.size(); ++position) {
    ToolCall& call = calls[position];
    if (call.id.empty()) call.id = fmt::format("call_{}", position);
    if (trim(call.arguments).empty()) call.arguments = "{}";
  }
}

}  // namespace zub
