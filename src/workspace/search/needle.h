#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "workspace/search/masked_pattern.h"

namespace zub {

/// A query that a line holds when the line's lower case holds the query's. Thread-safe.
class Needle {
 public:
  /// `query` must not be empty.
  explicit Needle(std::string_view query);

  /// Rules out most texts without lower-casing them, and never one that holds the needle.
  bool may_occur_in(std::string_view bytes) const;

  /// Blocks of one text must overlap by this much for `may_occur_in` to miss nothing.
  size_t overlap() const;

  bool occurs_in(std::string_view line) const;

 private:
  std::string lower_;
  /// A text that holds the needle holds one of these.
  std::vector<MaskedPattern> signs_;
};

}  // namespace zub
