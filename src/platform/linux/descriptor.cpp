#include "platform/linux/descriptor.h"

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <unistd.h>

#include "base/system_error.h"

namespace zub::platform {

Failure fail_with_errno(int number) {
  return fail(system_error_text({number, std::generic_category()}));
}

bool has_nul(const std::string& text) {
  return text.find('\0') != std::string::npos;
}

Descriptor::~Descriptor() {
  const int reason = errno;
  if (number_ >= 0) close(number_);
  errno = reason;
}

Descriptor open_path(const Path& path, int flags, unsigned mode) {
  if (has_nul(path)) {
    errno = EINVAL;
    return {};
  }
  return Descriptor(TEMP_FAILURE_RETRY(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode)));
}

Result<Pipe> open_pipe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return fail_with_errno();
  return Pipe{Descriptor(ends[0]), Descriptor(ends[1])};
}

Result<size_t> read_some(const Descriptor& from, std::span<char> buffer) {
  const ssize_t count = TEMP_FAILURE_RETRY(read(from.get(), buffer.data(), buffer.size()));
  if (count < 0) return fail_with_errno();
  return static_cast<size_t>(count);
}

Result<> write_all(const Descriptor& to, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(to.get(), bytes.data(), bytes.size()));
    if (count < 0) return fail_with_errno();
    bytes.remove_prefix(count);
  }
  return {};
}

Result<> write_when_ready(const Descriptor& to, std::string_view bytes, const Descriptor& give_up,
                          Clock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(to.get(), bytes.data(), bytes.size()));
    if (count >= 0) {
      bytes.remove_prefix(count);
      continue;
    }
    if (errno != EAGAIN) return fail_with_errno();

    std::array watched{pollfd{to.get(), POLLOUT, 0}, pollfd{give_up.get(), POLLIN, 0}};
    if (!poll_until(watched, deadline)) return fail_with_errno(ETIMEDOUT);
    if ((watched[0].revents & POLLHUP) != 0 || watched[1].revents != 0) {
      return fail_with_errno(EPIPE);
    }
  }
  return {};
}

bool poll_until(std::span<pollfd> watched, Clock::time_point deadline) {
  // One call cannot wait for longer than an int of milliseconds.
  constexpr Duration longest_wait = 1h;
  while (true) {
    const auto left = std::chrono::ceil<Duration>(deadline - Clock::now());
    const auto wait = static_cast<int>(std::clamp(left, 0ms, longest_wait).count());
    if (poll(watched.data(), watched.size(), wait) > 0) return true;
    if (Clock::now() >= deadline) return false;
  }
}

}  // namespace zub::platform
