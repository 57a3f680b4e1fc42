// Files rewritten where they stand, in a directory that takes no new file:
// the copy of the old content kept meanwhile, where it is kept, and file
// systems without fallocate.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/safe_file.h"
#include "ordinary_user.h"
#include "test_support/files.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// A file the ordinary user may write in a directory it may not: a save
// rewrites it in place.
class TReadOnlyDirectory {
 public:
  TReadOnlyDirectory(const std::string& dir, const std::string& old) : File(dir + "/report.txt") {
    WriteWholeFile(File, old);
    ::chmod(File.c_str(), 0666);
    ::chmod(dir.c_str(), 0555);
  }
  ~TReadOnlyDirectory() { ::chmod(fs::path(File).parent_path().c_str(), 0755); }
  TReadOnlyDirectory(const TReadOnlyDirectory&) = delete;
  TReadOnlyDirectory& operator=(const TReadOnlyDirectory&) = delete;
  const std::string File;
};

// Where the state directory is looked for: $XDG_STATE_HOME as given, or
// ~/.local/state when it is unset or not absolute.
struct TStatePlace {
  const char* Name;
  const char* StateHome;  // nullptr: unset; "*": the scratch directory itself
  const char* Expected;   // below the scratch directory, which is also $HOME
};

const TStatePlace StatePlaces[] = {
    {"XdgStateHome", "*", "vorna"},
    {"HomeWhenUnset", nullptr, ".local/state/vorna"},
    {"HomeWhenRelative", "relative/state", ".local/state/vorna"},
};

class InPlaceStateDirectory : public testing::TestWithParam<TStatePlace> {};

TEST_P(InPlaceStateDirectory, IsMadeForTheUserAloneAndEmptiedOnceTheFileIsWritten) {
  const TStatePlace& c = GetParam();
  TTempDir dir;
  TStateHome home;
  TReadOnlyDirectory target(dir.Path().string(), "the old report, longer than the new");
  EXPECT_TRUE(AsOrdinaryUser([&] {
    ::setenv("HOME", home.Path().c_str(), 1);
    if (!c.StateHome) ::unsetenv("XDG_STATE_HOME");
    else ::setenv("XDG_STATE_HOME", c.StateHome[0] == '*' ? home.Path().c_str() : c.StateHome, 1);
    return WriteFileSafely(target.File, "new report");
  }));
  EXPECT_EQ(ReadWholeFile(target.File), "new report");
  const std::string own = home.Path() + "/" + c.Expected;
  EXPECT_EQ(ModeOf(own), 0700u);
  EXPECT_TRUE(fs::is_directory(own) && fs::is_empty(own));
}

INSTANTIATE_TEST_SUITE_P(Places, InPlaceStateDirectory, testing::ValuesIn(StatePlaces),
                         [](const testing::TestParamInfo<TStatePlace>& param) {
                           return std::string(param.param.Name);
                         });

// The copy must be the user's alone: an existing directory is made 0700,
// and one that another user owns is not used at all.
TEST(InPlace, TheStateDirectoryIsTheUsersOwn) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving the directory to another user needs root";
  struct TCase {
    const char* Name;
    uid_t Owner;
    bool Written;
  };
  for (const TCase& c : {TCase{"the user's, open to all", OrdinaryUid, true},
                         TCase{"another user's", 0, false}}) {
    TTempDir dir;
    TStateHome home;
    TReadOnlyDirectory target(dir.Path().string(), "old");
    ASSERT_EQ(::mkdir(home.Own().c_str(), 0777), 0);
    ::chmod(home.Own().c_str(), 0777);
    ASSERT_EQ(::chown(home.Own().c_str(), c.Owner, c.Owner), 0);
    EXPECT_EQ(AsOrdinaryUser([&] { return WriteFileSafely(target.File, "new"); }, home.Path()),
              c.Written)
        << c.Name;
    EXPECT_EQ(ReadWholeFile(target.File), c.Written ? "new" : "old") << c.Name;
    EXPECT_EQ(ModeOf(home.Own()), c.Written ? 0700u : 0777u) << c.Name;
  }
}

// Without a place for the copy the file is not rewritten: it keeps its old
// content, and the cause is the state directory's.
TEST(InPlace, WithoutAPlaceForTheCopyTheFileIsKept) {
  TTempDir dir;
  TTempDir closed;
  ::chmod(closed.Path().c_str(), 0555);
  TReadOnlyDirectory target(dir.Path().string(), "the old report");
  EXPECT_TRUE(AsOrdinaryUser(
      [&] {
        TWriteFailure failure;
        return !WriteFileSafely(target.File, "new", TStreamWait::UntilEnd, failure) &&
               failure.Error == std::errc::permission_denied && failure.KeptCopy.empty();
      },
      closed.Path().string()));
  EXPECT_EQ(ReadWholeFile(target.File), "the old report");
}

// A size limit stops the rewrite at its reservation, before the old
// content changes; the copy goes again.
TEST(InPlace, ARewriteThatCannotFinishLeavesTheOldFile) {
  TTempDir dir;
  TStateHome home;
  TReadOnlyDirectory target(dir.Path().string(), "the old graph");
  EXPECT_FALSE(AsOrdinaryUser(
      [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return WriteFileSafely(target.File, std::string(100000, 'x'));
      },
      home.Path()));
  EXPECT_EQ(ReadWholeFile(target.File), "the old graph");
  EXPECT_TRUE(home.Kept().empty());
}

// Killed while it copies the old content (by the size limit's signal), the
// program leaves no partial copy, and the file as it was.
TEST(InPlace, ACopyCutShortIsNeverLeft) {
  TTempDir dir;
  TStateHome home;
  const std::string old(100000, 'o');
  TReadOnlyDirectory target(dir.Path().string(), old);
  int status = 0;
  AsOrdinaryUser(
      [&] {
        struct rlimit limit {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return WriteFileSafely(target.File, "new");
      },
      home.Path(), &status);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  EXPECT_EQ(ReadWholeFile(target.File), old);
  EXPECT_TRUE(home.Kept().empty());
}

// ext2 has no fallocate: the room is taken by writing what goes beyond the
// old end first, and a disk too small for the new content still leaves the
// old one.
struct TExt2Case {
  const char* Name;
  size_t OldSize;
  size_t NewSize;
  bool Written;
};

const TExt2Case Ext2Cases[] = {
    {"Shorter", 30000, 1000, true},
    {"Longer", 1000, 30000, true},
    {"LargerThanTheDisk", 1000, 4 << 20, false},
};

class InPlaceOnExt2 : public testing::TestWithParam<TExt2Case> {};

TEST_P(InPlaceOnExt2, TakesTheRoomWithoutFallocate) {
  const TExt2Case& c = GetParam();
  TExt2Disk disk("1M");
  if (!disk.Mounted) GTEST_SKIP() << "mounting an ext2 image by loop needs root";
  TStateHome home;
  const std::string old(c.OldSize, 'o');
  const std::string bytes(c.NewSize, 'n');
  TReadOnlyDirectory target(disk.Dir.Path().string(), old);
  EXPECT_EQ(AsOrdinaryUser([&] { return WriteFileSafely(target.File, bytes); }, home.Path()),
            c.Written);
  EXPECT_EQ(ReadWholeFile(target.File) == bytes, c.Written);
  EXPECT_EQ(ReadWholeFile(target.File) == old, !c.Written);
  EXPECT_TRUE(home.Kept().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, InPlaceOnExt2, testing::ValuesIn(Ext2Cases),
                         [](const testing::TestParamInfo<TExt2Case>& param) {
                           return std::string(param.param.Name);
                         });

}  // namespace
