#include "platform/credentials.h"

#include <mutex>
#include <vector>

#include <libsecret/secret.h>

#include "platform/linux/glib.h"

namespace zub::platform {
namespace {

using Attributes = Owned<GHashTable, g_hash_table_unref>;
using Item = OwnedObject<SecretItem>;
using Value = Owned<SecretValue, secret_value_unref>;

// Entries are found by their attributes alone, whichever program wrote them.
const SecretSchema schema = {
    "org.freedesktop.Secret.Generic",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"username", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

Failure no_access(std::string_view reason) {
  return fail("Couldn't access platform secure storage: {}", reason);
}

Failure storage_failure(const ErrorSlot& error) {
  return fail("Platform secure storage failure: {}", error.message());
}

Attributes attributes_of(const CredentialId& id) {
  return Attributes(secret_attributes_build(&schema, "service", id.service.c_str(), "username",
                                            id.username.c_str(), nullptr));
}

Result<OwnedObject<SecretService>> connect() {
  // libsecret shares one connection, but threads that ask first at once would each get their own.
  static std::mutex one_at_a_time;
  const std::scoped_lock lock(one_at_a_time);

  ErrorSlot error;
  OwnedObject<SecretService> service(
      secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, error.out()));
  if (!service) return no_access(error.message());
  return service;
}

struct Found {
  /// An item does not keep its service alive, and without it a call on the item never returns.
  OwnedObject<SecretService> service;
  std::vector<Item> items;
};

/// Asks the user to unlock them. An item that stays locked is listed too, and using it fails.
Result<Found> find_items(const CredentialId& id) {
  auto service = connect();
  if (!service) return fail(service.error());

  ErrorSlot error;
  const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
  const Owned<GList, g_list_free> found(secret_service_search_sync(
      service->get(), &schema, attributes_of(id).get(), flags, nullptr, error.out()));
  if (error) return storage_failure(error);

  std::vector<Item> items;
  for (const GList* node = found.get(); node != nullptr; node = node->next) {
    items.emplace_back(SECRET_ITEM(node->data));
  }
  return Found{std::move(*service), std::move(items)};
}

}  // namespace

void connect_to_credentials() {
  (void)connect();
}

Result<std::optional<std::string>> read_credential(const CredentialId& id) {
  const auto found = find_items(id);
  if (!found) return fail(found.error());
  if (found->items.empty()) return std::nullopt;

  ErrorSlot error;
  SecretItem* item = found->items.front().get();
  if (!secret_item_load_secret_sync(item, nullptr, error.out())) return no_access(error.message());

  const Value value(secret_item_get_secret(item));
  gsize size = 0;
  const char* bytes = secret_value_get(value.get(), &size);
  return std::string(bytes, size);
}

Result<> write_credential(const CredentialId& id, std::string_view secret) {
  const auto service = connect();
  if (!service) return fail(service.error());

  ErrorSlot error;
  const auto label = fmt::format("{} ({})", id.username, id.service);
  const Value value(
      secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
  if (!secret_service_store_sync(service->get(), &schema, attributes_of(id).get(),
                                 SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr,
                                 error.out())) {
    return storage_failure(error);
  }
  return {};
}

Result<> delete_credential(const CredentialId& id) {
  const auto found = find_items(id);
  if (!found) return fail(found.error());

  for (const Item& item : found->items) {
    ErrorSlot error;
    if (!secret_item_delete_sync(item.get(), nullptr, error.out())) return storage_failure(error);
  }
  return {};
}

}  // namespace zub::platform
