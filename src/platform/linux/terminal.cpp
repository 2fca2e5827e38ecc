#include "platform/terminal.h"

#include <array>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/linux/child.h"

namespace zub::platform {
namespace {

/// Enough for a shell to save its history and an editor its recovery file.
constexpr Duration hang_up_grace = 500ms;

void set_size(const Descriptor& master, TerminalSize size) {
  const winsize window{.ws_row = size.rows, .ws_col = size.cols};
  ioctl(master.get(), TIOCSWINSZ, &window);
}

/// Makes Backspace take a whole character in programs that leave line editing to the system.
void declare_utf8(const Descriptor& master) {
  termios modes{};
  if (tcgetattr(master.get(), &modes) != 0) return;
  modes.c_iflag |= IUTF8;
  tcsetattr(master.get(), TCSANOW, &modes);
}

class PseudoTerminal final : public Terminal {
 public:
  PseudoTerminal(Descriptor master, Pipe interruption, std::unique_ptr<Child> child)
      : master_(std::move(master)),
        interruption_(std::move(interruption)),
        child_(std::move(child)) {}

  ~PseudoTerminal() override {
    master_ = {};
    child_->exits_within(hang_up_grace);
    child_->end();
  }

  size_t read(std::span<char> buffer) override {
    while (output_open_ || running_) {
      std::array watched{pollfd{interruption_.read_end.get(), POLLIN, 0},
                         pollfd{running_ ? child_->exit_notice().get() : -1, POLLIN, 0},
                         pollfd{output_open_ ? master_.get() : -1, POLLIN, 0}};
      poll_until(watched);
      const auto& [interrupted, exited, output] = watched;
      if (interrupted.revents != 0) return 0;

      if (exited.revents != 0) {
        child_->end();
        running_ = false;
      }
      if (output.revents == 0) continue;
      if (const size_t count = read_available(buffer)) return count;
    }
    return 0;
  }

  Result<> write(std::string_view bytes) override {
    return write_when_ready(master_, bytes, interruption_.read_end, Clock::time_point::max());
  }

  void resize(TerminalSize size) override { set_size(master_, size); }

  void interrupt() override { ignore_failure(write_all(interruption_.write_end, "!")); }

 private:
  /// The system hands output over in small pieces, so gather all that is there.
  size_t read_available(std::span<char> buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
      const ssize_t count = ::read(master_.get(), &buffer[filled], buffer.size() - filled);
      if (count <= 0) {
        output_open_ = count < 0 && (errno == EAGAIN || errno == EINTR);
        break;
      }
      filled += count;
    }
    return filled;
  }

  Descriptor master_;
  Pipe interruption_;
  std::unique_ptr<Child> child_;
  // Only the reading thread uses these.
  bool output_open_ = true;
  bool running_ = true;
};

}  // namespace

std::string default_shell() {
  const std::string shell = environment_variable("SHELL").value_or("");
  return shell.empty() ? "/bin/sh" : shell;
}

Result<std::unique_ptr<Terminal>> Terminal::open(const Command& command, TerminalSize size) {
  Descriptor master = open_path("/dev/ptmx", O_RDWR | O_NONBLOCK);
  std::array<char, PATH_MAX> device{};
  if (!master || unlockpt(master.get()) != 0 ||
      ptsname_r(master.get(), device.data(), device.size()) != 0) {
    return fail_with_errno();
  }
  set_size(master, size);
  declare_utf8(master);

  auto interruption = open_pipe();
  if (!interruption) return fail(interruption.error());
  auto child = Child::spawn(command, {.terminal = device.data()});
  if (!child) return fail(child.error());

  return std::make_unique<PseudoTerminal>(std::move(master), std::move(*interruption),
                                          std::move(*child));
}

}  // namespace zub::platform
