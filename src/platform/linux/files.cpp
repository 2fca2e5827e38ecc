#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/utf8.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/replacement_file.h"

namespace zub::platform {
namespace {

namespace fs = std::filesystem;

struct RegularFile {
  Descriptor descriptor;
  struct stat status {};
};

Result<RegularFile> open_regular(const Path& path, int access) {
  // Without O_NONBLOCK, opening a pipe waits for its other end.
  RegularFile file{open_path(path, access | O_NONBLOCK)};
  if (!file.descriptor || fstat(file.descriptor.get(), &file.status) != 0) return fail_with_errno();
  if (S_ISDIR(file.status.st_mode)) return fail_with_errno(EISDIR);
  if (!S_ISREG(file.status.st_mode)) return fail("not a regular file");
  return file;
}

/// The name at the end of a chain of links, which need not exist.
Result<Path> follow_links(Path path) {
  constexpr int max_links = 40;
  for (int followed = 0; followed < max_links; ++followed) {
    std::error_code not_a_link;
    const Path target = fs::read_symlink(path, not_a_link);
    if (not_a_link) return path;
    path = path.parent_path() / target;
  }
  return fail_with_errno(ELOOP);
}

Result<> overwrite_in_place(const RegularFile& file, std::string_view content) {
  const int descriptor = file.descriptor.get();
  const auto size = static_cast<off_t>(content.size());

  if (const int no_room = size > 0 ? posix_fallocate(descriptor, 0, size) : 0) {
    std::ignore = ftruncate(descriptor, file.status.st_size);
    return fail_with_errno(no_room);
  }
  if (auto written = write_all(file.descriptor, content); !written) return written;
  if (ftruncate(descriptor, size) != 0 || fsync(descriptor) != 0) return fail_with_errno();
  return {};
}

/// Whether the system forbids replacing the file, which may be writable all the same.
bool forbids_replacing(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == EBUSY || error == EINVAL;
}

}  // namespace

const char* const null_device = "/dev/null";

Result<std::string> read_bytes(const Path& file) {
  auto opened = open_regular(file, O_RDONLY);
  if (!opened) return fail(opened.error());

  std::string bytes;
  std::array<char, 64 * 1024> buffer;
  while (true) {
    const auto count = read_some(opened->descriptor, buffer);
    if (!count) return fail(count.error());
    if (*count == 0) return bytes;
    bytes.append(buffer.data(), *count);
  }
}

Result<std::string> read_utf8(const Path& file) {
  auto bytes = read_bytes(file);
  if (bytes && !is_valid_utf8(*bytes)) return fail("stream did not contain valid UTF-8");
  return bytes;
}

Result<> read_in_blocks(const Path& file, std::string& buffer, const BlockVisitor& visit) {
  constexpr size_t block_size = 128 * 1024;
  const auto opened = open_regular(file, O_RDONLY);
  if (!opened) return fail(opened.error());

  // Knowing the size saves the read that would only find the end.
  auto unread = static_cast<size_t>(opened->status.st_size);
  size_t kept = 0;
  while (true) {
    buffer.resize(std::max({buffer.size(), block_size, 2 * kept}));
    const auto count = read_some(opened->descriptor, std::span(buffer).subspan(kept));
    if (!count) return fail(count.error());
    unread -= std::min(unread, *count);

    const std::string_view block(buffer.data(), kept + *count);
    const bool is_last = *count == 0 || unread == 0;
    const auto keep = visit(block, is_last);
    if (!keep || is_last) return {};

    kept = std::min(*keep, block.size());
    std::memmove(buffer.data(), block.data() + block.size() - kept, kept);
  }
}

Result<> write_safely(const Path& file, std::string_view content) {
  if (has_nul(file)) return fail_with_errno(EINVAL);
  const auto target = follow_links(file);
  if (!target) return fail(target.error());

  if (access(target->c_str(), F_OK) != 0) {
    if (errno != ENOENT) return fail_with_errno();
    if (const int error = replace_file(*target, content, nullptr)) return fail_with_errno(error);
    return {};
  }

  // Opening it also proves that it may be written, which a rename would not ask.
  const auto old = open_regular(*target, O_WRONLY);
  if (!old) return fail(old.error());
  if (old->status.st_nlink > 1) return overwrite_in_place(*old, content);

  const int error = replace_file(*target, content, &old->descriptor);
  if (forbids_replacing(error)) return overwrite_in_place(*old, content);
  if (error != 0) return fail_with_errno(error);
  return {};
}

Result<> wipe_file(const Path& file) {
  if (const auto opened = open_regular(file, O_WRONLY)) {
    ignore_failure(overwrite_in_place(*opened, std::string(opened->status.st_size, '\0')));
  }
  if (unlink(file.c_str()) != 0) return fail_with_errno();
  return {};
}

Result<> create_private_dir(const Path& dir) {
  if (g_mkdir_with_parents(dir.c_str(), S_IRWXU) != 0) return fail_with_errno();
  return {};
}

}  // namespace zub::platform
