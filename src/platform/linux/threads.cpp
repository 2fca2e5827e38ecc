#include "platform/threads.h"

#include <pthread.h>

#include "platform/linux/descriptor.h"

namespace zub::platform {

Result<> run_with_stack(size_t stack_bytes, std::function<void()> work) {
  const auto entry = [](void* data) -> void* {
    (*static_cast<std::function<void()>*>(data))();
    return nullptr;
  };

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread{};
  const int error = pthread_create(&thread, &attributes, entry, &work);
  pthread_attr_destroy(&attributes);
  if (error != 0) return fail_with_errno(error);

  pthread_join(thread, nullptr);
  return {};
}

}  // namespace zub::platform
