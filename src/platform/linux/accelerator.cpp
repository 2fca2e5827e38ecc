#include "platform/linux/accelerator.h"

#include <map>

#include "base/text.h"

namespace zub::platform {
namespace {

unsigned modifier_named(std::string_view name) {
  if (name == "ctrl" || name == "control") return GDK_CONTROL_MASK;
  if (name == "shift") return GDK_SHIFT_MASK;
  if (name == "alt") return GDK_MOD1_MASK;
  if (name == "super" || name == "meta" || name == "win" || name == "cmd") return GDK_MOD4_MASK;
  return 0;
}

guint keysym_named(std::string_view name) {
  // Printable ASCII characters are their own key symbols.
  if (name.size() == 1 && g_ascii_isgraph(name[0])) return static_cast<guint>(name[0]);

  const std::map<std::string_view, guint> other_spellings = {
      {"enter", GDK_KEY_Return},    {"esc", GDK_KEY_Escape},     {"backspace", GDK_KEY_BackSpace},
      {"backquote", GDK_KEY_grave}, {"pageup", GDK_KEY_Page_Up}, {"pagedown", GDK_KEY_Page_Down},
  };
  if (const auto found = other_spellings.find(name); found != other_spellings.end()) {
    return found->second;
  }

  // The system's own names: "space" and "comma", but "Tab" and "F5".
  std::string spelling(name);
  const guint keysym = gdk_keyval_from_name(spelling.c_str());
  if (keysym != GDK_KEY_VoidSymbol || spelling.empty()) return keysym;
  spelling[0] = g_ascii_toupper(spelling[0]);
  return gdk_keyval_from_name(spelling.c_str());
}

}  // namespace

Result<Accelerator> parse_accelerator(std::string_view text) {
  auto names = split(text, '+');
  const std::string_view key = trim(names.back());
  names.pop_back();

  Accelerator accelerator{.keysym = keysym_named(key)};
  if (accelerator.keysym == GDK_KEY_VoidSymbol) return fail("неизвестная клавиша «{}»", key);
  for (const std::string_view name : names) {
    const unsigned modifier = modifier_named(trim(name));
    if (modifier == 0) return fail("неизвестный модификатор «{}»", trim(name));
    accelerator.modifiers |= modifier;
  }
  return accelerator;
}

}  // namespace zub::platform
