#include "display/editor_screen.h"

#include "bgi/graphics.h"

namespace {

constexpr int PanelRight = 169;
constexpr int FrameLeft = 171;
constexpr int HelpLeft = 5;
constexpr int HelpTop = 10;
constexpr int HelpLineGap = 3;  // pixels between one line's glyphs and the next
constexpr int CursorHalf = 5;

}  // namespace

// Line 12's two arrows are code page 437's 174 and 175.
const std::array<const char*, HelpLineCount>& HelpLines() {
  // The entries must number HelpLineCount: a missing one would be a null pointer, which
  // DrawHelpPanel dereferences.
  static const std::array<const char*, HelpLineCount> lines = {
      "     V O R N A ",
      "",
      "",
      " Keys of the editor",
      "",
      "====================",
      "",
      "    GRAPH EDITOR",
      "",
      "Cursor moving:",
      " - Arrows,",
      " - Ctrl \xAE \xAF, PgUp/Dn",
      "   (greater steps)",
      " - Ctrl Home (center)",
      " - Home (nearest n.)",
      " - End (current node)",
      " - Tab, Shift Tab",
      "  (next/prev node)",
      "",
      "Other commands:",
      "",
      "Enter: current node",
      "      (red) follows",
      "       the cursor",
      "Ins : new node",
      "Del : delete node",
      "C   : node weight",
      "S   : edge start",
      "       (purple)",
      "SPC : edge set/clr",
      "F   : edge direct.",
      "E   : edge weight",
      "AltU: delete edge",
      "AltG: delete graph",
      "AltT: full graph",
      "AltP: place on side",
      "AltH: place circle",
      "AltI: directed gr.",
      "AltC: node w. off",
      "AltE: edge w. off",
      "Esc : exit editor",
  };
  return lines;
}

void DrawHelpPanel() {
  SetColor(White);
  Rectangle(0, 0, PanelRight, ScreenHeight - 1);
  const int step = TextHeight("M") + HelpLineGap;
  for (int i = 0; i < HelpLineCount; ++i)
    if (*HelpLines()[i] != 0) OutTextXY(HelpLeft, HelpTop + i * step, HelpLines()[i]);
  OutTextXY(HelpLeft, HelpTop + HelpLineCount * step, UndoHelpLine);
}

void DrawEditorFrame() {
  SetColor(White);
  Rectangle(FrameLeft, 0, ScreenWidth - 1, ScreenHeight - 1);
}

void DrawCursor(TAreaPoint at) {
  const int x = at.X, y = at.Y;
  SetWriteMode(XorPut);
  SetColor(White);
  Line(x - CursorHalf, y - CursorHalf, x + CursorHalf, y + CursorHalf);
  Line(x - CursorHalf, y + CursorHalf, x + CursorHalf, y - CursorHalf);
  SetWriteMode(CopyPut);
}
