/*
 * Walks a folder tree for several threads at once and hands out files in batches. A shared heap
 * holds pieces, each a folder yet to be listed or a batch of files, and a thread asking for a
 * batch lists folders itself until it can take one. Listing happens outside the lock, and a count
 * of folders in progress tells an empty heap from a finished walk. Callers can cut the walk short
 * once files past a certain point no longer matter.
 */
#include "workspace/search/file_walk.h"

#include <algorithm>

#include "platform/entries.h"

namespace zub {
namespace {

using platform::EntryKind;

/// Enough that threads seldom meet at the lock, few enough that they finish together.
constexpr size_t files_per_batch = 16;

/// A separator ranks below every byte of a name, so a folder's files come before its neighbours.
unsigned char walk_rank(char byte) {
  // Compared as plain bytes, "src.txt" would come before "src/a", as "." is below "/". The cast
  // keeps bytes above 127 from counting as negative.
  return byte == '/' ? 0 : static_cast<unsigned char>(byte);
}

}  // namespace

bool comes_first_in_walk(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return walk_rank(x) < walk_rank(y); });
}

FileWalk::FileWalk(const Path& root) : root_(root) {
  state_.lock()->pieces.push_back({.place = "", .rules_above = IgnoreStack(root)});
}

std::optional<FileWalk::Piece> FileWalk::take_piece(State& state) {
  if (state.pieces.empty()) return std::nullopt;
  // The front is the earliest piece, so if it lies past the last wanted file, all the others do
  // too.
  if (state.last_file && comes_first_in_walk(*state.last_file, state.pieces.front().place)) {
    return std::nullopt;
  }
  std::pop_heap(state.pieces.begin(), state.pieces.end(), LaterFirst{});
  Piece piece = std::move(state.pieces.back());
  state.pieces.pop_back();
  return piece;
}

std::optional<std::vector<std::string>> FileWalk::next_batch() {
  // What this thread found in the folder that it listed last.
  std::optional<std::vector<Piece>> listed;
  while (true) {
    std::optional<Piece> piece;
    {
      auto state = state_.lock();
      if (listed) {
        // The count drops under the same lock that adds the new pieces. Otherwise a waiting thread
        // could see an empty heap and no listing, and leave too early.
        --state->folders_being_listed;
        for (Piece& added : *listed) {
          state->pieces.push_back(std::move(added));
          std::push_heap(state->pieces.begin(), state->pieces.end(), LaterFirst{});
        }
        pieces_changed_.notify_all();
      }
      state.wait(pieces_changed_, [&] {
        piece = take_piece(*state);
        // While a folder is being listed more pieces may arrive, so an empty heap alone does not
        // end the walk.
        return piece || state->folders_being_listed == 0;
      });
      if (!piece) return std::nullopt;
      if (!piece->files.empty()) return std::move(piece->files);
      ++state->folders_being_listed;
    }
    listed = list(*piece);
  }
}

void FileWalk::stop_after(std::string_view file) {
  auto state = state_.lock();
  // The bound only ever moves earlier, whatever the order in which threads report.
  if (!state->last_file || comes_first_in_walk(file, *state->last_file)) {
    state->last_file = std::string(file);
  }
}

std::vector<FileWalk::Piece> FileWalk::list(const Piece& folder) const {
  const Path path = folder.place.empty() ? root_ : root_ / folder.place;
  auto entries = platform::read_folder(path);
  // A folder that cannot be read counts as empty, and the walk goes on.
  if (!entries) return {};

  const IgnoreStack rules = folder.rules_above->entered(path, *entries);
  const std::string prefix = folder.place.empty() ? "" : folder.place + '/';
  std::vector<Piece> pieces;
  std::vector<std::string> files;
  const auto end_batch = [&] {
    if (files.empty()) return;
    // Copied before the files are moved away, and used as the batch's position in the walk.
    std::string place = files.front();
    pieces.push_back({.place = std::move(place), .files = std::move(files)});
    // A moved-from vector has no promised content, so it is cleared before reuse.
    files.clear();
  };

  for (const platform::Entry& entry : *entries) {
    const bool is_folder = entry.kind == EntryKind::folder;
    // Links are passed over, so the walk cannot circle through one.
    if (!is_folder && entry.kind != EntryKind::file) continue;
    if (entry.name.starts_with('.') || rules.ignores(entry.name, is_folder)) continue;

    if (is_folder) {
      pieces.push_back({.place = prefix + entry.name, .rules_above = rules});
    } else {
      files.push_back(prefix + entry.name);
      if (files.size() == files_per_batch) end_batch();
    }
  }
  // Hands over the remainder: 40 files make batches of 16, 16 and 8.
  end_batch();
  return pieces;
}

}  // namespace zub
