#include "platform/files.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub::test {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

/// Stands for a full disk: no file can grow beyond `limit` while this lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit lowered{limit, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

/// The superuser may write anywhere, so a test of permissions runs as somebody else.
class OrdinaryUser {
 public:
  explicit OrdinaryUser(const Path& tree) {
    constexpr uid_t nobody = 65534;
    if (before_ != 0) return;
    EXPECT_EQ(chown(tree.c_str(), nobody, getegid()), 0);
    EXPECT_EQ(seteuid(nobody), 0);
  }
  ~OrdinaryUser() { EXPECT_EQ(seteuid(before_), 0); }

 private:
  uid_t before_ = geteuid();
};

TEST(WriteSafely, KeepsTheModeAndWritesThroughLinks) {
  const TempDir dir;
  fs::permissions(dir.write("script", "old and long"), fs::perms(0750));
  fs::create_symlink("script", dir / "link");
  fs::create_symlink("fresh", dir / "dangling");

  EXPECT_THAT(write_safely(dir / "link", "new"), Succeeds());
  EXPECT_THAT(write_safely(dir / "dangling", "made"), Succeeds());

  EXPECT_EQ(dir.read("script"), "new");
  EXPECT_EQ(dir.read("fresh"), "made");
  EXPECT_EQ(fs::status(dir / "script").permissions(), fs::perms(0750));
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_THAT(dir.names(), ElementsAre("dangling", "fresh", "link", "script"));
}

TEST(WriteSafely, KeepsHardLinksTogether) {
  const TempDir dir;
  fs::create_hard_link(dir.write("one", "old and long"), dir / "two");

  EXPECT_THAT(write_safely(dir / "one", "new"), Succeeds());

  EXPECT_EQ(dir.read("two"), "new");
}

TEST(WriteSafely, AFullDiskLeavesTheOldContent) {
  const TempDir dir;
  dir.write("plain", "old");
  fs::create_hard_link(dir.write("linked", "old"), dir / "twin");

  for (const char* name : {"plain", "linked", "new"}) {
    const auto written = [&] {
      const FileSizeLimit limit(1000);
      return write_safely(dir / name, std::string(5000, 'x'));
    }();
    EXPECT_THAT(written, FailsWith(HasSubstr("(os error 27)"))) << name;
  }

  EXPECT_EQ(dir.read("plain"), "old");
  EXPECT_EQ(dir.read("linked"), "old");
  EXPECT_THAT(dir.names(), ElementsAre("linked", "plain", "twin"));
}

TEST(WriteSafely, ObeysTheFilesPermissionsRatherThanTheFolders) {
  const TempDir dir;
  const OrdinaryUser user(dir.path());
  fs::permissions(dir.write("read_only", "old"), fs::perms::owner_read);
  dir.write("closed/writable", "old");
  fs::permissions(dir / "closed", fs::perms::owner_write, fs::perm_options::remove);

  EXPECT_THAT(write_safely(dir / "read_only", "new"), FailsWith(HasSubstr("Permission denied")));
  EXPECT_THAT(write_safely(dir / "closed/writable", "new"), Succeeds());

  EXPECT_EQ(dir.read("read_only"), "old");
  EXPECT_EQ(dir.read("closed/writable"), "new");
  fs::permissions(dir / "closed", fs::perms::owner_all);
}

TEST(Files, RefuseWhatIsNoRegularFile) {
  const TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink("loop", dir / "loop");
  const Path with_nul = dir.write("file", "old").native() + '\0' + "more";

  for (const Path& path : {dir / "pipe", dir / "loop", dir.path(), Path("/dev/zero"), with_nul}) {
    EXPECT_FALSE(read_bytes(path)) << path;
    EXPECT_FALSE(write_safely(path, "new")) << path;
  }
  EXPECT_EQ(dir.read("file"), "old");
}

TEST(Files, TextMustBeUtf8) {
  const TempDir dir;
  EXPECT_THAT(read_utf8(dir.write("text", "привет")), Gives("привет"));
  EXPECT_THAT(read_utf8(dir.write("binary", "\xFF")), FailsWith(HasSubstr("valid UTF-8")));
}

}  // namespace
}  // namespace zub::test
