/*
 * Holds Needle to a simple rule: it must find a query just where lower-casing both the line and
 * the query and comparing the results would.
 */
#include "workspace/search/needle.h"

#include <random>

#include <gtest/gtest.h>

#include "base/text.h"
#include "base/utf8.h"

namespace zub::test {
namespace {

TEST(Needle, EveryCapitalIsFoundByItsLowerCase) {
  for (char32_t character = 1; character < 0x20000; ++character) {
    std::string line = "a";
    append_char(line, character);
    const std::string lower = to_lower(line);
    if (lower != line) {
      // The line keeps its capital, so Needle itself has to fold it.
      EXPECT_TRUE(Needle(lower).occurs_in(line)) << line;
    }
  }
}

TEST(Needle, AgreesWithLowerCasingAtEveryPlaceInALongLine) {
  // Some of these change their length in UTF-8 when lowered: U+212A takes three bytes and "k" one,
  // "Ⱥ" two and "ⱥ" three.
  const std::vector<std::string> letters{"i", "I", "İ", "\u0307", "k", "\u212A", "σ", "ς", "Σ",
                                         "ß", "ẞ", "р", "Р",      "ё", "Ё",      "ⱥ", "Ⱥ", "𐐀"};
  // The fixed seed draws the same words on each run, so a failure can be repeated.
  std::mt19937 random(1);
  const auto word = [&](size_t length) {
    std::string text;
    for (; length > 0; --length) text += letters[random() % letters.size()];
    return text;
  };

  for (size_t round = 0; round < 10'000; ++round) {
    const std::string query = word(1 + round % 3);
    const std::string line =
        std::string(round % 301, ' ') + word(6) + std::string(round % 149, ' ');
    EXPECT_EQ(Needle(query).occurs_in(line), contains(to_lower(line), to_lower(query)))
        << query << " in " << line;
  }
}

}  // namespace
}  // namespace zub::test
