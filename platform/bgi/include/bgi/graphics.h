// The graphics calls: mode switch, viewport, colours, fill and line styles,
// lines, rectangles, bars and 8 x 8 text, drawn into the framebuffer.
//
// The calls act on one current graphics state, as the program that uses
// them expects: there is one screen, and its colour, styles, viewport and
// current position are set by one call and used by the next, never passed
// along. So the state is global; it lives in one object, and only these
// calls change it. Coordinates are relative to the viewport; with clipping
// on, nothing is drawn outside it. Only between InitGraph and CloseGraph
// do the calls draw; outside graphics mode they change settings only.
#pragma once

#include <string>

#include "bgi/framebuffer.h"

// Drivers and modes.
inline constexpr int Detect = 0;
inline constexpr int VGA = 9;
inline constexpr int VGALo = 0;
inline constexpr int VGAMed = 1;
inline constexpr int VGAHi = 2;  // 640 x 480, 16 colours

// Results of InitGraph and the other calls, read with GraphResult.
inline constexpr int grOk = 0;
inline constexpr int grNoInitGraph = -1;
inline constexpr int grNotDetected = -2;
inline constexpr int grFileNotFound = -3;
inline constexpr int grInvalidDriver = -4;
inline constexpr int grInvalidMode = -10;
inline constexpr int grError = -11;
inline constexpr int grInvalidFont = -13;

// Colour numbers; the palette is StandardPalette().
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6;
inline constexpr int LightGray = 7;
inline constexpr int DarkGray = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;

// Fill patterns. EmptyFill paints the background colour 0, SolidFill the
// fill colour; the hatched patterns are accepted and paint solid in the fill
// colour, since nothing here draws them.
inline constexpr int EmptyFill = 0;
inline constexpr int SolidFill = 1;
inline constexpr int LineFill = 2;
inline constexpr int LtSlashFill = 3;
inline constexpr int SlashFill = 4;
inline constexpr int BkSlashFill = 5;
inline constexpr int LtBkSlashFill = 6;
inline constexpr int HatchFill = 7;
inline constexpr int XHatchFill = 8;
inline constexpr int InterleaveFill = 9;
inline constexpr int WideDotFill = 10;
inline constexpr int CloseDotFill = 11;
inline constexpr int UserFill = 12;

// Line styles and widths. Every line is drawn solid and one pixel wide; the
// other styles and the thick width are kept as settings only.
inline constexpr int SolidLn = 0;
inline constexpr int DottedLn = 1;
inline constexpr int CenterLn = 2;
inline constexpr int DashedLn = 3;
inline constexpr int UserBitLn = 4;
inline constexpr int NormWidth = 1;
inline constexpr int ThickWidth = 3;

// Write modes of lines, rectangles and text: CopyPut sets the colour,
// XorPut XORs it into the pixels, so that drawing the same thing twice
// leaves the screen as it was. Bars always paint.
inline constexpr int CopyPut = 0;
inline constexpr int XorPut = 1;

// Text: the built-in 8 x 8 font, horizontal, size 1, is the only style.
inline constexpr int DefaultFont = 0;
inline constexpr int HorizDir = 0;
// Justification, horizontal and vertical (CenterText serves both).
inline constexpr int LeftText = 0;
inline constexpr int CenterText = 1;
inline constexpr int RightText = 2;
inline constexpr int BottomText = 0;
inline constexpr int TopText = 2;

struct TViewSettings {
  int X1 = 0;
  int Y1 = 0;
  int X2 = ScreenWidth - 1;
  int Y2 = ScreenHeight - 1;
  bool Clip = true;
  bool operator==(const TViewSettings&) const = default;
};

struct TFillSettings {
  int Pattern = SolidFill;
  int Colour = White;
  bool operator==(const TFillSettings&) const = default;
};

struct TLineSettings {
  int LineStyle = SolidLn;
  unsigned Pattern = 0xFFFF;
  int Thickness = NormWidth;
  bool operator==(const TLineSettings&) const = default;
};

struct TTextSettings {
  int Font = DefaultFont;
  int Direction = HorizDir;
  int CharSize = 1;
  int Horiz = LeftText;
  int Vert = TopText;
  bool operator==(const TTextSettings&) const = default;
};

// The built-in driver of the 640 x 480, 16-colour screen. Registering it
// tells the caller the driver is there, so no driver file is looked for.
struct TBgiDriver {
  int Number = VGA;
};
extern const TBgiDriver EgaVgaDriver;

// The driver's number (>= 0) when it is one this library has, else
// grInvalidDriver. InitGraph needs no registration; the driver is built in.
int RegisterBGIdriver(const TBgiDriver& driver);

// Enters graphics mode: VGA with VGAHi, or Detect, which chooses them; the
// path is not used. The screen is cleared and every setting starts afresh:
// the whole screen as viewport with clipping, colour 15, solid fill in 15,
// solid lines, CopyPut, left and top text, position (0, 0). On failure
// `driver` is set to the (negative) error, which GraphResult reports too.
void InitGraph(int& driver, int& mode, const std::string& path);
void CloseGraph();
// The result of the last call that can fail, then grOk until the next.
int GraphResult();

// Makes every later InitGraph fail with this error (for example
// grNotDetected when no presenter can show the screen); grOk lets it
// succeed again.
void SetInitGraphFailure(int error);

// The screen the calls draw on, for presenters, PNG output and tests.
TFrameBuffer& GraphicsFrame();

// The viewport in screen coordinates, both corners included; corners off
// the screen or crossed are refused with grError. Moves to (0, 0).
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
TViewSettings GetViewSettings();
// Fills the whole viewport with the background colour 0; moves to (0, 0).
void ClearViewPort();

void SetColor(int colour);
int GetColor();
void SetFillStyle(int pattern, int colour);
TFillSettings GetFillSettings();
void SetLineStyle(int lineStyle, unsigned pattern, int thickness);
TLineSettings GetLineSettings();
void SetWriteMode(int mode);

// A line lights the pixels of one fixed Bresenham rule: the same two
// endpoints give the same pixels whichever is first and wherever they lie,
// and clipping only leaves out the pixels outside the viewport.
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
// A line from the current position, which then moves to (x, y). A LineTo
// that continues one before it leaves out its first pixel, which the one
// before has lit: in XOR mode the vertices of a chain stay lit. (A chain
// that closes on its start toggles that point twice.)
void LineTo(int x, int y);
int GetX();
int GetY();
// An arrowhead: an open V with its tip at (x, y), pointing in the direction
// `angle` (radians from the x axis, y down), each of its two wings `length`
// pixels long at `opening` from that direction, its ends rounded to the
// nearest pixel; drawn as MoveTo(one wing's end), LineTo(tip), LineTo(the
// other's), so the current position ends at the second wing. With its tip
// inside the clip it is also kept among the framebuffer's arrows. A
// direction that is not a finite number draws nothing.
void Arrowhead(int x, int y, double angle, int length, double opening);
// The outline from (x1, y1) to (x2, y2) in the current colour, every pixel
// lit once, corners too, so that in XOR mode it shows whole.
void Rectangle(int x1, int y1, int x2, int y2);
// The filled box from (x1, y1) to (x2, y2) in the fill style, without an
// outline.
void Bar(int x1, int y1, int x2, int y2);

// Only the default font, horizontal, size 1 is there; any other style is
// refused with grError and the style stays.
void SetTextStyle(int font, int direction, int charSize);
void SetTextJustify(int horiz, int vert);
TTextSettings GetTextSettings();
// Draws the glyphs of a code page 437 text in the current colour, the
// background left as it is. Left and top put the text's first pixel column
// and row at the point, right and bottom its last, centre its middle one
// (half the width or height before it). Each text is also kept among the
// framebuffer's texts, from its first character wholly shown to its last;
// in XOR mode too, though its glyphs are then XORed in.
void OutTextXY(int x, int y, const std::string& text);
// The same at the current position, which moves past the text when the
// text is left justified.
void OutText(const std::string& text);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
