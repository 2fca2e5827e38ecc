#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>
#include <tl/expected.hpp>

namespace zub {

/// A value, or the one text that tells the user why there is none.
template <class T = void>
class [[nodiscard]] Result : public tl::expected<T, std::string> {
 public:
  using tl::expected<T, std::string>::expected;
};

/// Converts to any `Result`.
using Failure = tl::unexpected<std::string>;

inline Failure fail(std::string error) {
  return Failure(std::move(error));
}

template <class First, class... Rest>
Failure fail(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  return fail(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

/// Says that a failure is passed over on purpose.
template <class T>
void ignore_failure(const Result<T>&) {}

}  // namespace zub
