#include "platform/piped_child.h"

#include <array>

#include <fcntl.h>

#include "platform/linux/child.h"

namespace zub::platform {
namespace {

/// One read of this size empties a pipe.
constexpr size_t pipe_capacity = 64 * 1024;

void set_non_blocking(const Descriptor& descriptor) {
  fcntl(descriptor.get(), F_SETFL, O_NONBLOCK);
}

/// Closes the pipe when it has nothing more to give.
void pass_on(Descriptor& pipe, const PipedChild::OnBytes& receive) {
  std::array<char, pipe_capacity> buffer;
  const size_t count = read_some(pipe, buffer).value_or(0);
  if (count > 0) return receive({buffer.data(), count});
  pipe = {};
}

class ChildOnPipes final : public PipedChild {
 public:
  ChildOnPipes(std::unique_ptr<Child> child, Descriptor in, Descriptor out, Descriptor err)
      : child_(std::move(child)), in_(std::move(in)), out_(std::move(out)), err_(std::move(err)) {
    set_non_blocking(*in_.lock());
    set_non_blocking(out_);
    set_non_blocking(err_);
  }

  Result<> write(std::string_view bytes, Duration limit) override {
    const auto deadline = Clock::now() + limit;
    auto in = in_.lock();
    if (!*in) return fail_with_errno(EPIPE);

    auto written = write_when_ready(*in, bytes, child_->exit_notice(), deadline);
    if (!written) *in = {};
    return written;
  }

  void read_to_end(const OnBytes& on_output, const OnBytes& on_error_output) override {
    // What the program started may hold the pipes open after it, so watch the program too.
    for (bool has_exited = false; out_ && !has_exited;) {
      std::array watched{pollfd{out_.get(), POLLIN, 0}, pollfd{err_.get(), POLLIN, 0},
                         pollfd{child_->exit_notice().get(), POLLIN, 0}};
      poll_until(watched);
      const auto& [output, error_output, exit] = watched;
      if (output.revents != 0) pass_on(out_, on_output);
      if (error_output.revents != 0) pass_on(err_, on_error_output);
      has_exited = exit.revents != 0;
    }

    child_->end();
    pass_on(out_, on_output);
    pass_on(err_, on_error_output);
  }

  bool is_running() const override { return !child_->exits_within(0ms); }

  void end() override { child_->end(); }

 private:
  std::unique_ptr<Child> child_;
  Guarded<Descriptor> in_;
  Descriptor out_;
  Descriptor err_;
};

}  // namespace

Result<std::unique_ptr<PipedChild>> PipedChild::start(const Command& command) {
  std::array<Pipe, 3> pipes;
  for (Pipe& pipe : pipes) {
    auto opened = open_pipe();
    if (!opened) return fail(opened.error());
    pipe = std::move(*opened);
  }

  auto& [in, out, err] = pipes;
  auto child =
      Child::spawn(command, {.in = &in.read_end, .out = &out.write_end, .err = &err.write_end});
  if (!child) return fail(child.error());
  return std::make_unique<ChildOnPipes>(std::move(*child), std::move(in.write_end),
                                        std::move(out.read_end), std::move(err.read_end));
}

}  // namespace zub::platform
