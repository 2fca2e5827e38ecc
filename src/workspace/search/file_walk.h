#pragma once

#include <condition_variable>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/guarded.h"
#include "base/path.h"
#include "workspace/search/ignore_stack.h"

namespace zub {

/// Whether the file or folder `a` comes before `b` in a walk that goes depth first and by name.
/// Both are relative to the root; names are ranked by their bytes, one level at a time.
bool comes_first_in_walk(std::string_view a, std::string_view b);

struct WalkOrder {
  bool operator()(std::string_view a, std::string_view b) const {
    return comes_first_in_walk(a, b);
  }
};

/// Hands out the files that a search reads, in batches, to threads that walk the tree together:
/// a thread that finds no batch waiting lists the next folder itself. Passes over hidden and
/// ignored entries, links, pipes and devices, and folders that cannot be listed.
///
/// Each thread is given the earliest piece of the walk that is left, so the batches come nearly in
/// walk order, which `comes_first_in_walk` restores. Thread-safe.
class FileWalk {
 public:
  /// `root` is canonical. It is walked even if it is hidden or ignored itself: it was asked for.
  explicit FileWalk(const Path& root);

  /// Files relative to the root, all in one folder and by name. Waits while other threads are
  /// listing folders that may hold more. Nothing once the walk is over.
  std::optional<std::vector<std::string>> next_batch();

  /// Gives no more batches that begin after `file` in the walk. One that begins before it may still
  /// hold later files.
  void stop_after(std::string_view file);

 private:
  /// A folder to list, or a batch of files. Either way, nothing in it comes before its `place`.
  struct Piece {
    std::string place;
    /// Empty for a folder.
    std::vector<std::string> files;
    /// The rules of the folder that the folder to list lies in.
    std::optional<IgnoreStack> rules_above;
  };

  struct LaterFirst {
    bool operator()(const Piece& a, const Piece& b) const {
      return comes_first_in_walk(b.place, a.place);
    }
  };

  struct State {
    /// A heap with the earliest piece on top.
    std::vector<Piece> pieces;
    size_t folders_being_listed = 0;
    std::optional<std::string> last_file;
  };

  /// The earliest piece, or nothing when all that is left comes after the last file.
  static std::optional<Piece> take_piece(State& state);

  /// The pieces that a folder adds to the walk.
  std::vector<Piece> list(const Piece& folder) const;

  Path root_;
  Guarded<State> state_;
  std::condition_variable pieces_changed_;
};

}  // namespace zub
