/*
 * Reads, writes and deletes named secrets in the platform's credential store under one service.
 * Each operation first has `open_entry` check the name and build the id, so a refused name never
 * reaches the store. Errors from reading and writing get a prefix that tells them apart, while
 * those from deleting are passed on as they come.
 */
#include "secrets/keychain.h"

#include "base/utf8.h"
#include "platform/credentials.h"

namespace zub {
namespace {

constexpr size_t max_name_bytes = 513;
constexpr size_t max_value_utf16_bytes = 2560;

std::string too_long(std::string_view attribute, size_t limit) {
  return fmt::format("Attribute '{}' is longer than platform limit of {} chars", attribute, limit);
}

Result<platform::CredentialId> open_entry(const std::string& service, std::string_view name) {
  if (name.size() > max_name_bytes) {
    return fail("keychain unavailable: {}", too_long("user", max_name_bytes));
  }
  // The store would cut the name at the NUL and reach another secret.
  if (name.find('\0') != std::string_view::npos) {
    return fail("keychain unavailable: Attribute user is invalid: contains a NUL character");
  }
  return platform::CredentialId{service, std::string(name)};
}

Failure read_failure(std::string_view reason) {
  return fail("не удалось прочитать из keychain: {}", reason);
}

Failure write_failure(std::string_view reason) {
  return fail("keychain write failed: {}", reason);
}

}  // namespace

Result<std::optional<std::string>> KeychainBackend::get(std::string_view name) {
  const auto entry = open_entry(service_, name);
  if (!entry) return fail(entry.error());

  auto value = platform::read_credential(*entry);
  if (!value) return read_failure(value.error());
  // An absent secret is checked as an empty text, which is valid, so it is returned as absent and
  // not as a failure.
  if (!is_valid_utf8(value->value_or(""))) return read_failure("Data is not UTF-8 encoded");
  return value;
}

Result<> KeychainBackend::set(std::string_view name, std::string_view value) {
  const auto entry = open_entry(service_, name);
  if (!entry) return fail(entry.error());
  // The limit applies to the value's size in UTF-16, not to the UTF-8 bytes passed in. 1280 ASCII
  // characters take 2560 bytes and fit; one more makes 2562 and is refused before anything is
  // written.
  if (count_utf16_units(value) * sizeof(char16_t) > max_value_utf16_bytes) {
    return write_failure(too_long("password", max_value_utf16_bytes));
  }

  const auto written = platform::write_credential(*entry, value);
  if (!written) return write_failure(written.error());
  return {};
}

Result<> KeychainBackend::remove(std::string_view name) {
  const auto entry = open_entry(service_, name);
  if (!entry) return fail(entry.error());
  return platform::delete_credential(*entry);
}

}  // namespace zub
