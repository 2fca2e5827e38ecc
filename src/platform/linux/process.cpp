#include "platform/process.h"

#include <array>

#include "platform/linux/child.h"

namespace zub::platform {
namespace {

/// Keeps the start of what comes out of a pipe.
struct Capture {
  Descriptor pipe;
  size_t limit;
  std::string kept;

  /// Closes the pipe at its end.
  void read_available() {
    std::array<char, 64 * 1024> buffer;
    const size_t count = read_some(pipe, buffer).value_or(0);
    if (count == 0) pipe = {};
    kept.append(buffer.data(), std::min(count, limit - kept.size()));
  }
};

Clock::time_point deadline_after(std::optional<Duration> limit) {
  // Beyond this the sum would overflow, and nobody waits that long.
  constexpr Duration never = std::chrono::years(100);
  return Clock::now() + std::min(limit.value_or(never), never);
}

/// False when the deadline came first.
bool capture_to_end(const Child& child, Capture& out, Capture& err, Clock::time_point deadline) {
  while (out.pipe || err.pipe) {
    std::array watched{pollfd{out.pipe.get(), POLLIN, 0}, pollfd{err.pipe.get(), POLLIN, 0}};
    if (Clock::now() >= deadline || !poll_until(watched, deadline)) return false;
    if (watched[0].revents != 0) out.read_available();
    if (watched[1].revents != 0) err.read_available();
  }
  return child.exits_within(std::chrono::ceil<Duration>(deadline - Clock::now()));
}

}  // namespace

Result<RunOutcome> run_process(const Command& command, const RunLimits& limits) {
  auto out_pipe = open_pipe();
  if (!out_pipe) return fail(out_pipe.error());
  auto err_pipe = open_pipe();
  if (!err_pipe) return fail(err_pipe.error());

  auto spawned = Child::spawn(command, {.out = &out_pipe->write_end, .err = &err_pipe->write_end});
  if (!spawned) return fail(spawned.error());
  Child& child = **spawned;
  out_pipe->write_end = {};
  err_pipe->write_end = {};

  Capture out{std::move(out_pipe->read_end), limits.output_bytes};
  Capture err{std::move(err_pipe->read_end), limits.output_bytes};
  RunOutcome outcome;
  if (capture_to_end(child, out, err, deadline_after(limits.time))) {
    outcome.exit_code = child.wait();
  } else {
    outcome.timed_out = true;
    child.end();
  }

  outcome.out = std::move(out.kept);
  outcome.err = std::move(err.kept);
  return outcome;
}

}  // namespace zub::platform
