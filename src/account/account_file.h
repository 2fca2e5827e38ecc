#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"
#include "base/result.h"

// account.json: the service's address and the identity of the stored key, but never the key.
// A file that is missing or malformed holds nothing.
namespace zub {

/// The address that the user chose, or else the catalogue's.
std::string read_base_url(const Path& dir);

/// Accepts https, and http only to this computer. Gives the address as stored: as typed, without
/// the white space around it and the slashes at its end. Everything else in the file is dropped,
/// but for where the stored key belongs.
Result<std::string> set_base_url(const Path& dir, std::string_view input);

/// The address at which the stored key was stored, the only origin that it may be sent to. A key
/// that older versions stored belongs to the address that the file holds: they sent it there.
std::string read_key_base_url(const Path& dir);

/// Whether the file says where the stored key belongs. Older versions did not.
bool has_key_base_url(const Path& dir);

/// None when no key is stored any more.
Result<> write_key_base_url(const Path& dir, const std::optional<std::string>& base_url);

std::optional<std::string> read_key_prefix(const Path& dir);

/// An absent value removes its member. A failure to write is passed over: these are only shown.
void write_account_key_info(const Path& dir, std::optional<int64_t> key_id,
                            const std::optional<std::string>& key_prefix);

/// Hands `save` the key that older versions kept in the file, then removes it there. False when
/// there was none.
Result<bool> migrate_legacy_account_key(const Path& dir,
                                        const std::function<Result<>(std::string_view)>& save);

}  // namespace zub
