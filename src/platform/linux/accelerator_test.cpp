#include "platform/linux/accelerator.h"

#include "support/matchers.h"

namespace zub::test {
namespace {

using platform::parse_accelerator;
using testing::FieldsAre;

TEST(Accelerator, IsModifiersAndOneKey) {
  const std::tuple<std::string_view, unsigned, guint> cases[] = {
      {"ctrl+alt+space", GDK_CONTROL_MASK | GDK_MOD1_MASK, GDK_KEY_space},
      {"shift + super + k", GDK_SHIFT_MASK | GDK_MOD4_MASK, GDK_KEY_k},
      {"alt+,", GDK_MOD1_MASK, GDK_KEY_comma},
      {"alt+enter", GDK_MOD1_MASK, GDK_KEY_Return},
      {"f12", 0, GDK_KEY_F12},
  };
  for (const auto& [text, modifiers, keysym] : cases) {
    EXPECT_THAT(parse_accelerator(text), Gives(FieldsAre(modifiers, keysym))) << text;
  }
}

TEST(Accelerator, NamesWhatItDoesNotKnow) {
  EXPECT_THAT(parse_accelerator("ctrl+alt"), FailsWith("неизвестная клавиша «alt»"));
  EXPECT_THAT(parse_accelerator("ctrl+"), FailsWith("неизвестная клавиша «»"));
  EXPECT_THAT(parse_accelerator("a+b"), FailsWith("неизвестный модификатор «a»"));
}

}  // namespace
}  // namespace zub::test
