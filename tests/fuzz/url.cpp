/*
 * Checks that any accepted address, absolute or resolved against a base, has a stable printable
 * form.
 */
#include "net/url.h"

#include <algorithm>

#include "fuzz/fuzzer.h"

namespace zub {
namespace {

void check_written_form(const Result<Url>& url) {
  if (!url) return;

  const std::string text = url->text();
  require(std::ranges::all_of(text, [](char byte) { return byte > ' ' && byte <= '~'; }),
          "an address is printable ASCII");

  const auto again = parse_url(text);
  // Were the written form to change on a second reading, two spellings of one address would
  // compare as different.
  require(again && again->text() == text, "an address reads back as itself");
  require(again->origin() == url->origin(), "it keeps its origin");
}

}  // namespace

void try_input(std::string_view bytes) {
  // Has every optional part, so relative inputs meet something to keep or replace.
  static const Url base = *parse_url("https://user@a.example:8443/b/c?d#e");

  check_written_form(parse_url(bytes));
  check_written_form(resolve_url(base, bytes));
}

}  // namespace zub
