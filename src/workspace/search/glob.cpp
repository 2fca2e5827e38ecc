/*
 * Turns a pattern into segments split at slashes, each a list of tokens over sets of bytes, and
 * matches them with the names of a path. Parsing eats the pattern from the front: the `pop_`
 * helpers shorten the view they are given, and a failure in one of them fails the whole pattern.
 * `matches_sequence` then works on two levels, segments against names and, through `accepts_name`,
 * tokens against bytes, so "*" stays within one name while "**" spans several.
 */
#include "workspace/search/glob.h"

#include <algorithm>
#include <locale>
#include <map>

#include "base/text.h"

namespace zub {
namespace {

using ByteSet = Glob::ByteSet;
using Segment = Glob::Segment;
using Token = Glob::Token;

/// Removes one byte, with the backslash that may escape it.
std::optional<unsigned char> pop_literal(std::string_view& pattern) {
  remove_prefix(pattern, "\\");
  if (pattern.empty()) return std::nullopt;
  const auto byte = static_cast<unsigned char>(pattern.front());
  pattern.remove_prefix(1);
  return byte;
}

std::optional<ByteSet> named_class(std::string_view name) {
  using Kind = std::ctype_base;
  static const std::map<std::string_view, Kind::mask> kinds{
      {"alnum", Kind::alnum}, {"alpha", Kind::alpha}, {"blank", Kind::blank},
      {"cntrl", Kind::cntrl}, {"digit", Kind::digit}, {"graph", Kind::graph},
      {"lower", Kind::lower}, {"print", Kind::print}, {"punct", Kind::punct},
      {"space", Kind::space}, {"upper", Kind::upper}, {"xdigit", Kind::xdigit}};
  const auto kind = kinds.find(name);
  if (kind == kinds.end()) return std::nullopt;

  // The classic locale keeps the classes the same whatever locale the program runs in.
  const auto& ascii = std::use_facet<std::ctype<char>>(std::locale::classic());
  ByteSet bytes;
  for (size_t byte = 0; byte < bytes.size(); ++byte) {
    bytes[byte] = ascii.is(kind->second, static_cast<char>(byte));
  }
  return bytes;
}

/// Removes one member of a class: "a", "a-z" or "[:digit:]".
std::optional<ByteSet> pop_class_member(std::string_view& pattern) {
  // Without a ":" before the "]" this is no named class, and the "[" counts as a plain member:
  // "[[:]" holds "[" and ":". An unknown name such as "[:bogus:]" fails the pattern instead.
  if (pattern.starts_with("[:")) {
    const size_t close = pattern.find(']');
    if (close == std::string_view::npos) return std::nullopt;

    std::string_view name = pattern.substr(2, close - 2);
    if (remove_suffix(name, ":")) {
      pattern.remove_prefix(close + 1);
      return named_class(name);
    }
  }

  const auto first = pop_literal(pattern);
  // A "-" just before the closing "]" is a member itself, so "[b-]" holds "b" and "-".
  const bool is_range = !pattern.starts_with("-]") && remove_prefix(pattern, "-");
  const auto last = is_range ? pop_literal(pattern) : first;
  if (!first || !last) return std::nullopt;

  ByteSet bytes;
  // Set apart from the loop, so that a backward range such as "z-a" still holds its first byte.
  bytes.set(*first);
  // The counter is wider than a byte, as one that ends at 255 would wrap around and never stop.
  for (size_t byte = *first; byte <= *last; ++byte) bytes.set(byte);
  return bytes;
}

/// Removes what follows a "[". The first member may be a "]".
std::optional<ByteSet> pop_class(std::string_view& pattern) {
  const bool is_negated = remove_prefix(pattern, "!") || remove_prefix(pattern, "^");
  ByteSet bytes;
  // Reads a member before it looks for the end, which is what makes "[]]" a class that holds "]".
  // An unclosed class runs out of pattern and fails in `pop_class_member`.
  do {
    const auto member = pop_class_member(pattern);
    if (!member) return std::nullopt;
    bytes |= *member;
  } while (!remove_prefix(pattern, "]"));
  return is_negated ? ~bytes : bytes;
}

std::optional<Token> pop_token(std::string_view& pattern) {
  // The full set matters even for a run: `accepts_name` tests the last token against the last
  // byte, and a final "*" must pass.
  if (remove_prefix(pattern, "*")) return Token{~ByteSet(), true};
  if (remove_prefix(pattern, "?")) return Token{~ByteSet()};

  if (remove_prefix(pattern, "[")) {
    const auto bytes = pop_class(pattern);
    if (!bytes) return std::nullopt;
    return Token{*bytes};
  }

  const auto byte = pop_literal(pattern);
  if (!byte) return std::nullopt;
  return Token{ByteSet().set(*byte)};
}

// Three stars or more count as well, but a single "*" stands for one name and "a**" for a part of
// one.
bool is_double_star(const Segment& segment) {
  return segment.tokens.size() >= 2 &&
         std::all_of(segment.tokens.begin(), segment.tokens.end(),
                     [](const Token& token) { return token.is_any_run; });
}

/// On a mismatch only the latest run needs to take one more item; earlier ones gain nothing by it.
template <class Part, class Items, class Accepts>
bool matches_sequence(const std::vector<Part>& parts, const Items& items, Accepts accepts) {
  size_t part = 0;
  // The part after the latest run, or 0 while no run has been met.
  size_t after_run = 0;
  size_t run_end = 0;
  for (size_t item = 0; item < items.size();) {
    if (part < parts.size() && parts[part].is_any_run) {
      after_run = ++part;
      run_end = item;
    } else if (part < parts.size() && accepts(parts[part], items[item])) {
      ++part;
      ++item;
    } else if (after_run > 0) {
      // Lets the run take one more item and tries again behind it. With "*ab" on "aab", "b" fails
      // at the second "a", so the run takes the first "a" and "ab" matches the rest.
      part = after_run;
      item = ++run_end;
    } else {
      return false;
    }
  }

  while (part < parts.size() && parts[part].is_any_run) ++part;
  return part == parts.size();
}

bool accepts_byte(const Token& token, char byte) {
  return token.bytes[static_cast<unsigned char>(byte)];
}

// An empty segment, as in "a//x.log", matches no name.
bool accepts_name(const Segment& segment, std::string_view name) {
  // Most patterns are "*.something", which the last byte rules out at once.
  if (segment.tokens.empty() || name.empty()) return false;
  if (!accepts_byte(segment.tokens.back(), name.back())) return false;
  return matches_sequence(segment.tokens, name, accepts_byte);
}

}  // namespace

std::optional<Glob> Glob::parse(std::string_view pattern) {
  Glob glob;
  auto& segments = glob.segments_;
  segments.emplace_back();
  while (!pattern.empty()) {
    if (remove_prefix(pattern, "/") || remove_prefix(pattern, "\\/")) {
      segments.emplace_back();
      continue;
    }
    const auto token = pop_token(pattern);
    if (!token) return std::nullopt;
    segments.back().tokens.push_back(*token);
  }

  // The segment added below for a final "**" keeps this flag false, so its stars match within
  // exactly one name.
  for (Segment& segment : segments) segment.is_any_run = is_double_star(segment);
  // "a/**" is all that is inside "a" but not "a" itself, so it takes at least one name.
  if (segments.back().is_any_run) segments.push_back({segments.back().tokens});
  return glob;
}

bool Glob::matches(std::span<const std::string_view> names) const {
  return matches_sequence(segments_, names, accepts_name);
}

}  // namespace zub
