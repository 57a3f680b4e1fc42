// Scripts of the mouse and keys for the editor's tests: SGR mouse reports
// as terminals send them and keys in one order, fed once the graphics
// screen shows its first picture (so that pixel reports are read as the
// terminal then sends them), and a clock that times each press.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "present/frame_encoder.h"
#include "present/mouse_settings.h"
#include "scripted_screen.h"
#include "term/keys.h"

// One step of a script: bytes as the terminal sends them, or a key.
struct TScriptStep {
  std::string Bytes;
  TKeyCode Key = 0;
};
inline TScriptStep Sent(std::string bytes) { return {std::move(bytes), 0}; }
inline TScriptStep Typed(TKeyCode key) { return {{}, key}; }

// A left click: the press and the release of the report given without its
// last character, as "\x1b[<0;X;Y".
inline TScriptStep Click(const std::string& report) { return Sent(report + "M" + report + "m"); }

// A report of the blocks' cell at column and row counted from 0 (the
// report counts from 1), `final` M for a press or motion and m for a
// release. On 80 x 25 cells the blocks cover 640 x 400 terminal pixels,
// so cell (c, r)'s middle is screen pixel (8c + 4, (16r + 8) * 6 / 5).
std::string CellReport(int button, int column, int row, char final);
// A click of a button (0 left, 2 right) on a cell, press and release.
TScriptStep CellClick(int button, int column, int row);

// Each press reads the next of these times, in milliseconds; the
// double-click time is the desktop's default, 440.
TMouseSettings PressesAt(std::vector<uint64_t> times);

// The presenters' encoders, made afresh for each screen.
using TEncoderMaker = std::unique_ptr<TFrameEncoder> (*)();
std::unique_ptr<TFrameEncoder> Kitty();
std::unique_ptr<TFrameEncoder> Sixel();
std::unique_ptr<TFrameEncoder> Blocks();

// A scripted screen whose replies are fed before the editor shows the
// picture and whose script once it is shown.
struct TMouseScreen {
  TMouseScreen(TEncoderMaker encoder, TTermSize size, const std::string& replies,
               const std::vector<TScriptStep>& script, TMouseSettings mouse = {});
  TScriptedScreen Screen;
};
