// The editor's fixed drawings: the help panel left of the drawing area with
// the list of keys, the frame around the drawing area, and the cross-shaped
// cursor.
#pragma once

#include <array>

#include "graph/graph.h"

// The help panel's 41 lines, in code page 437, top to bottom.
inline constexpr int HelpLineCount = 41;
const std::array<const char*, HelpLineCount>& HelpLines();

// A line of the panel's below those 41, where it fits: the undo and redo
// keys.
inline constexpr const char* UndoHelpLine = "^Z/^Y: undo/redo";

// The help panel's outline from (0, 0) to (169, 479) and its lines of text
// in white, each line's left at x = 5, the first line's top at y = 10 and
// the next ones 11 pixels apart, the undo line last at y = 461. Draws on
// the whole screen's viewport.
void DrawHelpPanel();

// The white frame from (171, 0) to (639, 479) around the drawing area.
void DrawEditorFrame();

// Two crossing diagonals 11 pixels long centred on `at`, white, in XOR: a
// second call at the same place removes them. The viewport must be the
// drawing area's.
void DrawCursor(TAreaPoint at);
