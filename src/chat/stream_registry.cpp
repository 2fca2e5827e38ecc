#include "chat/stream_registry.h"

namespace zub {

StreamRegistry::Entry::Entry(StreamRegistry& registry, std::string id)
    : registry_(registry), id_(std::move(id)) {
  registry_.ids_.lock()->active.insert(id_);
}

StreamRegistry::Entry::~Entry() {
  const auto ids = registry_.ids_.lock();
  ids->active.erase(id_);
  ids->cancelled.erase(id_);
}

bool StreamRegistry::Entry::is_cancelled() const {
  return registry_.ids_.lock()->cancelled.contains(id_);
}

void StreamRegistry::cancel(const std::string& id) {
  ids_.lock()->cancelled.insert(id);
}

void StreamRegistry::cancel_active() {
  const auto ids = ids_.lock();
  ids->cancelled.insert(ids->active.begin(), ids->active.end());
}

}  // namespace zub
