#pragma once

#include "account/account_file.h"
#include "account/account_key.h"
#include "account/account_state.h"
#include "support/http_server.h"
#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub::test {

/// Test programs run side by side and would share the one account key of a real keyring.
class MemoryKeyring final : public SecretBackend {
 public:
  explicit MemoryKeyring(const std::atomic<bool>& is_broken) : is_broken_(is_broken) {}

  Result<std::optional<std::string>> get(std::string_view name) override {
    if (is_broken_) return fail("no keyring");
    return (*values_.lock())[std::string(name)];
  }

  Result<> set(std::string_view name, std::string_view value) override {
    return put(name, std::string(value));
  }

  Result<> remove(std::string_view name) override { return put(name, std::nullopt); }

 private:
  Result<> put(std::string_view name, std::optional<std::string> value) {
    if (is_broken_) return fail("no keyring");
    (*values_.lock())[std::string(name)] = std::move(value);
    return {};
  }

  const std::atomic<bool>& is_broken_;
  Guarded<std::map<std::string, std::optional<std::string>>> values_;
};

/// A profile, at first signed out, whose service is a scripted server.
class ServiceTest : public testing::Test {
 protected:
  static constexpr const char* key = "zub_0123456789abcdef";
  static constexpr const char* authorization = "Bearer zub_0123456789abcdef";
  static constexpr const char* key_check = "GET /api/v1/me/entitlements";

  ServiceTest() { use_service(server.url()); }

  /// The key stored before, if any, stays with its own address.
  void use_service(const std::string& url) {
    EXPECT_THAT(change_base_url(store, dir.path(), url), Succeeds());
  }

  /// At the present address.
  void sign_in() {
    EXPECT_THAT(save_account_key(store, dir.path(), key, read_base_url(dir.path())), Succeeds());
  }

  /// Whatever address it belongs to.
  std::optional<std::string> stored_key() const {
    return store.backend->get("zub:account").value_or(std::nullopt);
  }
  void break_keyring() { is_keyring_broken = true; }

  const TempDir dir;
  std::atomic<bool> is_keyring_broken = false;
  SecretStore store{dir.path(), std::make_unique<MemoryKeyring>(is_keyring_broken)};
  AccountState account{dir.path()};
  HttpServer server;
};

}  // namespace zub::test
