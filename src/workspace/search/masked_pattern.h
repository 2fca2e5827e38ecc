#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

/// A run of bytes of which only some bits count. The two cases of a letter differ in a bit or two,
/// so this finds a word in any case at the speed of memory, along with a few look-alikes.
class MaskedPattern {
 public:
  /// Adds a character that may be spelt in any of these ways, all of one length.
  void append(const std::vector<std::string>& spellings);

  size_t size() const { return bytes_.size(); }

  /// The pattern must not be empty.
  bool occurs_in(std::string_view text) const;

 private:
  struct MaskedByte {
    uint8_t mask;
    uint8_t value;

    bool accepts(char byte) const { return (static_cast<uint8_t>(byte) & mask) == value; }
  };

  bool may_start_in_stride(const char* text) const;
  bool starts_at(const char* text) const;

  std::vector<MaskedByte> bytes_;
  /// Where each character's last byte is. Its other bytes tell little more than the script.
  std::vector<size_t> last_bytes_;
};

}  // namespace zub
