/*
 * Runs the history functions on a real database in a temporary folder, new for each test. Messages
 * go in through history_add, or through the fixture's raw SQL where a test needs a chosen time or
 * a row that history_add cannot produce.
 */
#include "store/history.h"

#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class History : public testing::Test {
 protected:
  /// `rows` are SQL tuples of workspace, role, content and time.
  void insert(std::string_view rows) {
    const auto sql = fmt::format("INSERT INTO messages(workspace,role,content,ts) VALUES {}", rows);
    ASSERT_THAT(store.lock()->run(sql.c_str()), Succeeds());
  }

  // Declared before `store`, which opens its database inside this folder.
  TempDir dir;
  Store store{open_store(dir.path()).value()};
};

TEST_F(History, EachWorkspaceHasItsOwnInOrder) {
  ASSERT_THAT(history_add(store, "/a", {"user", "вопрос"}), Succeeds());
  ASSERT_THAT(history_add(store, "/b", {"user", "other"}), Succeeds());
  // The first row has no content and the second has a blob for its role. Neither is text, so both
  // must be missing from the result below.
  insert("('/a', 'user', NULL, 1), ('/a', x'00', 'unreadable', 1)");
  ASSERT_THAT(history_add(store, "/a", {"assistant", "ответ", "coder", "{}"}), Succeeds());

  EXPECT_THAT(history_load(store, "/a"),
              Gives(ElementsAre(FieldsAre("user", "вопрос", std::nullopt, std::nullopt),
                                FieldsAre("assistant", "ответ", "coder", "{}"))));

  ASSERT_THAT(history_clear(store, "/a"), Succeeds());
  EXPECT_THAT(history_load(store, "/a"), Gives(IsEmpty()));
  EXPECT_THAT(history_load(store, "/b"), Gives(SizeIs(1)));
}

TEST_F(History, ATaskIsTitledByItsFirstQuestion) {
  // Sixty letters of two bytes each, 120 bytes in all: a limit in bytes would cut "/whole". Only
  // the "!" in "/cut" is a 61st character.
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "я";
  insert(fmt::format("('/whole', 'user', '{0}', 4), ('/cut', 'user', '{0}!', 3)", sixty));
  // The assistant speaks first here, yet the title comes from the user's message, trimmed and with
  // its inner white space made one space.
  insert("('/spaced', 'assistant', 'no', 1), ('/spaced', 'user', ' two\n\twords ', 2)");
  // The row without a workspace has the latest time, so it would head the list if it were not
  // filtered out.
  insert("('/silent', 'assistant', 'no', NULL), ('', 'user', 'no workspace', 9)");

  EXPECT_THAT(history_tasks(store),
              ElementsAre(FieldsAre("/whole", sixty, 4, 1), FieldsAre("/cut", sixty + "…", 3, 1),
                          FieldsAre("/spaced", "two words", 2, 2), FieldsAre("/silent", "", 0, 1)));
}

TEST_F(History, PruningKeepsRecentAndUndatedMessages) {
  // One day is 86400 seconds, so these two fall on either side of the cutoff, with over an hour to
  // spare.
  insert(
      "('/p', 'user', 'old', unixepoch() - 90000), ('/p', 'user', 'recent', unixepoch() - 80000)");
  insert("('/p', 'user', 'undated', 0)");

  // None of these may delete anything: the first two return early, and the last goes beyond the
  // integer range inside the SQL.
  for (const int64_t days : {int64_t{0}, int64_t{-1}, INT64_MAX}) {
    ASSERT_THAT(history_prune(store, days), Succeeds());
    EXPECT_THAT(history_load(store, "/p"), Gives(SizeIs(3))) << days;
  }

  ASSERT_THAT(history_prune(store, 1), Succeeds());
  EXPECT_THAT(history_load(store, "/p"),
              Gives(ElementsAre(FieldsAre(_, "recent", _, _), FieldsAre(_, "undated", _, _))));
}

TEST_F(History, ExportsIndentedJson) {
  // An empty history is an empty array, not a failure.
  EXPECT_THAT(history_export(store), Gives("[]"));

  insert("('/p', 'user', 'привет', 7)");

  EXPECT_THAT(history_export(store), Gives(R"([
  {
    "workspace": "/p",
    "role": "user",
    "content": "привет",
    "agent": null,
    "ts": 7
  }
])"));
}

}  // namespace
}  // namespace zub::test
