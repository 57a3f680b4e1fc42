// Names another user may plant in a directory open to all (sticky and
// world-writable, as /tmp): a link to a victim's file, a directory link, a
// pipe, a file, a hard link. A save follows or writes them only where the
// kernel's protected_symlinks and protected_regular rules would.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "files/safe_file.h"
#include "ordinary_user.h"
#include "test_support/files.h"

namespace {

namespace fs = std::filesystem;

// The owner of the file a planted name leads to.
constexpr uid_t VictimUid = 4243;

enum class TPlant { Link, DirectoryLink, Pipe, File, HardLink };

struct TPlanted {
  const char* Name;
  mode_t DirectoryMode;
  bool DirectoryOrdinary;  // the directory is the ordinary user's, not root's
  TPlant Plant;
  uid_t PlantOwner;        // of the link, pipe or file; of the victim for a hard link
  bool OrdinaryWriter;     // the ordinary user saves, not root
  bool Refused;
};

void PrintTo(const TPlanted& c, std::ostream* out) { *out << c.Name; }

const TPlanted PlantedCases[] = {
    {"LinkOfAnotherUser", 01777, false, TPlant::Link, OrdinaryUid, false, true},
    {"LinkOfTheUser", 01777, false, TPlant::Link, 0, false, false},
    {"LinkOfTheDirectorysOwner", 01777, true, TPlant::Link, OrdinaryUid, false, false},
    {"LinkInADirectoryThatIsNotSticky", 0777, false, TPlant::Link, OrdinaryUid, false, false},
    {"LinkInAStickyDirectoryOnlyItsOwnerWrites", 01755, false, TPlant::Link, OrdinaryUid, false,
     false},
    {"DirectoryLinkOfAnotherUser", 01777, false, TPlant::DirectoryLink, OrdinaryUid, false, true},
    {"PipeOfAnotherUser", 01777, false, TPlant::Pipe, OrdinaryUid, false, true},
    {"FileOfAnotherUser", 01777, false, TPlant::File, OrdinaryUid, false, true},
    {"HardLinkToAnotherUsersFile", 01777, false, TPlant::HardLink, VictimUid, false, true},
    {"HardLinkToAFileOfTheDirectorysOwner", 01777, false, TPlant::HardLink, 0, true, true},
};

class PlantedName : public testing::TestWithParam<TPlanted> {};

TEST_P(PlantedName, IsFollowedOrWrittenOnlyWhereItsOwnerMayHaveMeantIt) {
  const TPlanted& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "planting files of other users needs root";
  TTempDir open;
  TTempDir victimDir;
  const std::string victim = victimDir.File("victim.txt");
  WriteWholeFile(victim, "the victim's");
  ::chmod(victimDir.Path().c_str(), 0755);
  ::chmod(victim.c_str(), 0666);
  ::chown(victim.c_str(), c.Plant == TPlant::HardLink ? c.PlantOwner : VictimUid, 0);
  const std::string planted = open.File("g.txt");
  std::string written = planted;
  switch (c.Plant) {
    case TPlant::Link: ASSERT_EQ(::symlink(victim.c_str(), planted.c_str()), 0); break;
    case TPlant::DirectoryLink:
      ASSERT_EQ(::symlink(victimDir.Path().c_str(), open.File("sub").c_str()), 0);
      written = open.File("sub/victim.txt");
      break;
    case TPlant::Pipe: ASSERT_EQ(::mkfifo(planted.c_str(), 0666), 0); break;
    case TPlant::File: WriteWholeFile(planted, "the planted"); break;
    case TPlant::HardLink: ASSERT_EQ(::link(victim.c_str(), planted.c_str()), 0); break;
  }
  const std::string entry = c.Plant == TPlant::DirectoryLink ? open.File("sub") : planted;
  if (c.Plant != TPlant::HardLink) {
    ASSERT_EQ(::lchown(entry.c_str(), c.PlantOwner, 0), 0);
  }
  if (c.DirectoryOrdinary) ::chown(open.Path().c_str(), OrdinaryUid, OrdinaryGid);
  ::chmod(open.Path().c_str(), c.DirectoryMode);

  // The bounded wait keeps a pipe that is wrongly written from holding the test.
  auto behaves = [&] {
    TWriteFailure failure;
    const bool done = WriteFileSafely(written, "new", TStreamWait::Bounded, failure);
    return c.Refused ? !done && failure.Error == std::errc::permission_denied : done;
  };
  // A place for the copy, so that only the rule can stop a rewrite in place.
  TStateHome state;
  EXPECT_TRUE(c.OrdinaryWriter ? AsOrdinaryUser(behaves, state.Path()) : behaves());
  if (c.Refused) {
    EXPECT_EQ(ReadWholeFile(victim), "the victim's");
    EXPECT_TRUE(c.Plant != TPlant::File || ReadWholeFile(planted) == "the planted");
    EXPECT_TRUE(c.Plant != TPlant::Pipe || fs::is_fifo(planted));
  } else {
    EXPECT_EQ(ReadWholeFile(written), "new");
  }
}

INSTANTIATE_TEST_SUITE_P(Plants, PlantedName, testing::ValuesIn(PlantedCases),
                         [](const testing::TestParamInfo<TPlanted>& param) {
                           return std::string(param.param.Name);
                         });

}  // namespace
