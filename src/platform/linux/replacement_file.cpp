#include "platform/linux/replacement_file.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "base/crypto.h"
#include "base/text.h"

namespace zub::platform {
namespace {

/// A file on its way to replacing another. Its steps give false and leave the reason in `errno`.
class Draft {
 public:
  Draft(const Path& dir, unsigned mode)
      : name_(dir / fmt::format(".zub-{}.tmp", to_hex(random_bytes(6)))),
        // A file without a name leaves nothing behind if the process is killed while it writes.
        file_(open_path(dir, O_TMPFILE | O_WRONLY, mode)) {
    if (file_) return;
    file_ = open_path(name_, O_CREAT | O_EXCL | O_WRONLY, mode);
    has_name_ = static_cast<bool>(file_);
  }

  ~Draft() {
    if (has_name_) unlink(name_.c_str());
  }

  const Descriptor& file() const { return file_; }

  bool move_to(const Path& target) {
    if (!has_name_) {
      const auto self = fmt::format("/proc/self/fd/{}", file_.get());
      has_name_ = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name_.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }
    if (!has_name_ || rename(name_.c_str(), target.c_str()) != 0) return false;
    has_name_ = false;
    return true;
  }

 private:
  Path name_;
  Descriptor file_;
  bool has_name_ = false;
};

/// Access control lists are among these. Not every file system has them, so this cannot fail.
void copy_extended_attributes(int from, int to) {
  std::string names(XATTR_LIST_MAX, '\0');
  const ssize_t names_size = flistxattr(from, names.data(), names.size());
  if (names_size <= 0) return;
  names.resize(names_size - 1);

  std::string value(XATTR_SIZE_MAX, '\0');
  for (const std::string_view name : split(names, '\0')) {
    const ssize_t size = fgetxattr(from, name.data(), value.data(), value.size());
    if (size >= 0) fsetxattr(to, name.data(), value.data(), size, 0);
  }
}

bool copy_metadata(int from, int to) {
  struct stat status {};
  if (fstat(from, &status) != 0 || fchown(to, status.st_uid, status.st_gid) != 0) return false;
  copy_extended_attributes(from, to);
  return fchmod(to, status.st_mode & ALLPERMS) == 0;
}

}  // namespace

int replace_file(const Path& target, std::string_view content, const Descriptor* old) {
  // Nobody else may read the draft before it has the old file's permissions.
  Draft draft(target.has_parent_path() ? target.parent_path() : ".",
              old != nullptr ? S_IRUSR | S_IWUSR : DEFFILEMODE);
  const Descriptor& file = draft.file();

  const bool replaced = file && write_all(file, content) &&
                        (old == nullptr || copy_metadata(old->get(), file.get())) &&
                        fsync(file.get()) == 0 && draft.move_to(target);
  return replaced ? 0 : errno;
}

}  // namespace zub::platform
