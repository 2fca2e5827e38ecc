/*
 * Finds a run of masked bytes in a text. Whole strides of starting places are ruled out by three
 * bytes of the pattern, and only where one of them may fit does `starts_at` compare the full
 * pattern.
 */
#include "workspace/search/masked_pattern.h"

#include <algorithm>

namespace zub {
namespace {

/// How many starting places are ruled out at a time.
constexpr size_t stride = 128;

}  // namespace

void MaskedPattern::append(const std::vector<std::string>& spellings) {
  const std::string& first = spellings.front();
  for (size_t index = 0; index < first.size(); ++index) {
    uint8_t differing = 0;
    for (const std::string& other : spellings) differing |= first[index] ^ other[index];

    // "k" is 0x6B and "K" is 0x4B, so they differ in 0x20: the mask is 0xDF, the value 0x4B, and
    // both pass.
    const auto mask = static_cast<uint8_t>(~differing);
    bytes_.push_back({mask, static_cast<uint8_t>(first[index] & mask)});
  }
  last_bytes_.push_back(bytes_.size() - 1);
}

// Reads up to `stride - 1 + size()` bytes from `text`, so the caller must have a full stride of
// places left.
bool MaskedPattern::may_start_in_stride(const char* text) const {
  const size_t first = last_bytes_.front();
  const size_t middle = last_bytes_[last_bytes_.size() / 2];
  const size_t last = last_bytes_.back();

  // A fixed count and no branch, so that the compiler makes vector instructions of this loop.
  uint8_t found = 0;
  for (size_t start = 0; start < stride; ++start) {
    found |= static_cast<uint8_t>(bytes_[first].accepts(text[start + first])) &
             static_cast<uint8_t>(bytes_[middle].accepts(text[start + middle])) &
             static_cast<uint8_t>(bytes_[last].accepts(text[start + last]));
  }
  return found != 0;
}

bool MaskedPattern::starts_at(const char* text) const {
  return std::equal(bytes_.begin(), bytes_.end(), text,
                    [](MaskedByte expected, char byte) { return expected.accepts(byte); });
}

bool MaskedPattern::occurs_in(std::string_view text) const {
  if (text.size() < size()) return false;

  const size_t places = text.size() - size() + 1;
  for (size_t from = 0; from < places; from += stride) {
    const size_t to = std::min(from + stride, places);
    // With 300 bytes and a pattern of 5 there are 296 places: two strides are tested first, and
    // the last 40 places go straight to `starts_at`.
    if (to - from == stride && !may_start_in_stride(&text[from])) continue;

    for (size_t start = from; start < to; ++start) {
      if (starts_at(&text[start])) return true;
    }
  }
  return false;
}

}  // namespace zub
