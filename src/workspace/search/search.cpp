/*
 * Looks for a query in a single file or in the tree below a folder. For a folder the threads draw
 * batches from one shared walk and put the hits of each file into one locked map, sorted in the
 * order of the walk. The result is cut from that map after the threads are done, so it does not
 * depend on which of them was faster.
 */
#include "workspace/search/search.h"

#include <map>

#include "base/guarded.h"
#include "base/tasks.h"
#include "base/utf8.h"
#include "platform/entries.h"
#include "workspace/search/file_scan.h"
#include "workspace/search/file_walk.h"

namespace zub {
namespace {

// The limit passed on is the room left in `hits`. It is an unsigned difference, so `hits` must not
// hold more than max_search_hits on entry.
void add_hits(std::vector<SearchHit>& hits, const Path& file, const Needle& needle,
              std::string& buffer) {
  for (auto& line : scan_file(file, needle, max_search_hits - hits.size(), buffer)) {
    hits.push_back({to_valid_utf8(file.string()), line.number, std::move(line.text)});
  }
}

/// Threads walk and read together. Every batch that is drawn is finished, and the walk stops short
/// of the file that holds the last of the first hits found so far, so in the end the first hits of
/// the whole walk are among those found.
class FolderSearch {
 public:
  FolderSearch(const Path& root, const Path& canonical_root, const Needle& needle)
      : root_(root), needle_(needle), walk_(canonical_root) {}

  void work() {
    std::string buffer;
    while (const auto batch = walk_.next_batch()) {
      for (const std::string& file : *batch) {
        std::vector<SearchHit> hits;
        add_hits(hits, root_ / file, needle_, buffer);
        if (!hits.empty()) keep(file, std::move(hits));
      }
    }
  }

  std::vector<SearchHit> first_hits() const {
    std::vector<SearchHit> all;
    const auto hits_by_file = hits_by_file_.lock();
    for (const auto& [file, hits] : *hits_by_file) all.insert(all.end(), hits.begin(), hits.end());
    // The map may hold more than the limit, as files beyond the stopping point stay in it. The
    // minimum keeps resize from padding a short result with blank hits.
    all.resize(std::min(all.size(), max_search_hits));
    return all;
  }

 private:
  using HitsByFile = std::map<std::string, std::vector<SearchHit>, WalkOrder>;

  void keep(const std::string& file, std::vector<SearchHit> hits) {
    auto hits_by_file = hits_by_file_.lock();
    hits_by_file->emplace(file, std::move(hits));

    size_t count = 0;
    // Counts anew from the first file, since a late one may sort before those already here. With
    // 300 hits each in b and c the walk stops after c; when a then brings 250, a and b make 550
    // and it stops after b.
    for (const auto& [earlier, its_hits] : *hits_by_file) {
      count += its_hits.size();
      if (count >= max_search_hits) {
        walk_.stop_after(earlier);
        break;
      }
    }
  }

  // Both references must outlive this object; `search` keeps their targets on its stack until the
  // threads are done.
  const Path& root_;
  const Needle& needle_;
  FileWalk walk_;
  Guarded<HitsByFile> hits_by_file_;
};

}  // namespace

void to_json(OrderedJson& json, const SearchHit& hit) {
  json = {{"path", hit.path}, {"line", hit.line}, {"text", hit.text}};
}

Result<std::vector<SearchHit>> search(const WorkspaceRoots& roots, std::string_view root,
                                      std::string_view query) {
  const auto start = resolve_in_workspace(roots, root);
  if (!start) return fail(start.error());

  std::vector<SearchHit> hits;
  const auto canonical = platform::canonical_path(*start);
  if (query.empty() || !canonical) return hits;

  const Needle needle(query);
  // The kind is asked of the canonical path, so a link to a file counts as a file, while the hits
  // are named after `start`.
  if (platform::entry_kind(*canonical, platform::Links::keep) == platform::EntryKind::file) {
    std::string buffer;
    add_hits(hits, *start, needle, buffer);
    return hits;
  }

  FolderSearch folder_search(*start, *canonical, needle);
  run_on_every_core([&] { folder_search.work(); });
  return folder_search.first_hits();
}

}  // namespace zub
