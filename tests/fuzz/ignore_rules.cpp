#include "workspace/search/ignore_rules.h"

#include "base/text.h"
#include "fuzz/fuzzer.h"

namespace zub {

/// The first line is a path, and the others are the rules.
void try_input(std::string_view bytes) {
  const std::string_view path = bytes.substr(0, bytes.find('\n'));
  const std::string text(bytes.substr(path.size()));
  const auto names = split(path, '/');
  if (names.back().empty()) return;

  const IgnoreRules rules(text);
  require(!rules.ignores(names, false) || rules.ignores(names, true),
          "a rule that matches a file matches a folder of that name");
  require(IgnoreRules(text + "\n!*").ignores(names, false) == false, "the last rule decides");
}

}  // namespace zub
