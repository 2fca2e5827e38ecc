/*
 * Checks the client against published MCP servers, run from the node_modules of the source tree.
 * One test calls a file system server directly, the other goes through npx and also checks that no
 * process is left after disconnecting.
 */
#include "base/text.h"
#include "mcp/client.h"
#include "support/source_dir.h"
#include "support/waiting.h"
#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class PublishedServers : public WorkspaceTest {
 protected:
  McpState state;
};

TEST_F(PublishedServers, TheFileSystemServerWorksInTheWorkspace) {
  dir.write("proj/note.txt", "заметка\n");
  const Path program = source_dir() / "node_modules/.bin/mcp-server-filesystem";

  const auto info = mcp_connect(state, roots, "files", program, {"."});
  ASSERT_THAT(info, Succeeds());
  EXPECT_TRUE(text_member(member(*info, "serverInfo"), "name"));

  EXPECT_THAT(mcp_list_tools(state, "files").value().dump(), HasSubstr("read_text_file"));
  // The file ends in a line feed, which the trimming of the tool's text removes.
  EXPECT_THAT(mcp_call_tool(state, "files", "read_text_file", {{"path", in_root("note.txt")}}),
              Gives("заметка"));
  // A tool's own refusal is still a successful call: it comes as text with a prefix, not as a
  // failed Result.
  EXPECT_THAT(mcp_call_tool(state, "files", "read_text_file", {{"path", "/etc/passwd"}}),
              Gives(StartsWith("tool error: ")));
}

TEST_F(PublishedServers, AServerBehindNpxAnswersAndEndsWithItsLauncher) {
  std::filesystem::create_symlink(source_dir() / "node_modules", dir / "proj/node_modules");
  dir.write("proj/package.json", "{}");
  // Lists the processes whose working directory is the workspace. Going to / first keeps the shell
  // and find themselves out of the list, and the final no-op hides find's failure over processes
  // that vanish or may not be inspected.
  const auto processes_in_workspace = [&] {
    return shell(fmt::format("cd /; find /proc/[0-9]*/cwd -maxdepth 0 -lname {} || :", root));
  };

  ASSERT_THAT(mcp_connect(state, roots, "all", "npx", {"--offline", "mcp-server-everything"},
                          {.connect_limit = 60s}),
              Succeeds());
  EXPECT_THAT(mcp_call_tool(state, "all", "echo", {{"message", "эхо"}}), Gives(HasSubstr("эхо")));
  EXPECT_THAT(mcp_call_tool(state, "all", "get-tiny-image", Json::object()),
              Gives(HasSubstr("\n[image content omitted]")));
  // Its timer would keep the server alive after its input has closed.
  EXPECT_THAT(mcp_call_tool(state, "all", "toggle-simulated-logging", Json::object()), Succeeds());
  // More than one process must be there, the launcher and what it started, or the empty list at
  // the end would prove little.
  EXPECT_GT(split_lines(processes_in_workspace()).size(), 1U);

  mcp_disconnect(state, "all");

  EXPECT_TRUE(eventually([&] { return processes_in_workspace().empty(); }));
}

}  // namespace
}  // namespace zub::test
