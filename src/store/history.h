#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "store/store.h"

namespace zub {

struct Msg {
  std::string role;
  std::string content;
  std::optional<std::string> agent;
  /// JSON text that only the page reads.
  std::optional<std::string> meta;

  static Result<Msg> read(const Json& value);
};

/// One workspace's conversation, as the task list shows it.
struct TaskSummary {
  std::string workspace;
  std::string title;
  int64_t last_ts = 0;
  int64_t count = 0;
};

void to_json(OrderedJson& json, const Msg& msg);
void to_json(OrderedJson& json, const TaskSummary& task);

// Readers pass over rows that they cannot use. Of a damaged store they give what could be read,
// and fail only when that is nothing.

/// Oldest first.
Result<std::vector<Msg>> history_load(Store& store, std::string_view workspace);

/// The 200 most recently used, newest first; none when the store cannot be read.
std::vector<TaskSummary> history_tasks(Store& store);

/// Every message, as the text of an indented JSON array.
Result<std::string> history_export(Store& store);

Result<> history_add(Store& store, std::string_view workspace, const Msg& msg);

/// Deletes the messages older than `days`; zero or less keeps them all.
Result<> history_prune(Store& store, int64_t days);

Result<> history_clear(Store& store, std::string_view workspace);

}  // namespace zub
