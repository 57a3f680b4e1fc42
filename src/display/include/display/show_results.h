// The Show command: one analysis result drawn onto the graph, either the
// cheapest path between two nodes the user names or the minimal cost
// spanning tree, in magenta until a key or a click. The dialog and the
// messages belong to the desktop: the caller hands the dialog in and says
// what went wrong.
#pragma once

#include <cstdint>
#include <functional>

#include "graph/graph.h"

// A string of capacity one, as a one-letter input line transfers it: its
// length (0 or 1) and its letter.
struct TLetterField {
  uint8_t Length = 1;
  char Letter = 'A';
};

// The node a typed letter names, in either case; 0 for an empty field and
// a number outside 1..26 for any character that is not a letter.
int NodeOfField(const TLetterField& field);

// The radio buttons' choice.
inline constexpr uint16_t ShowPath = 0;
inline constexpr uint16_t ShowSpanningTree = 1;

// The Show dialog's data record, in the order its controls transfer it.
// The start values ask for the path from A to A, which cannot be shown.
struct TShowOptions {
  TLetterField FromNode;
  TLetterField ToNode;
  uint16_t ShowWhat = ShowPath;
};
static_assert(sizeof(TShowOptions) == 6, "the dialog transfers 2 + 2 + 2 bytes");

enum class TShowOutcome {
  Cancelled,   // the dialog was cancelled: nothing happened
  Shown,       // the result was shown until a key or a click
  NoGraphics,  // the graphics screen could not be shown
  CannotShow,  // the request cannot be met
};

// Runs the Show dialog on the record; false when the user cancelled it (the
// record is then as it was).
using TShowDialog = std::function<bool(TShowOptions& options)>;

// Asks with the dialog, then shows the chosen result on the graphics
// screen and waits for a key or a click. The analysis it needs runs on top
// of the results the graph holds; a graph without positions gets them on
// the default circle, and keeps them. When the request cannot be met the
// desktop is back before this returns, so that the caller can say so.
TShowOutcome ShowResults(TGraph& graph, TShowOptions& options, const TShowDialog& askUser);
