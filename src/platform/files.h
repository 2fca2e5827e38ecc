#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"
#include "base/result.h"

// These refuse a pipe, a socket or a device, on which they might wait for ever.
namespace zub::platform {

/// What another program is given in place of an empty file.
extern const char* const null_device;

Result<std::string> read_bytes(const Path& file);
Result<std::string> read_utf8(const Path& file);

/// Receives the next block of a file. Gives how many bytes at the block's end it wants to see again
/// at the start of the next one, or nothing to stop reading.
using BlockVisitor = std::function<std::optional<size_t>(std::string_view block, bool is_last)>;

/// Reads a file of any size through `buffer`, which grows only when the visitor keeps much and may
/// serve for the next file.
Result<> read_in_blocks(const Path& file, std::string& buffer, const BlockVisitor& visit);

/// Gives `file` this content, creating it if need be, so that a failure leaves the old content.
/// Keeps the permissions and the owner, and writes through a link.
///
/// The new content takes the file's place in one step, so even a crash leaves the old or the new.
/// Where that would break hard links or ownership, or the folder does not allow it, the file is
/// overwritten in place once the space for it has been secured.
Result<> write_safely(const Path& file, std::string_view content);

/// Overwrites the file's bytes where they lie and removes it.
Result<> wipe_file(const Path& file);

/// Creates the folder and its missing parents. A folder that it creates is closed to other users.
Result<> create_private_dir(const Path& dir);

}  // namespace zub::platform
