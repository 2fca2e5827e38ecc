#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace zub {

/// The shared states, one of each type. They are added at start-up, before any call is served, and
/// each guards its own data; after that any thread may look them up.
class States {
 public:
  /// Gives the earlier instance if there is one.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto& slot = instances_[typeid(T)];
    if (!slot) slot = std::make_shared<T>(std::forward<Args>(args)...);
    return *static_cast<T*>(slot.get());
  }

  /// Null when there is none.
  template <class T>
  T* find() const {
    const auto found = instances_.find(typeid(T));
    return found == instances_.end() ? nullptr : static_cast<T*>(found->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
};

}  // namespace zub
