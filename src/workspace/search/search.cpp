#include "workspace/search/search.h"

#include <map>

#include "base/tasks.h"
#include "base/utf8.h"
#include "platform/entries.h"
#include "workspace/search/file_scan.h"
#include "workspace/search/file_walk.h"

namespace zub {
namespace {

/// Enough that threads seldom meet at the lock, few enough that they finish together.
constexpr size_t files_per_batch = 16;

struct Batch {
  size_t place_in_walk;
  std::vector<std::string> files;
};

void add_hits(std::vector<SearchHit>& hits, const Path& file, const Needle& needle,
              std::string& buffer) {
  for (auto& line : scan_file(file, needle, max_search_hits - hits.size(), buffer)) {
    hits.push_back({to_valid_utf8(file.string()), line.number, std::move(line.text)});
  }
}

/// Threads take turns to draw files from one walk. Batches are drawn in order and always finished,
/// so once there are enough hits, the first ones of the whole walk are among them.
class FolderSearch {
 public:
  FolderSearch(const Path& root, const Path& canonical_root, const Needle& needle)
      : root_(root), needle_(needle), progress_(Progress{FileWalk(canonical_root)}) {}

  void work() {
    std::string buffer;
    while (const auto batch = draw_batch()) {
      std::vector<SearchHit> hits;
      for (const std::string& file : batch->files) add_hits(hits, root_ / file, needle_, buffer);
      if (hits.empty()) continue;

      auto progress = progress_.lock();
      progress->hit_count += hits.size();
      progress->hits_by_batch.emplace(batch->place_in_walk, std::move(hits));
    }
  }

  std::vector<SearchHit> first_hits() const {
    std::vector<SearchHit> all;
    const auto progress = progress_.lock();
    for (const auto& [place, hits] : progress->hits_by_batch) {
      all.insert(all.end(), hits.begin(), hits.end());
    }
    all.resize(std::min(all.size(), max_search_hits));
    return all;
  }

 private:
  struct Progress {
    FileWalk walk;
    size_t batches_drawn = 0;
    size_t hit_count = 0;
    std::map<size_t, std::vector<SearchHit>> hits_by_batch;
  };

  std::optional<Batch> draw_batch() {
    auto progress = progress_.lock();
    if (progress->hit_count >= max_search_hits) return std::nullopt;

    Batch batch{progress->batches_drawn++};
    while (batch.files.size() < files_per_batch) {
      auto file = progress->walk.next();
      if (!file) break;
      batch.files.push_back(std::move(*file));
    }
    if (batch.files.empty()) return std::nullopt;
    return batch;
  }

  const Path& root_;
  const Needle& needle_;
  Guarded<Progress> progress_;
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
