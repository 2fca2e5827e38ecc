// Prints how many milliseconds one call of a server's "echo" tool takes through the host's client.
#include "base/ascii.h"
#include "base/log.h"
#include "base/text.h"
#include "mcp/client.h"

namespace zub {
namespace {

// Calls run one after another, and the first failed or wrong answer ends the run, so a figure is
// printed only when every call echoed properly.
Result<> echo(const McpState& state, int calls) {
  for (int call = 0; call < calls; ++call) {
    const auto text = mcp_call_tool(state, "echo", "echo", {{"message", "hello"}});
    if (!text) return fail(text.error());
    if (!contains(*text, "hello")) return fail("wrong answer: {}", *text);
  }
  return {};
}

Result<double> measure(const std::vector<std::string>& args) {
  const auto calls = args.size() == 2 ? parse_integer<int>(args[1]) : std::nullopt;
  if (!calls) return fail("usage: mcp_call SERVER CALLS");

  McpState state;
  const auto connected = mcp_connect(state, WorkspaceRoots(), "echo", args[0], {});
  if (!connected) return fail(connected.error());
  // The untimed pass makes as many calls as the timed one, so what only the first calls cost stays
  // out of the figure.
  if (auto warmed = echo(state, *calls); !warmed) return fail(warmed.error());

  const auto start = Clock::now();
  if (auto echoed = echo(state, *calls); !echoed) return fail(echoed.error());
  // The mean for one call: 500 ms over 200 calls gives 2.5.
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / *calls;
}

}  // namespace
}  // namespace zub

int main(int argc, char** argv) {
  // Skips the program's name, so args[0] is SERVER and args[1] is CALLS.
  const auto milliseconds = zub::measure({argv + 1, argv + argc});
  if (!milliseconds) {
    zub::print_error_line(milliseconds.error());
    return 1;
  }
  fmt::print("{}\n", *milliseconds);
}
