// The file dialog's names: wildcards matched in any case, paths joined,
// the wildcard's extension added in the name's case, texts shortened in
// the middle; and a directory that cannot be read listing nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "test_support/files.h"
#include "tv/file_dialog.h"
#include "tv/file_input_line.h"
#include "tv/file_list.h"
#include "tv/file_names.h"

namespace {

struct TMatchCase {
  const char* Pattern;
  const char* Name;
  bool Matches;
};

void PrintTo(const TMatchCase& c, std::ostream* out) { *out << c.Pattern << " ~ " << c.Name; }

class WildcardMatchTest : public ::testing::TestWithParam<TMatchCase> {};

TEST_P(WildcardMatchTest, MatchesWithoutRegardToCase) {
  EXPECT_EQ(WildcardMatch(GetParam().Pattern, GetParam().Name), GetParam().Matches);
}

// The dot in a pattern is an ordinary character, so "*.*" doesn't match README and "*.GRF" doesn't
// match a bare "grf". A question mark needs exactly one character, which "nt.txt" lacks. The
// pattern must cover the whole name, so a further ".bak" fails, and a star may run over a letter
// that also appears later in the pattern.
INSTANTIATE_TEST_SUITE_P(
    Cases, WildcardMatchTest,
    ::testing::Values(TMatchCase{"*.GRF", "net.grf", true}, TMatchCase{"*.GRF", "NET.GRF", true},
                      TMatchCase{"*.grf", "Mixed.Grf", true}, TMatchCase{"*.GRF", "net.grf.bak", false},
                      TMatchCase{"*.GRF", "grf", false}, TMatchCase{"*.*", "README", false},
                      TMatchCase{"*.*", "a.b", true}, TMatchCase{"*", "anything at all", true},
                      TMatchCase{"n?t.*", "NUT.txt", true}, TMatchCase{"n?t.*", "nt.txt", false},
                      TMatchCase{"*a*b*c", "xxaxxbxxbxc", true}, TMatchCase{"*.TXT", "read me.txt", true}));

struct TExtensionCase {
  const char* Path;
  const char* WildCard;
  const char* Result;
};

void PrintTo(const TExtensionCase& c, std::ostream* out) { *out << c.Path << " with " << c.WildCard; }

class DefaultExtensionTest : public ::testing::TestWithParam<TExtensionCase> {};

TEST_P(DefaultExtensionTest, IsAddedOnlyToANameWithoutOneInTheNamesCase) {
  EXPECT_EQ(WithDefaultExtension(GetParam().Path, GetParam().WildCard), GetParam().Result);
}

// The extension's case comes from the name, not from the wildcard: it's small for a name in small
// letters, and capital for one with a capital in it, such as Net, or with no letters, such as 123.
// A dot in a directory's name or at the start of the file's name doesn't count as an extension.
// The wildcards "*.*" and "*" have none to give.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultExtensionTest,
    ::testing::Values(TExtensionCase{"/d/net", "*.GRF", "/d/net.grf"},
                      TExtensionCase{"/d/NET", "*.GRF", "/d/NET.GRF"},
                      TExtensionCase{"/d/Net", "*.grf", "/d/Net.GRF"},
                      TExtensionCase{"/d/123", "*.TXT", "/d/123.TXT"},
                      TExtensionCase{"/d/árvíz", "*.TXT", "/d/árvíz.txt"},
                      TExtensionCase{"/d/ÁRVÍZ", "*.txt", "/d/ÁRVÍZ.TXT"},
                      TExtensionCase{"/d/net.old", "*.GRF", "/d/net.old"},
                      TExtensionCase{"/d.x/net", "*.GRF", "/d.x/net.grf"},
                      TExtensionCase{"/d/.hidden", "*.TXT", "/d/.hidden.txt"},
                      TExtensionCase{"/d/net", "*.*", "/d/net"}, TExtensionCase{"/d/net", "*", "/d/net"}));

TEST(JoinPath, GivesAnAbsolutePathWithoutDotSteps) {
  EXPECT_EQ(JoinPath("/home/u", "net.grf"), "/home/u/net.grf");
  EXPECT_EQ(JoinPath("/home/u", "../v/./x"), "/home/v/x");
  // An absolute second path replaces the first, and its closing slash is dropped.
  EXPECT_EQ(JoinPath("/home/u", "/abs/y/"), "/abs/y");
  EXPECT_EQ(JoinPath("/home/u", ".."), "/home");
  // The root is its own parent, so stepping up from it stays there.
  EXPECT_EQ(JoinPath("/", ".."), "/");
  EXPECT_EQ(ParentPath("/home/u"), "/home");
  EXPECT_EQ(ParentPath("/home"), "/");
}

TEST(ShortenMiddle, KeepsBothEndsOfATextTooLong) {
  EXPECT_EQ(ShortenMiddle("/short/path", 20, "..."), "/short/path");
  // The result fills the width exactly: 20 less the 3 dots leaves 17, split into 9 characters at
  // the front and 8 at the end, the odd one going to the front.
  EXPECT_EQ(ShortenMiddle("/a/very/long/directory/name/*.GRF", 20, "..."), "/a/very/l...me/*.GRF");
  EXPECT_EQ(ShortenMiddle("abcdefghij", 5, "~"), "ab~ij");
}

// A file's path given to the dialog is proposed: its name in the line,
// its directory listed among the files of its extension, which a name typed
// without one gets.
TEST(FileDialogData, AFilesPathIsProposedAmongTheFilesOfItsExtension) {
  TTempDir dir;
  for (const char* name : {"old.dot", "other.txt", "plain"}) WriteWholeFile(dir.Path() / name, "x");
  TFileDialog dialog("*.*", "Export Graph", "O~K~", 101);
  const std::string proposed = (dir.Path() / "net.dot").string();
  dialog.SetData(&proposed);
  std::vector<std::string> listed;
  for (const TFileEntry& entry : dialog.FileList->Entries) listed.push_back(entry.Name);
  EXPECT_EQ(listed, (std::vector<std::string>{"..", "old.dot"}));
  EXPECT_EQ(dialog.FileName->Data, "net.dot");
  EXPECT_EQ(dialog.WildCard, "*.dot");
  EXPECT_TRUE(dialog.Valid(cmOK));
  std::string chosen;
  dialog.GetData(&chosen);
  EXPECT_EQ(chosen, proposed);
  dialog.FileName->Data = "typed";
  EXPECT_TRUE(dialog.Valid(cmOK));
  dialog.GetData(&chosen);
  EXPECT_EQ(chosen, (dir.Path() / "typed.dot").string());
  // A name without an extension lists what the stored wildcard takes.
  const std::string bare = (dir.Path() / "GRAPH").string();
  TFileDialog other("*.*", "Export Graph", "O~K~", 101);
  other.SetData(&bare);
  EXPECT_EQ(other.FileName->Data, "GRAPH");
  EXPECT_EQ(other.WildCard, "*.*");
  EXPECT_EQ(other.FileList->Entries.size(), 3u);  // "..", old.dot, other.txt
}

// Root reads every directory, so the unreadable one is read by a child
// that gives up root first.
TEST(ReadDirectory, AnUnreadableDirectoryListsOnlyTheWayUp) {
  TTempDir dir;
  const std::filesystem::path locked = dir.Path() / "locked";
  std::filesystem::create_directory(locked);
  WriteWholeFile(locked / "hidden.txt", "x");
  WriteWholeFile(dir.Path() / "seen.txt", "x");
  // The child runs as another user once it gives up root, so that user must be able to enter and
  // list the outer directory for the check of seen.txt to work.
  chmod(dir.Path().c_str(), 0755);
  // This comes after hidden.txt is written, since mode 0 shuts out its owner too.
  chmod(locked.c_str(), 0);
  // The block runs in a child process, so the test itself keeps its rights. The group goes first,
  // because after setuid the process may no longer change it. Exit code 3 means root could not be
  // given up, 1 a wrong listing and 0 success. The readable directory must give three entries:
  // directories are listed whatever the wildcard, so "..", locked and seen.txt. The dialog, given
  // the locked directory through its wildcard, must likewise hold a single entry.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(3);
        const std::vector<TFileEntry> inside = ReadDirectory(locked.string(), "*.TXT");
        const std::vector<TFileEntry> beside = ReadDirectory(dir.Path().string(), "*.TXT");
        TFileDialog dialog("*.*", "Open a File", "~O~pen", 100);
        const std::string wildCard = locked.string() + "/*.TXT";
        dialog.SetData(&wildCard);
        const bool empty = inside.size() == 1 && inside[0].Name == ".." && dialog.FileList->Entries.size() == 1;
        const bool sibling = beside.size() == 3 && beside[2].Name == "seen.txt";
        std::_Exit(empty && sibling ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
