/*
 * Pairs each waiting request with a promise under its id, all behind one lock. A sender calls
 * expect, then waits on the future, while the receiving thread feeds output through the reader and
 * fulfils the promises. An empty delivery means that no answer will come.
 */
#include "mcp/inbox.h"

namespace zub {

void Inbox::Pending::release_all() {
  for (auto& [id, request] : requests) request.set_value(std::nullopt);
  requests.clear();
}

std::future<Inbox::Delivery> Inbox::expect(uint64_t id) {
  auto pending = pending_.lock();
  auto delivery = pending->requests[id].get_future();
  // After close nobody would fulfil the promise, so a late request is released here, under the
  // same lock that close takes.
  if (pending->is_closed) pending->release_all();
  return delivery;
}

void Inbox::forget(uint64_t id) {
  pending_.lock()->requests.erase(id);
}

void Inbox::receive_output(std::string_view bytes) {
  for (auto& finding : reader_.feed(bytes)) {
    auto* answer = std::get_if<McpAnswer>(&finding);
    if (answer == nullptr) {
      // Such a finding names no request, so any of the waiting ones may have lost its answer, and
      // all are released.
      pending_.lock()->release_all();
      continue;
    }

    // Extracting removes the entry, so a promise is never set twice. An answer to a forgotten or
    // unknown id finds nothing and is dropped.
    auto request = pending_.lock()->requests.extract(answer->id);
    if (request) request.mapped().set_value(std::move(answer->outcome));
  }
}

void Inbox::receive_error_output(std::string_view bytes) {
  stderr_.lock()->append(bytes);
}

void Inbox::close() {
  auto pending = pending_.lock();
  pending->is_closed = true;
  pending->release_all();
}

std::string Inbox::stderr_tail() const {
  return stderr_.lock()->last_chars();
}

}  // namespace zub
