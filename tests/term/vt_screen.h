// A small terminal emulator for the tests: it understands exactly the
// sequences the frame encoder may send (cursor moves, SGR, cursor
// visibility, synchronised output, the G0 designations of ASCII and of the
// DEC line-drawing set, UTF-8 or Latin-1 text, and the erase and bright
// backgrounds of the blocks presenter) and records anything else as an
// error, so a test can replay the encoder's bytes and look at the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TVtCell {
  char32_t Char = U' ';
  int Fore = 39;   // SGR code, 39 default
  int Back = 49;   // SGR code, 49 default
  bool Bold = false;
  bool Faint = false;
  bool Reverse = false;
};

// How the terminal reads bytes from 0x80 up, as its locale says.
enum class TVtText { Utf8, Latin1 };

class TVtScreen {
 public:
  TVtScreen(int columns, int rows, TVtText text = TVtText::Utf8);

  void Feed(std::string_view bytes);
  // Forgets which cells were written and how many SGR sequences were seen.
  void ResetCounters();

  const TVtCell& At(int x, int y) const { return Cells[y * Columns + x]; }
  // A row's characters as UTF-8.
  std::string Row(int y) const;
  int CellsWritten() const { return Written; }
  int SgrCount() const { return Sgrs; }
  int CursorX() const { return X; }
  int CursorY() const { return Y; }
  bool CursorVisible() const { return Visible; }
  // G0 holds the line-drawing set now.
  bool LineDrawing() const { return Graphics; }
  const std::vector<std::string>& Errors() const { return Errors_; }

 private:
  void Escape(char c);
  void Designate(char set);
  void HighByte(char c);
  void Sequence(std::string_view params, char final);
  void Sgr(std::string_view params);
  void Put(char32_t code);

  int Columns;
  int Rows;
  TVtText Text;
  std::vector<TVtCell> Cells;
  TVtCell Pen;
  int X = 0;
  int Y = 0;
  bool Visible = true;
  bool Graphics = false;
  int Written = 0;
  int Sgrs = 0;
  std::vector<std::string> Errors_;
  std::string Pending;  // an unfinished escape sequence or UTF-8 character
};
