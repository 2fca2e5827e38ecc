/*
 * Checks that accepted front matter has a name and that its fields are single lines.
 */
#include "workspace/front_matter.h"

#include "base/text.h"
#include "base/utf8.h"
#include "fuzz/fuzzer.h"

namespace zub {

void try_input(std::string_view bytes) {
  // Repaired first, so any invalid UTF-8 found below is the parser's doing.
  const auto matter = parse_front_matter(to_valid_utf8(bytes));
  if (!matter) return;

  require(!matter->name.empty(), "there is a name");
  for (const std::string& field : {matter->name, matter->description}) {
    require(is_valid_utf8(field) && !contains(field, "\n"), "a field is one line of UTF-8");
  }
}

}  // namespace zub
