#pragma once

#include <cerrno>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <poll.h>

#include "base/path.h"
#include "base/result.h"
#include "base/time.h"

namespace zub::platform {

Failure fail_with_errno(int number = errno);

/// The system would cut such a text at the NUL and act on something else than was asked.
bool has_nul(const std::string& text);

/// Owns an open file descriptor, or none.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  /// Negative for none, which `poll` passes over.
  int get() const { return number_; }
  explicit operator bool() const { return number_ >= 0; }

 private:
  int number_ = -1;
};

/// Opens with close-on-exec. On failure gives none and leaves the reason in `errno`; a path with
/// a NUL in it fails, where the system would open the part before it.
Descriptor open_path(const Path& path, int flags, unsigned mode = 0);

struct Pipe {
  Descriptor read_end;
  Descriptor write_end;
};

Result<Pipe> open_pipe();

/// One read; zero is the end.
Result<size_t> read_some(const Descriptor& from, std::span<char> buffer);

Result<> write_all(const Descriptor& to, std::string_view bytes);

/// Writes all of `bytes` to a non-blocking descriptor. Stops waiting for room at `deadline`, when
/// `give_up` becomes readable, or when the other end is gone.
Result<> write_when_ready(const Descriptor& to, std::string_view bytes, const Descriptor& give_up,
                          Clock::time_point deadline);

/// Waits until one of `watched` is ready; false when `deadline` came first.
bool poll_until(std::span<pollfd> watched, Clock::time_point deadline = Clock::time_point::max());

}  // namespace zub::platform
