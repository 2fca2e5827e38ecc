/*
 * Runs the MCP client functions against real child processes: a Node script with one tool for each
 * kind of misbehaviour, and shell commands that never answer. The fixture holds one McpState, and
 * its tests connect their servers under the name id, so a second connect competes with the first.
 * What a server did is read back from files under proj, which hold the received lines or process
 * ids. Calls that must overlap run on their own threads, and helpers poll until the server has
 * reached the needed point before the test goes on.
 */
#include "mcp/client.h"

#include <future>

#include "base/text.h"
#include "base/utf8.h"
#include "support/source_dir.h"
#include "support/waiting.h"
#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

// The server's stderr follows this text, so an exact match also shows that the server wrote
// nothing there.
const std::string no_response =
    "MCP `tools/call` failed: no response (server exited or timed out). stderr: ";

class Mcp : public WorkspaceTest {
 protected:
  Result<Json> connect() {
    const Path script = source_dir() / "tests/support/unruly_mcp_server.mjs";
    return mcp_connect(state, roots, "id", "node", {script});
  }

  /// Starts a server that never answers, and waits until it runs.
  std::future<Result<Json>> connect_silent() {
    // The shell writes the pid of its background sleep, so a test can tell that the shell's own
    // child ends too. With a limit of an hour, no timeout ends the attempt before the test does.
    auto connecting = std::async(std::launch::async, [this] {
      return mcp_connect(state, roots, "id", "sh", {"-c", "sleep 600 & echo $! > silent; wait"},
                         {.connect_limit = 1h});
    });
    // The line feed shows that the pid is written in full. The entry in starting shows that a
    // later connect or disconnect will find this attempt.
    EXPECT_TRUE(eventually([&] {
      return dir.read("proj/silent").ends_with('\n') && !state.servers.lock()->starting.empty();
    }));
    return connecting;
  }

  // With an hour as the default, a call that is expected to fail at once cannot pass by merely
  // timing out.
  Result<std::string> call(const std::string& tool, const Json& arguments = {},
                           Duration limit = 1h) {
    return mcp_call_tool(state, "id", tool, arguments, {.call_limit = limit});
  }

  /// Returns when the server has the request.
  std::future<Result<std::string>> hold(const std::string& text) {
    // The lambda copies the text, because the caller's string may be gone while the thread still
    // runs.
    auto answer = std::async(std::launch::async, [=, this] {
      return call("hold", {{"text", text}});
    });
    EXPECT_TRUE(eventually([&] { return contains(dir.read("proj/received"), text); }));
    return answer;
  }

  // Polls, since a process may take a moment to disappear after it is told to end.
  static bool ends(const std::string& pid) {
    return eventually([&] { return !process_runs(pid); });
  }

  McpState state;
};

// The notification carries no id and uses up no number, so tools/list gets 2 right after
// initialize got 1. Arguments that are no object, here a plain string, are passed on as they are.
TEST_F(Mcp, WritesTheHandshakeAndNumbersItsRequests) {
  EXPECT_THAT(connect(), Gives(Json::object()));
  EXPECT_THAT(mcp_list_tools(state, "id"), Gives(Json::array()));
  EXPECT_THAT(call("refuse", "any"), FailsWith("ошибка MCP: нельзя"));

  const std::string received = dir.read("proj/received");
  EXPECT_THAT(
      split_lines(received),
      ElementsAre(
          R"({"id":1,"jsonrpc":"2.0","method":"initialize","params":{"capabilities":{},)"
          R"("clientInfo":{"name":"zub-code","version":"0.1.0"},"protocolVersion":"2025-06-18"}})",
          R"({"jsonrpc":"2.0","method":"notifications/initialized","params":{}})",
          R"({"id":2,"jsonrpc":"2.0","method":"tools/list","params":{}})",
          R"({"id":3,"jsonrpc":"2.0","method":"tools/call",)"
          R"("params":{"arguments":"any","name":"refuse"}})"));
}

// Both held requests are in flight when a third one releases them, so each answer has to be
// matched by its id.
TEST_F(Mcp, AnswersOutOfOrderReachTheirOwnRequests) {
  ASSERT_TRUE(connect());
  auto first = hold("first");
  auto second = hold("second");

  EXPECT_THAT(call("release"), Gives("released"));

  EXPECT_THAT(first.get(), Gives("first"));
  EXPECT_THAT(second.get(), Gives("second"));
}

TEST_F(Mcp, AServerStaysUsableAfterSilenceGarbageAndAFloodOfErrors) {
  ASSERT_TRUE(connect());

  EXPECT_THAT(call("silent", {}, 50ms), FailsWith(no_response));
  // This call has an hour, yet it fails without waiting: output that is no answer makes the inbox
  // release the requests that wait.
  EXPECT_THAT(call("garble"), FailsWith(no_response));
  EXPECT_THAT(call("flood"), Gives("flooded"));
  EXPECT_THAT(mcp_status(state), ElementsAre(Pair("id", true)));
}

TEST_F(Mcp, AServerThatDiesInACallFailsItAtOnceWithItsLastWords) {
  ASSERT_TRUE(connect());

  const auto answer = call("die");

  ASSERT_THAT(answer, FailsWith(EndsWith("яlast words\n")));
  EXPECT_THAT(answer.error(), StartsWith(no_response + "я"));
  // The prefix is ASCII, so its size is also its number of characters. The tail is cut to 500
  // characters, not bytes: the last words with their line feed take 11, which leaves 489 before
  // them.
  EXPECT_EQ(count_chars(answer.error()), no_response.size() + 500);
  EXPECT_TRUE(ends(dir.read("proj/helper")));
  // A dead server stays listed as not running until it is replaced or disconnected.
  EXPECT_THAT(mcp_status(state), ElementsAre(Pair("id", false)));
  EXPECT_FALSE(call("pid"));
}

TEST_F(Mcp, WritingToAServerThatStoppedReadingRunsOutOfTime) {
  ASSERT_TRUE(connect());
  ASSERT_THAT(call("stop_reading"), Gives("deaf"));

  // The message is far larger than a pipe usually holds, so writing it blocks once the server has
  // stopped reading.
  EXPECT_THAT(call("pid", std::string(1'000'000, 'x'), 50ms),
              FailsWith(StartsWith("MCP write failed: ")));
  // Even a short message with an hour to spare fails now, so one write that ran out of time is
  // final for this server.
  EXPECT_THAT(call("pid"), FailsWith(StartsWith("MCP write failed: ")));
}

TEST_F(Mcp, OnlyASuccessfulStartReplacesTheOlderServer) {
  ASSERT_TRUE(connect());
  const std::string old_pid = call("pid").value();

  // Neither a program that cannot be started, nor a handshake that times out, nor one still under
  // way may displace the old server, whose pid shows that it is the same process.
  EXPECT_THAT(
      mcp_connect(state, roots, "id", "no such", {}),
      FailsWith("cannot start MCP server `no such`: No such file or directory (os error 2)"));
  EXPECT_THAT(mcp_connect(state, roots, "id", "sleep", {"600"}, {.connect_limit = 50ms}),
              FailsWith(StartsWith("MCP `initialize` failed: no response")));
  auto overtaken = connect_silent();
  EXPECT_THAT(call("pid"), Gives(old_pid));

  // A completed start ends both the older server and the attempt that was still waiting.
  ASSERT_TRUE(connect());

  EXPECT_FALSE(overtaken.get());
  EXPECT_TRUE(ends(old_pid));
  EXPECT_TRUE(ends(dir.read("proj/silent")));
  EXPECT_THAT(call("pid"), Succeeds());
}

TEST_F(Mcp, DisconnectingEndsAServerThatIsStillStarting) {
  auto connecting = connect_silent();

  // The waiting connect has to return with an error, and its late end must not bring the entry
  // back.
  mcp_disconnect(state, "id");

  EXPECT_FALSE(connecting.get());
  EXPECT_TRUE(ends(dir.read("proj/silent")));
  EXPECT_THAT(mcp_status(state), IsEmpty());
  EXPECT_THAT(call("pid"), FailsWith("MCP server `id` is not connected"));
}

}  // namespace
}  // namespace zub::test
