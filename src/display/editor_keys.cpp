// The editor's keys as two tables, ordinary keys by character and extended
// keys by scan code, each entry a small handler that tests its own
// condition.
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>

#include "display/editor_operations.h"
#include "display/graph_drawing.h"
#include "display/read_number.h"
#include "editor.h"
#include "term/keys.h"

namespace {

constexpr int BigStep = 20;
constexpr char DirectedSeparator = '\xAF';  // code page 437's »

using THandler = void (*)(TEditor&);
struct TKeyCommand {
  uint8_t Code;
  THandler Handle;
};

std::string WeightPrompt(const std::string& name) { return "Weight of " + name + ":"; }

// Moves the cursor to the current node and asks for the drawing again.
void Select(TEditor& e) {
  e.CursorToCurrent();
  e.Redraw = true;
}

void NextNode(TEditor& e) {
  if (e.Count() < 1) return;
  // The remainder comes before the 1 is added because numbers start at 1: of 5 nodes, 2 leads to 3
  // and 5 back to 1.
  e.Current = e.Current % e.Count() + 1;
  Select(e);
}

void PreviousNode(TEditor& e) {
  if (e.Count() < 1) return;
  // Adding the count keeps the left side from going negative: of 5 nodes, 1 gives 4 % 5 + 1 = 5
  // and 3 gives 6 % 5 + 1 = 2.
  e.Current = (e.Current + e.Count() - 2) % e.Count() + 1;
  Select(e);
}

// A follow is one step, from the Enter that starts it to the Enter that
// ends it.
void SwitchFollow(TEditor& e) {
  e.Follow = !e.Follow;
  if (e.Follow) BeginStep(e);
  else EndStep(e);
}

void SetOrClearEdge(TEditor& e) {
  if (!e.HasEdgeEnds()) return;
  ToggleEdge(e.Graph, e.Start, e.Current);
  e.Redraw = true;
}

void NodeWeight(TEditor& e) {
  if (e.Count() < 1 || !EnsureBlock(e.Graph.NodeWeights)) return;
  // An earlier key's redraw may still be pending, so the graph is brought up to date before the
  // prompt appears.
  DrawPending(e);
  ReadNumber((*e.Graph.NodeWeights)[e.Current], WeightPrompt({NodeLetter(e.Current)}));
  e.Redraw = true;
}

void EdgeWeight(TEditor& e) {
  // Only the direction from Start to Current counts, so in a directed graph an edge that merely
  // runs back gets no prompt.
  if (!e.HasEdgeEnds() || e.Graph.Adjacency->At(e.Start, e.Current) <= 0) return;
  if (!EnsureBlock(e.Graph.EdgeWeights)) return;
  DrawPending(e);
  TNodeMatrix& weights = *e.Graph.EdgeWeights;
  const char separator = e.Graph.Directed ? DirectedSeparator : '-';
  ReadNumber(weights.At(e.Start, e.Current),
             WeightPrompt({NodeLetter(e.Start), separator, NodeLetter(e.Current)}));
  // DrawGraph reads an undirected weight from the lower to the higher node, so one entered from 5
  // to 2 must be copied to the entry for 2 to 5.
  if (!e.Graph.Directed) weights.At(e.Current, e.Start) = weights.At(e.Start, e.Current);
  e.Redraw = true;
}

void TurnEdge(TEditor& e) {
  if (!e.Graph.Directed || !e.HasEdgeEnds()) return;
  const TNodeMatrix& adjacency = *e.Graph.Adjacency;
  if (adjacency.At(e.Start, e.Current) == 0 && adjacency.At(e.Current, e.Start) == 0) return;
  CycleDirection(e.Graph, e.Start, e.Current);
  e.Redraw = true;
}

void ChooseStart(TEditor& e) {
  if (e.Count() < 1) return;
  e.Start = e.Current;
  e.Redraw = true;
}

// Each step stops at the drawing area's edge on the axis it moves along.
void Up(TEditor& e) { e.Cursor.Y = std::max(e.Cursor.Y - 1, 0); }
void Down(TEditor& e) { e.Cursor.Y = std::min(e.Cursor.Y + 1, LastNodeY); }
void Left(TEditor& e) { e.Cursor.X = std::max(e.Cursor.X - 1, 0); }
void Right(TEditor& e) { e.Cursor.X = std::min(e.Cursor.X + 1, LastNodeX); }
void PageUp(TEditor& e) { e.Cursor.Y = std::max(e.Cursor.Y - BigStep, 0); }
void PageDown(TEditor& e) { e.Cursor.Y = std::min(e.Cursor.Y + BigStep, LastNodeY); }
void FarLeft(TEditor& e) { e.Cursor.X = std::max(e.Cursor.X - BigStep, 0); }
void FarRight(TEditor& e) { e.Cursor.X = std::min(e.Cursor.X + BigStep, LastNodeX); }

void Centre(TEditor& e) { e.Cursor = AreaCentre; }

// The distance the Home key measures: along x plus along y.
int Distance(TAreaPoint a, TAreaPoint b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

// Ties go to the lowest number: a node replaces the best only when nearer.
void NearestNode(TEditor& e) {
  if (e.Count() < 1) return;
  int best = 0, bestDistance = 0;
  for (int i = 1; i <= e.Count(); ++i) {
    const int distance = Distance(e.Cursor, NodePosition(e.Graph, i));
    if (best == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  e.Current = best;
  Select(e);
}

void ToCurrentNode(TEditor& e) {
  if (e.Count() >= 1) e.CursorToCurrent();
}

void NewNode(TEditor& e) {
  if (!InsertNode(e.Graph, e.Cursor)) return;
  e.Current = e.Count();
  e.Redraw = true;
}

// The deleted node's place keeps the cursor; an edge start after it moves
// down with its node, and one on it is cleared, since it would name another.
void RemoveNode(TEditor& e) {
  if (e.Count() < 1) return;
  // This must precede DeleteNode, which shifts the later nodes' positions down over the deleted
  // one's.
  e.CursorToCurrent();
  DeleteNode(e.Graph, e.Current);
  if (e.Start == e.Current) e.Start = 0;
  else if (e.Start > e.Current) --e.Start;
  // The next node has taken over the number; only when the last one went, as 5 of 5, does Current
  // return to 1.
  if (e.Current > e.Count()) e.Current = 1;
  e.Redraw = true;
}

void NoEdges(TEditor& e) {
  // Any edge weights stay in their block, so an edge set again shows its former weight.
  RemoveEdges(e.Graph);
  e.Redraw = true;
}

// The blocks stay until the editor ends; the current node keeps its number.
void NoGraph(TEditor& e) {
  // InsertNode clears a node's entries as it is added, so old edges do not come back.
  e.Graph.NodeCount = 0;
  e.Start = 0;
  e.Redraw = true;
}

void FullGraph(TEditor& e) {
  CompleteGraph(e.Graph);
  e.Redraw = true;
}

void TwoColumns(TEditor& e) {
  // Nodes below Current go left, the rest right, so Current 1 would leave the left column empty.
  // Of 5 nodes with Current 3, 1 and 2 face 3, 4 and 5.
  if (e.Count() < 2 || e.Current < 2) return;
  PlaceOnSides(e.Graph, e.Current);
  Select(e);
}

void Circle(TEditor& e) {
  if (e.Count() < 1 || !PlaceOnCircle(e.Graph)) return;
  Select(e);
}

void SwitchDirected(TEditor& e) {
  ToggleDirected(e.Graph);
  e.Redraw = true;
}

void NoNodeWeights(TEditor& e) {
  if (!e.Graph.NodeWeights) return;
  e.Graph.NodeWeights.reset();
  e.Redraw = true;
}

void NoEdgeWeights(TEditor& e) {
  if (!e.Graph.EdgeWeights) return;
  e.Graph.EdgeWeights.reset();
  e.Redraw = true;
}

constexpr TKeyCommand OrdinaryKeys[] = {
    {KeyCharCode(kbTab), NextNode},
    {KeyCharCode(kbEnter), SwitchFollow},
    {KeyCharCode(kbSpace), SetOrClearEdge},
    {'C', NodeWeight},
    {'E', EdgeWeight},
    {'F', TurnEdge},
    {'S', ChooseStart},
    {KeyCharCode(kbCtrlZ), UndoStep},
    {KeyCharCode(kbCtrlY), RedoStep},
};

constexpr TKeyCommand ExtendedKeys[] = {
    {KeyScanCode(kbUp), Up},
    {KeyScanCode(kbDown), Down},
    {KeyScanCode(kbLeft), Left},
    {KeyScanCode(kbRight), Right},
    {KeyScanCode(kbPgUp), PageUp},
    {KeyScanCode(kbPgDn), PageDown},
    {KeyScanCode(kbCtrlLeft), FarLeft},
    {KeyScanCode(kbCtrlRight), FarRight},
    {KeyScanCode(kbCtrlHome), Centre},
    {KeyScanCode(kbHome), NearestNode},
    {KeyScanCode(kbEnd), ToCurrentNode},
    {KeyScanCode(kbShiftTab), PreviousNode},
    {KeyScanCode(kbIns), NewNode},
    {KeyScanCode(kbDel), RemoveNode},
    {KeyScanCode(kbAltU), NoEdges},
    {KeyScanCode(kbAltG), NoGraph},
    {KeyScanCode(kbAltT), FullGraph},
    {KeyScanCode(kbAltP), TwoColumns},
    {KeyScanCode(kbAltH), Circle},
    {KeyScanCode(kbAltI), SwitchDirected},
    {KeyScanCode(kbAltC), NoNodeWeights},
    {KeyScanCode(kbAltE), NoEdgeWeights},
};

uint8_t UpCase(uint8_t ch) { return ch >= 'a' && ch <= 'z' ? static_cast<uint8_t>(ch - 'a' + 'A') : ch; }

// Ctrl+Shift+Z redoes as Ctrl+Y does, where the terminal tells it from
// Ctrl+Z.
uint8_t OrdinaryCode(const TScreenKey& key) {
  if (key.Code == KeyCharCode(kbCtrlZ) && key.Shift) return KeyCharCode(kbCtrlY);
  return UpCase(key.Code);
}

}  // namespace

void HandleEditorKey(TEditor& editor, const TScreenKey& key) {
  const auto& table = key.Extended ? std::span<const TKeyCommand>(ExtendedKeys)
                                   : std::span<const TKeyCommand>(OrdinaryKeys);
  const uint8_t code = key.Extended ? key.Code : OrdinaryCode(key);
  for (const TKeyCommand& command : table) {
    if (command.Code != code) continue;
    RunCommand(editor, command.Handle);
    return;
  }
}

void NewNodeCommand(TEditor& editor) { NewNode(editor); }
void NodeWeightCommand(TEditor& editor) { NodeWeight(editor); }
void EdgeWeightCommand(TEditor& editor) { EdgeWeight(editor); }
