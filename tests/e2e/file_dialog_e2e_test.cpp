// The real program in tmux, as a new user opens text files: File, Open
// Textfile, a file picked in the list by keyboard and then by a double
// click, and its text on the screen.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "test_support/files.h"
#include "test_support/tmux_session.h"

namespace {

std::string SgrLeft(int x, int y, bool press) { return SgrMouse(0, x, y, press); }

// The open dialog, 49 by 19, centred on the 80 x 25 desktop: its file
// list's first column starts at x 18, its first row at y 9.
constexpr int ListX = 19, ListY = 9;

class FileDialogInTmux : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(Session.Started());
    WriteWholeFile(Session.Dir() / "first.txt", "The first file's only line\n");
    WriteWholeFile(Session.Dir() / "Second.TXT", "Second file, line one\nline two\n");
    WriteWholeFile(Session.Dir() / "graph.grf", "not listed\n");
    Session.TypeLine(VORNA_PATH);
    ASSERT_TRUE(Session.WaitFor("About Vorna"));
    Session.Keys({"Enter"});
    ASSERT_TRUE(Session.WaitGone("About Vorna"));
  }

  void OpenTextfile() {
    Session.Keys({"M-f"});
    ASSERT_TRUE(Session.WaitFor("Open Textfile..."));
    Session.Keys({"o"});
    ASSERT_TRUE(Session.WaitFor("Open a File"));
    ASSERT_TRUE(Session.WaitFor("first.txt"));
  }

  TTmuxSession Session;
};

}  // namespace

TEST_F(FileDialogInTmux, OpenTextfilePicksAFileByKeyboardAndByMouse) {
  OpenTextfile();
  EXPECT_EQ(Session.Capture().find("graph.grf"), std::string::npos);
  // Alt+F reaches the list; ".." comes first, then first.txt.
  Session.Keys({"M-f", "Down", "Enter"});
  ASSERT_TRUE(Session.WaitFor("The first file's only line"));
  EXPECT_TRUE(Session.WaitGone("Open a File"));

  OpenTextfile();
  // Second.TXT is the list's third entry; a double click opens it.
  const std::string click = SgrLeft(ListX, ListY + 2, true) + SgrLeft(ListX, ListY + 2, false);
  Session.Bytes(click + click);
  ASSERT_TRUE(Session.WaitFor("Second file, line one"));
  EXPECT_TRUE(Session.WaitFor("line two"));
  EXPECT_TRUE(Session.WaitGone("Open a File"));
  EXPECT_NE(Session.Capture().find((Session.Dir() / "Second.TXT").string()), std::string::npos);
  Session.Keys({"M-x"});
}

namespace {

// Text windows as a new user works with them: a long file opened and
// scrolled, a second one opened, the two tiled, the front one printed
// through a stand-in spooler, and all closed.
class TextWindowsInTmux : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(Session.Started());
    std::string longText;
    for (int i = 1; i <= 100; ++i) longText += "long line " + std::to_string(i) + "\n";
    WriteWholeFile(Session.Dir() / "a-long.txt", longText);
    WriteWholeFile(Session.Dir() / "b-short.txt", "short one\nshort two\n");
    // The spooler: what it is given goes to a file.
    WriteWholeFile(Session.Dir() / "spooler.sh", "#!/bin/sh\ncat > \"$1\"\n");
    Session.TypeLine("chmod +x spooler.sh; VORNA_PRINTER=\"" + (Session.Dir() / "spooler.sh").string() +
                     " " + (Session.Dir() / "printed").string() + "\" " + VORNA_PATH);
    ASSERT_TRUE(Session.WaitFor("About Vorna"));
    Session.Keys({"Enter"});
    ASSERT_TRUE(Session.WaitGone("About Vorna"));
  }

  // File, Open Textfile, the list, Down to the entry, Enter.
  void Open(int downs, const std::string& shown) {
    Session.Keys({"M-f", "o"});
    ASSERT_TRUE(Session.WaitFor("Open a File"));
    ASSERT_TRUE(Session.WaitFor("a-long.txt"));
    Session.Keys({"M-f"});
    for (int i = 0; i < downs; ++i) Session.Keys({"Down"});
    Session.Keys({"Enter"});
    ASSERT_TRUE(Session.WaitFor(shown));
    ASSERT_TRUE(Session.WaitGone("Open a File"));
  }

  TTmuxSession Session;
};

}  // namespace

TEST_F(TextWindowsInTmux, OpenScrollTilePrintAndCloseAll) {
  Open(1, "long line 1");
  Session.Keys({"PgDn"});
  ASSERT_TRUE(Session.WaitFor("long line 30"));
  for (const std::string& line : Session.CaptureLines()) {
    const size_t at = line.find("long line 1");
    const bool firstLine = at != std::string::npos &&
                           (at + 11 == line.size() || !std::isdigit(static_cast<unsigned char>(line[at + 11])));
    EXPECT_FALSE(firstLine) << "scrolled a page, yet the first line shows: " << line;
  }

  Open(2, "short one");
  Session.Keys({"M-w", "t"});
  ASSERT_TRUE(Session.WaitUntil("both windows side by side", [](const std::string& screen) {
    return screen.find("short one") != std::string::npos &&
           screen.find("long line") != std::string::npos;
  }));

  Session.Keys({"M-f", "p"});
  const std::filesystem::path printed = Session.Dir() / "printed";
  ASSERT_TRUE(Session.WaitUntil("the spooler got the front window", [&](const std::string&) {
    return ReadWholeFile(printed) == "short one\r\nshort two\r\n";
  }));
  EXPECT_EQ(Session.Capture().find("Error during printing."), std::string::npos);

  Session.Keys({"M-w", "o"});
  ASSERT_TRUE(Session.WaitUntil("no window left", [](const std::string& screen) {
    return screen.find("short one") == std::string::npos &&
           screen.find("long line") == std::string::npos;
  }));
  Session.Keys({"M-x"});
}
