#include "workspace/search/needle.h"

#include <algorithm>
#include <map>
#include <set>

#include <unicode/uniset.h>

#include "base/text.h"
#include "base/utf8.h"

namespace zub {
namespace {

using Capitals = std::map<char32_t, std::set<std::string>>;

std::string encode(char32_t character) {
  std::string bytes;
  append_char(bytes, character);
  return bytes;
}

/// For each character, those whose lower case holds it.
Capitals find_capitals() {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeSet changing;
  changing.applyIntPropertyValue(UCHAR_CHANGES_WHEN_LOWERCASED, 1, status);

  Capitals capitals;
  for (int32_t index = 0; index < changing.size(); ++index) {
    const std::string capital = encode(changing.charAt(index));
    // Twice in a row, because Σ becomes σ within a word and ς at its end.
    const std::string lower = to_lower(capital + capital);
    for (std::string_view rest = lower; !rest.empty();) capitals[pop_char(rest)].insert(capital);
  }
  return capitals;
}

std::set<std::string> capitals_of(char32_t character) {
  // Never destroyed, because a search may still run while the program quits.
  static const auto* const capitals = new Capitals(find_capitals());
  const auto found = capitals->find(character);
  return found == capitals->end() ? std::set<std::string>() : found->second;
}

}  // namespace

Needle::Needle(std::string_view query) : lower_(to_lower(query)) {
  // A few capitals, such as İ and the kelvin sign, are longer or shorter than their small letter
  // and would shift all that follows. They are rare enough to count as a sign by themselves.
  std::set<std::string> odd_capitals;
  MaskedPattern whole;
  for (std::string_view rest = lower_; !rest.empty();) {
    const char32_t character = pop_char(rest);
    std::vector<std::string> spellings{encode(character)};
    for (const std::string& capital : capitals_of(character)) {
      if (capital.size() == spellings.front().size()) {
        spellings.push_back(capital);
      } else {
        odd_capitals.insert(capital);
      }
    }
    whole.append(spellings);
  }

  signs_.push_back(std::move(whole));
  for (const std::string& capital : odd_capitals) {
    MaskedPattern& sign = signs_.emplace_back();
    for (const char byte : capital) sign.append({std::string(1, byte)});
  }
}

bool Needle::may_occur_in(std::string_view bytes) const {
  return std::any_of(signs_.begin(), signs_.end(),
                     [&](const MaskedPattern& sign) { return sign.occurs_in(bytes); });
}

size_t Needle::overlap() const {
  size_t longest = 0;
  for (const MaskedPattern& sign : signs_) longest = std::max(longest, sign.size());
  return longest - 1;
}

bool Needle::occurs_in(std::string_view line) const {
  return may_occur_in(line) && contains(to_lower(line), lower_);
}

}  // namespace zub
