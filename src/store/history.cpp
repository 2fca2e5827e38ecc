/*
 * Stores chat messages and reads them back as messages, task summaries or exported JSON. Each
 * reader gives read_rows a SELECT and a function for one row; that function picks columns by
 * number, so it must change together with the SELECT list. Rows without the texts they need are
 * dropped one by one, and do not fail the read.
 */
#include "store/history.h"

#include "base/json_reader.h"
#include "base/log.h"
#include "base/text.h"
#include "base/utf8.h"

namespace zub {
namespace {

// Characters, not bytes: sixty two-byte letters fit uncut.
constexpr size_t max_title_chars = 60;

template <class T>
Result<std::vector<T>> read_rows(Store& store, const char* statement, Parameters parameters,
                                 std::optional<T> (*read_row)(const Row&)) {
  std::vector<T> items;
  // The lock is a temporary that lives to the end of this whole expression, so it is held while
  // every row is read.
  const auto finished = store.lock()->query(statement, parameters, [&](const Row& row) {
    if (auto item = read_row(row)) items.push_back(std::move(*item));
  });
  if (finished) return items;
  // Rows that were dropped do not count as read: an error after nothing but unusable rows is still
  // a failure.
  if (items.empty()) return fail(finished.error());

  log_line("history read only in part: {}", finished.error());
  return items;
}

std::string task_title(std::string_view first_message) {
  std::string title = collapse_white_space(first_message);
  // A view into `title`, taken after the white space is collapsed, so runs of blanks do not use up
  // the limit. With 61 characters it is shorter than the title, and the result is the first 60 and
  // an ellipsis.
  const std::string_view start = take_chars(title, max_title_chars);
  if (start.size() < title.size()) return fmt::format("{}…", start);
  return title;
}

std::optional<Msg> read_message(const Row& row) {
  auto role = row.text(0);
  auto content = row.text(1);
  if (!role || !content) return std::nullopt;
  return Msg{std::move(*role), std::move(*content), row.text(2), row.text(3)};
}

std::optional<TaskSummary> read_task(const Row& row) {
  // Only the workspace is required. A task with no user message has a NULL in column 3 and gets an
  // empty title; one whose times are all NULL gets 0.
  auto workspace = row.text(0);
  if (!workspace) return std::nullopt;
  return TaskSummary{.workspace = std::move(*workspace),
                     .title = task_title(row.text(3).value_or("")),
                     .last_ts = row.integer(1).value_or(0),
                     .count = row.integer(2).value_or(0)};
}

// A fixed record, so its members keep this order rather than the sorted one.
std::optional<OrderedJson> read_exported(const Row& row) {
  const auto workspace = row.text(0);
  const auto role = row.text(1);
  const auto content = row.text(2);
  // The agent and the time may be missing, and are then exported as null.
  if (!workspace || !role || !content) return std::nullopt;
  return OrderedJson{{"workspace", workspace},
                     {"role", role},
                     {"content", content},
                     {"agent", row.text(3)},
                     {"ts", row.integer(4)}};
}

}  // namespace

Result<Msg> Msg::read(const Json& value) {
  Msg msg;
  return read_record(value, msg, "Msg", UnknownFields::skip,
                     {field("role", msg.role), field("content", msg.content),
                      field("agent", msg.agent), field("meta", msg.meta)});
}

void to_json(OrderedJson& json, const Msg& msg) {
  json = {{"role", msg.role}, {"content", msg.content}, {"agent", msg.agent}, {"meta", msg.meta}};
}

void to_json(OrderedJson& json, const TaskSummary& task) {
  json = {{"workspace", task.workspace},
          {"title", task.title},
          {"last_ts", task.last_ts},
          {"count", task.count}};
}

Result<std::vector<Msg>> history_load(Store& store, std::string_view workspace) {
  // Ordered by id rather than time, since times are in whole seconds and several messages can
  // share one.
  return read_rows(store,
                   "SELECT role,content,agent,meta FROM messages WHERE workspace=?1 ORDER BY id",
                   {workspace}, read_message);
}

std::vector<TaskSummary> history_tasks(Store& store) {
  // The inner SELECT finds the oldest user message of each workspace for its title. COUNT(*) takes
  // in every row, including those that history_load would drop.
  constexpr const char* query =
      "SELECT workspace, MAX(ts), COUNT(*), (SELECT content FROM messages m2 "
      "WHERE m2.workspace=m.workspace AND m2.role='user' ORDER BY id LIMIT 1) "
      "FROM messages m WHERE workspace IS NOT NULL AND workspace<>'' "
      "GROUP BY workspace ORDER BY MAX(ts) DESC LIMIT 200";
  return read_rows(store, query, {}, read_task).value_or(std::vector<TaskSummary>());
}

Result<std::string> history_export(Store& store) {
  auto messages = read_rows(
      store, "SELECT workspace,role,content,agent,ts FROM messages ORDER BY id", {}, read_exported);
  if (!messages) return fail(messages.error());
  return to_json_text(OrderedJson(std::move(*messages)), 2);
}

Result<> history_add(Store& store, std::string_view workspace, const Msg& msg) {
  // The time is not listed, so the column's default supplies it.
  return store.lock()->run(
      "INSERT INTO messages(workspace,role,content,agent,meta) VALUES(?1,?2,?3,?4,?5)",
      {workspace, msg.role, msg.content, msg.agent, msg.meta});
}

Result<> history_prune(Store& store, int64_t days) {
  // Without this, -1 would put the cutoff a day in the future and delete current messages.
  if (days <= 0) return {};
  // A time of 0 marks an undated message, which `ts > 0` spares. For 1 day the cutoff is 86400
  // seconds ago. A product too large for an integer becomes a floating-point number in SQLite, so
  // a huge `days` gives a cutoff far in the past and deletes nothing.
  return store.lock()->run(
      "DELETE FROM messages WHERE ts > 0 AND ts < strftime('%s','now') - ?1*86400", {days});
}

Result<> history_clear(Store& store, std::string_view workspace) {
  return store.lock()->run("DELETE FROM messages WHERE workspace=?1", {workspace});
}

}  // namespace zub
