#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/time.h"

namespace zub {

struct IssuedKey {
  std::string key;
  std::optional<int64_t> id;
  /// The start of `key` that may be shown.
  std::string prefix;
};

/// Trades the browser's one-time code, and the proof key behind its challenge, for an account key.
Result<IssuedKey> exchange_code(std::string_view base_url, std::string_view code,
                                std::string_view verifier, Duration limit);

}  // namespace zub
