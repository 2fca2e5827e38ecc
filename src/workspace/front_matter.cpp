/*
 * Reads a name and a description from the fenced lines at the start of a text. The block is cut
 * out first, then each line is split at its first colon, and other keys and lines without a colon
 * are passed over.
 */
#include "workspace/front_matter.h"

#include "base/text.h"

namespace zub {
namespace {

std::optional<std::string_view> fenced_block(std::string_view text) {
  while (remove_prefix(text, byte_order_mark)) continue;
  // Only carriage returns may follow the dashes, so "----" or "--- " opens nothing.
  if (!remove_prefix(text, "---")) return std::nullopt;
  while (remove_prefix(text, "\r")) continue;
  if (!remove_prefix(text, "\n")) return std::nullopt;

  // The closing fence needs a line break left after the opening line. In "---\n---\nname: a\n---"
  // the second line is therefore part of the block.
  const size_t end = text.find("\n---");
  if (end == std::string_view::npos) return std::nullopt;
  return text.substr(0, end);
}

std::string_view strip(std::string_view text, std::string_view quote) {
  while (remove_prefix(text, quote)) continue;
  while (remove_suffix(text, quote)) continue;
  return text;
}

}  // namespace

std::optional<FrontMatter> parse_front_matter(std::string_view text) {
  const auto block = fenced_block(text);
  if (!block) return std::nullopt;

  FrontMatter matter;
  for (const std::string_view line : split_lines(*block)) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;

    const std::string_view key = trim(line.substr(0, colon));
    // Double quotes go first, so "'a'" within double quotes gives a, while '"b"' keeps its double
    // ones.
    const std::string_view value = strip(strip(trim(line.substr(colon + 1)), "\""), "'");
    // A repeated key replaces the earlier value.
    if (key == "name") matter.name = value;
    if (key == "description") matter.description = value;
  }

  if (matter.name.empty()) return std::nullopt;
  return matter;
}

}  // namespace zub
