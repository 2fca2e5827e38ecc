/*
 * Joins pieces of a body and hands on each complete line, keeping the unfinished tail for the next
 * call.
 */
#include "chat/line_splitter.h"

#include "base/text.h"
#include "base/utf8.h"
#include "chat/chat_errors.h"

namespace zub {

Result<> LineSplitter::feed(std::string_view bytes, const OnLine& on_line) {
  while (true) {
    const size_t line_end = bytes.find('\n');
    unfinished_ += bytes.substr(0, line_end);
    if (unfinished_.size() > max_stream_line_bytes) return fail(too_large_text);
    if (line_end == std::string_view::npos) return {};

    // Converted only once the line is whole: a character cut between two pieces would otherwise be
    // damaged.
    const std::string line = to_valid_utf8(unfinished_);
    unfinished_.clear();
    bytes.remove_prefix(line_end + 1);
    if (auto handled = on_line(trim(line)); !handled) return handled;
  }
}

}  // namespace zub
