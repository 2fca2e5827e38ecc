/*
 * Finds the lines of a file that hold the needle, in two readings. The first only asks whether the
 * needle may occur at all, and stops at the first sign of it or at a start that is not text. Only
 * a file that passes is read again, line by line, with its encoding checked throughout.
 */
#include "workspace/search/file_scan.h"

#include "base/text.h"
#include "base/utf8.h"
#include "platform/files.h"

namespace zub {
namespace {

constexpr size_t max_hit_chars = 160;

/// What a block visitor answers.
using BytesToKeep = std::optional<size_t>;
constexpr BytesToKeep stop_reading = std::nullopt;

bool starts_like_text(std::string_view block) {
  constexpr size_t sample_size = 256;
  std::string_view sample = block.substr(0, sample_size);
  // The cut at 256 bytes may split a character, which would make good text look invalid.
  sample.remove_suffix(unfinished_char_size(sample));
  return is_valid_utf8(sample);
}

/// The quick first reading, which is the only one for nearly every file.
bool may_hold(const Path& file, const Needle& needle, std::string& buffer) {
  bool is_first = true;
  bool found = false;
  const auto visit = [&](std::string_view block, bool is_last) -> BytesToKeep {
    // Spares reading a film or an archive to its end.
    if (std::exchange(is_first, false) && !is_last && !starts_like_text(block)) return stop_reading;

    found = needle.may_occur_in(block);
    // Keeping the end of this block lets a needle that straddles two blocks be found.
    return found ? stop_reading : needle.overlap();
  };
  return platform::read_in_blocks(file, buffer, visit) && found;
}

}  // namespace

std::vector<MatchingLine> scan_file(const Path& file, const Needle& needle, size_t limit,
                                    std::string& buffer) {
  if (!may_hold(file, needle, buffer)) return {};

  std::vector<MatchingLine> matches;
  uint64_t number = 0;
  bool is_text = true;
  const auto visit = [&](std::string_view block, bool is_last) -> BytesToKeep {
    // Without a line break rfind gives npos, and adding 1 wraps to 0, so no line is taken and the
    // whole block is kept. For "ab\ncd" the line "ab" is scanned and 2 bytes are kept.
    const std::string_view whole_lines = is_last ? block : block.substr(0, block.rfind('\n') + 1);
    is_text = is_valid_utf8(whole_lines);
    if (!is_text) return stop_reading;

    for (const std::string_view line : split_lines(whole_lines)) {
      ++number;
      // Reading goes on past the limit, since invalid bytes further down still void the result.
      if (matches.size() == limit || !needle.occurs_in(line)) continue;
      matches.push_back({number, std::string(take_chars(trim(line), max_hit_chars))});
    }
    return block.size() - whole_lines.size();
  };

  if (!platform::read_in_blocks(file, buffer, visit) || !is_text) return {};
  return matches;
}

}  // namespace zub
