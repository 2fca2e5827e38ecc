#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace zub {

struct ToolCall {
  std::string id;
  std::string name;
  /// JSON text as the model wrote it, so it may not parse.
  std::string arguments;
};

void to_json(OrderedJson& json, const ToolCall& call);

/// A delta for a call beyond this many is passed over.
inline constexpr size_t max_tool_calls = 1024;

/// Folds one element of a streamed `tool_calls` into the calls under construction.
void accumulate_tool_call_deltas(std::vector<ToolCall>& calls, const Json& delta);

/// Drops the calls that never got a name, and fills in missing ids and arguments.
void merge_tool_calls(std::vector<ToolCall>& calls);

}  // namespace zub
