// The editor's help panel in tmux, where the graphics screen is shown in
// Unicode blocks and its texts as characters: at 80 x 25 and 100 x 40 every
// line of the panel that is shown stands whole on a row of its own, in the
// panel's order, none overprinted by its neighbour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codepage/cp437.h"
#include "display/editor_screen.h"
#include "test_support/tmux_session.h"

namespace {

struct TPanelCase {
  const char* Name;
  int Columns;
  int Rows;
  int PanelColumns;  // the panel's cells, with the one its longest line reaches into
  int LinesShown;    // at least
};

void PrintTo(const TPanelCase& c, std::ostream* os) { *os << c.Name; }

// The first columns of a captured row, block characters (which the panel's
// outline shows through the blanks of a line) as blanks, trailing blanks cut.
std::string PanelText(const std::string& row, int columns) {
  std::u32string cells;
  for (size_t i = 0; i < row.size() && static_cast<int>(cells.size()) < columns;) {
    const auto lead = static_cast<unsigned char>(row[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length && i + k < row.size(); ++k) code = code << 6 | (row[i + k] & 0x3F);
    cells += code >= 0x2580 && code <= 0x259F ? U' ' : code;
    i += length;
  }
  std::string text;
  for (size_t i = 1; i < cells.size(); ++i) AppendUtf8(text, cells[i]);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

class EditorPanelInTmux : public testing::TestWithParam<TPanelCase> {};

TEST_P(EditorPanelInTmux, ShownLinesStandWholeInTheirOrder) {
  if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const TPanelCase& c = GetParam();
  TTmuxSession session;
  ASSERT_TRUE(session.Started());
  session.ResizeWindow(c.Columns, c.Rows);
  session.TypeLine(VORNA_PATH);
  ASSERT_TRUE(session.WaitFor("About Vorna"));
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitGone("About Vorna"));
  session.Keys({"F4"});
  ASSERT_TRUE(session.WaitFor("GRAPH EDITOR"));
  ASSERT_TRUE(session.WaitFor("AltI: directed gr."));

  std::vector<std::string> lines;
  for (const char* line : HelpLines()) {
    const std::string text = Cp437TextToUtf8(line);
    lines.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  lines.push_back(UndoHelpLine);
  size_t next = 0;
  int shown = 0;
  for (const std::string& row : session.CaptureLines()) {
    const std::string text = PanelText(row, c.PanelColumns);
    if (std::none_of(text.begin(), text.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); }))
      continue;
    const auto found = std::find(lines.begin() + static_cast<std::ptrdiff_t>(next), lines.end(), text);
    ASSERT_NE(found, lines.end()) << "\"" << text << "\" in\n" << session.Capture();
    next = static_cast<size_t>(found - lines.begin()) + 1;
    ++shown;
  }
  EXPECT_GE(shown, c.LinesShown) << session.Capture();
  session.Keys({"Escape"});
}

// The panel is 170 of the screen's 640 pixels wide; its 33 lines that are
// not empty need more rows than 25 or 37 (the picture's at 100 x 40).
INSTANTIATE_TEST_SUITE_P(Terminals, EditorPanelInTmux,
                         testing::Values(TPanelCase{"Tmux80x25", 80, 25, 22, 22},
                                         TPanelCase{"Tmux100x40", 100, 40, 27, 30}),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
