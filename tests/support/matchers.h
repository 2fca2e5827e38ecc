#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/result.h"

namespace zub {

/// Lets GoogleTest show a result in place of its bytes.
template <class T>
void PrintTo(const Result<T>& result, std::ostream* out) {
  if (!result) {
    *out << "the error \"" << result.error() << '"';
  } else if constexpr (std::is_void_v<T>) {
    *out << "success";
  } else {
    *out << testing::PrintToString(*result);
  }
}

}  // namespace zub

namespace zub::test {

MATCHER(Succeeds, "") {
  return arg.has_value();
}

/// `expected` is a value or a matcher.
MATCHER_P(Gives, expected, "") {
  return arg.has_value() && testing::ExplainMatchResult(expected, *arg, result_listener);
}

/// `expected` is the error text or a matcher of it.
MATCHER_P(FailsWith, expected, "") {
  return !arg.has_value() && testing::ExplainMatchResult(expected, arg.error(), result_listener);
}

}  // namespace zub::test
