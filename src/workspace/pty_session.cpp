/*
 * Serves one terminal with two threads. The writer thread takes input from a queue, so a caller
 * never waits for the shell, and the reader thread sends output on as events. Output is counted
 * when it is sent and uncounted when the receiver reports it handled, and the reader pauses while
 * too much is outstanding. All of this state sits behind one lock in an object that the session
 * and both threads own together, so it outlives the session as long as a thread needs it.
 */
#include "workspace/pty_session.h"

#include <array>
#include <optional>

#include "base/guarded.h"
#include "base/tasks.h"
#include "base/utf8.h"

namespace zub {

struct PtySession::Traffic {
  struct State {
    std::string queued_input;
    std::optional<std::string> input_error;
    size_t unhandled_output = 0;
    bool closed = false;
  };

  /// Nothing when the session has been closed.
  std::optional<std::string> wait_for_input() {
    auto locked = state.lock();
    locked.wait(input_ready, [&] { return locked->closed || !locked->queued_input.empty(); });
    // Closing wins over queued input, which is then dropped.
    if (locked->closed) return std::nullopt;
    // Takes the whole queue at once, so the lock is free during the slow write to the terminal.
    return std::exchange(locked->queued_input, {});
  }

  /// False when the session has been closed.
  bool reserve_output(size_t size) {
    auto locked = state.lock();
    locked.wait(output_handled,
                [&] { return locked->closed || locked->unhandled_output < max_unhandled_output; });
    // The limit is tested before adding, so one piece may overshoot it: with 65,535 bytes
    // outstanding, a piece of 8,192 still goes out and makes 73,727. A piece is thus never too
    // large to be sent.
    locked->unhandled_output += size;
    return !locked->closed;
  }

  void release_output(size_t size) {
    state.lock()->unhandled_output -= size;
    output_handled.notify_one();
  }

  void close() {
    state.lock()->closed = true;
    // One thread waits on each condition, so waking one is enough.
    input_ready.notify_one();
    output_handled.notify_one();
  }

  Guarded<State> state;
  std::condition_variable input_ready;
  std::condition_variable output_handled;
};

namespace {

void pump_pty_input(platform::Terminal& terminal, PtySession::Traffic& traffic) {
  while (const auto input = traffic.wait_for_input()) {
    const auto written = terminal.write(*input);
    // The thread carries on, and the error reaches the caller at the next write to the session.
    if (!written) traffic.state.lock()->input_error = written.error();
  }
}

void pump_pty_output(platform::Terminal& terminal,
                     const std::shared_ptr<PtySession::Traffic>& traffic, const PacedEmit& emit,
                     std::string_view event) {
  std::array<char, 8192> buffer;
  std::string pending;
  for (bool ended = false; !ended;) {
    const size_t count = terminal.read(buffer);
    ended = count == 0;
    pending.append(buffer.data(), count);

    // A character split between two reads waits for its remaining bytes. If a read ends with the
    // first byte of a two-byte letter, that byte is held back. At the end everything goes out, as
    // nothing more can complete it.
    const size_t size = pending.size() - (ended ? 0 : unfinished_char_size(pending));
    if (size == 0) continue;
    if (!traffic->reserve_output(size)) return;

    // The callback owns a share of the traffic, because it may run after the session is gone.
    emit(event, to_valid_utf8({pending.data(), size}),
         [traffic, size] { traffic->release_output(size); });
    pending.erase(0, size);
  }
}

}  // namespace

Result<std::unique_ptr<PtySession>> PtySession::start(std::shared_ptr<platform::Terminal> terminal,
                                                      PacedEmit emit, std::string event) {
  std::unique_ptr<PtySession> session(new PtySession(terminal));
  const auto traffic = session->traffic_;

  const auto writer = start_thread([terminal, traffic] { pump_pty_input(*terminal, *traffic); });
  if (!writer) return fail(writer.error());

  const auto reader = start_thread(
      [terminal = std::move(terminal), traffic, emit = std::move(emit), event = std::move(event)] {
        pump_pty_output(*terminal, traffic, emit, event);
      });
  // Returning destroys the session, whose destructor closes the traffic and so ends the writer
  // that already runs.
  if (!reader) return fail(reader.error());
  return session;
}

PtySession::PtySession(std::shared_ptr<platform::Terminal> terminal)
    : terminal_(std::move(terminal)), traffic_(std::make_shared<Traffic>()) {}

PtySession::~PtySession() {
  // This has to come first, while the session still holds the terminal.
  terminal_->interrupt();
  // The last owner waits for the shell to leave. Letting go first makes that one of the threads.
  terminal_.reset();
  traffic_->close();
}

Result<> PtySession::write(std::string_view data) {
  auto state = traffic_->state.lock();
  if (state->input_error) return fail(*state->input_error);

  state->queued_input += data;
  traffic_->input_ready.notify_one();
  return {};
}

void PtySession::resize(platform::TerminalSize size) {
  terminal_->resize(size);
}

}  // namespace zub
