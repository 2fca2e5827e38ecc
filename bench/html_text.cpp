// Prints how many milliseconds it takes to reduce the page in the given file to text.
#include "web/html_text.h"

#include "base/log.h"
#include "base/time.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  const auto page = zub::platform::read_utf8(argc == 2 ? argv[1] : "");
  if (!page) {
    zub::log_line("usage: html_text FILE: {}", page.error());
    return 1;
  }

  // The first call compiles the patterns.
  zub::html_to_text("<p>");

  const auto start = zub::Clock::now();
  zub::html_to_text(*page);
  const std::chrono::duration<double, std::milli> elapsed = zub::Clock::now() - start;
  fmt::print("{}\n", elapsed.count());
}
