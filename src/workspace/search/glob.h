#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zub {

/// A wildcard pattern as git reads it: `*`, `?`, `[…]`, `**` and `\`, byte by byte and with case.
/// Matching never takes longer than the product of the two lengths.
class Glob {
 public:
  /// Nothing for a malformed pattern, which in git matches nothing.
  static std::optional<Glob> parse(std::string_view pattern);

  /// `names` is a path split at its separators.
  bool matches(std::span<const std::string_view> names) const;

  using ByteSet = std::bitset<256>;

  /// Stands for one of `bytes`, or for any run of bytes.
  struct Token {
    ByteSet bytes;
    bool is_any_run = false;
  };

  /// Stands for one name, or for any run of names.
  struct Segment {
    std::vector<Token> tokens;
    bool is_any_run = false;
  };

 private:
  std::vector<Segment> segments_;
};

}  // namespace zub
