// libFuzzer entry: any key sequence through the editor on any graph file.
// The input starts with a byte whose low bit chooses whether every key is
// shown before the next is read (as for a slow typist) or the keys all wait
// (as for a held key), and whose next bit whether the pictures go through
// the blocks presenter to a terminal in memory or are only taken (faster,
// for the editor's own logic); then two bytes giving the length of the graph file
// bytes that follow (little endian); every byte after them is a key: below
// the table's size one of the keys the editor and its number box know,
// 0xF0 and above an extended key whose scan code is the next byte, any
// other byte that character; Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z are among the
// table's keys. The script's end gives Esc, so every run ends.
//
// After each run the record must be sound: it saves and loads back to the
// same bytes, every analysis and the report run on it (under the
// sanitizers), and, unless the editor gave it back as it came, what the
// editor promises holds: no weight where there is no edge, no weight
// blocks without nodes, and whatever invariants the graph had on entry (0
// and 1 in the adjacency without loops, symmetry while undirected, weights
// within -9999..9999) it still has. Then a second run of the editor undoes
// every step of the document's history, which must give back the starting
// record byte for byte as a file stores it (unless there were more steps
// than the history keeps).
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "display/edit_history.h"
#include "display/graph_editor.h"
#include "display/graphics_mode.h"
#include "graph/graph_file.h"
#include "graph_file_harness.h"
#include "present/memory_presenter.h"
#include "term/keys.h"

namespace {

// Stands for Ctrl+Z with Shift held, as the kitty keyboard protocol tells it.
constexpr TKeyCode CtrlShiftZ = 0xFFFF;

constexpr TKeyCode EditorKeys[] = {
    kbTab,   kbEnter, kbSpace, 'C',      'E',       'F',        'S',     kbEsc,  kbUp,   kbDown,
    kbLeft,  kbRight, kbPgUp,  kbPgDn,   kbCtrlLeft, kbCtrlRight, kbCtrlHome, kbHome, kbEnd, kbShiftTab,
    kbIns,   kbDel,   kbAltU,  kbAltG,   kbAltT,    kbAltP,     kbAltH,  kbAltI, kbAltC, kbAltE,
    kbBack,  '-',     '0',     '1',      '5',       '9',        'c',     'e',    's',    'f',
    kbCtrlZ, kbCtrlY, CtrlShiftZ,
};
constexpr size_t KeyTableSize = sizeof(EditorKeys) / sizeof(EditorKeys[0]);
constexpr uint8_t ExtendedMark = 0xF0;
constexpr int16_t LargestWeight = 9999;

[[noreturn]] void Broken(const char* property) {
  std::fprintf(stderr, "editor harness: %s\n", property);
  std::abort();
}

// A presenter that says whether keys wait, and shows pictures, as the input
// chose.
class TFuzzScreen : public TMemoryPresenter {
 public:
  TFuzzScreen(bool presentEveryKey, bool encode) : PresentEveryKey(presentEveryKey), Encode(encode) {}
  void Present(TFrameBuffer& frame) override {
    if (Encode) TMemoryPresenter::Present(frame);
    else frame.TakeChanges();
  }

 protected:
  std::optional<TScreenEvent> PollEvent() override {
    if (PresentEveryKey) return std::nullopt;
    return TMemoryPresenter::PollEvent();
  }

 private:
  bool PresentEveryKey;
  bool Encode;
};

void PushKey(TMemoryPresenter& screen, TKeyCode key) {
  if (key != CtrlShiftZ) {
    screen.PushKey(key);
    return;
  }
  TInputEvent event;
  event.KeyCode = kbCtrlZ;
  event.ShiftState = ShiftLeft | ShiftCtrl;
  screen.PushEvent(event);
}

void PushKeys(TMemoryPresenter& screen, const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const uint8_t byte = data[i];
    if (byte < KeyTableSize) PushKey(screen, EditorKeys[byte]);
    else if (byte >= ExtendedMark && i + 1 < size) screen.PushKey(MakeKeyCode(data[++i], 0));
    else if (byte < ExtendedMark) screen.PushKey(byte);
  }
}

struct TInvariants {
  bool ZeroOneWithoutLoops = true;
  bool SymmetricWhileUndirected = true;
  bool WeightsInRange = true;
};

bool InRange(int16_t weight) { return weight >= -LargestWeight && weight <= LargestWeight; }

TInvariants InvariantsOf(const TGraph& graph) {
  TInvariants held;
  const int n = graph.NodeCount;
  for (int i = 1; i <= n; ++i) {
    if (graph.NodeWeights && !InRange((*graph.NodeWeights)[i])) held.WeightsInRange = false;
    for (int j = 1; j <= n; ++j) {
      const int16_t edge = graph.Adjacency ? graph.Adjacency->At(i, j) : 0;
      if ((edge != 0 && edge != 1) || (i == j && edge != 0)) held.ZeroOneWithoutLoops = false;
      if (!graph.Directed && graph.Adjacency && edge != graph.Adjacency->At(j, i))
        held.SymmetricWhileUndirected = false;
      if (graph.EdgeWeights && !InRange(graph.EdgeWeights->At(i, j))) held.WeightsInRange = false;
    }
  }
  return held;
}

void CheckPromises(const TGraph& graph, const TInvariants& before) {
  const int n = graph.NodeCount;
  if (n < 0 || n > MaxNodes) Broken("the node count left 0..26");
  if (!graph.Adjacency || !graph.NodeX || !graph.NodeY) Broken("the editor's blocks are missing");
  if (n == 0 && (graph.NodeWeights || graph.EdgeWeights)) Broken("weight blocks without nodes");
  if (graph.EdgeWeights)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (graph.Adjacency->At(i, j) == 0 && graph.EdgeWeights->At(i, j) != 0)
          Broken("a weight where there is no edge");
  const TInvariants after = InvariantsOf(graph);
  if (before.ZeroOneWithoutLoops && !after.ZeroOneWithoutLoops) Broken("an adjacency entry other than 0 and 1, or a loop");
  if (before.ZeroOneWithoutLoops && before.SymmetricWhileUndirected && !after.SymmetricWhileUndirected)
    Broken("an undirected graph lost its symmetry");
  if (before.WeightsInRange && !after.WeightsInRange) Broken("a weight left -9999..9999");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const bool presentEveryKey = (data[0] & 1) != 0;
  const bool encode = (data[0] & 2) != 0;
  const size_t fileSize = std::min<size_t>(static_cast<size_t>(data[1] | data[2] << 8), size - 3);
  std::unique_ptr<TGraph> graph;
  DecodeGraphFile(graph, std::string(reinterpret_cast<const char*>(data + 3), fileSize));
  const TInvariants before = InvariantsOf(*graph);

  const uint8_t* keys = data + 3 + fileSize;
  const size_t keyCount = size - 3 - fileSize;
  const std::string start = EncodeGraphFile(*graph);
  TEditHistory history;
  history.Restart(*graph);
  SetGraphicsScreenOpener([&]() -> std::unique_ptr<TPresenter> {
    auto screen = std::make_unique<TFuzzScreen>(presentEveryKey, encode);
    PushKeys(*screen, keys, keyCount);
    return screen;
  });
  if (!EditCommand(*graph, history)) Broken("graphics did not start");

  const std::string saved = EncodeGraphFile(*graph);
  if (saved != start) CheckPromises(*graph, before);
  std::unique_ptr<TGraph> loaded;
  if (!DecodeGraphFile(loaded, saved)) Broken("the edited graph, saved, does not load");
  CheckGraphFileBytes(reinterpret_cast<const uint8_t*>(saved.data()), saved.size());

  const size_t steps = history.UndoCount();
  SetGraphicsScreenOpener([&]() -> std::unique_ptr<TPresenter> {
    auto screen = std::make_unique<TFuzzScreen>(presentEveryKey, encode);
    for (size_t i = 0; i <= steps; ++i) screen->PushKey(kbCtrlZ);
    screen->PushKey(kbEsc);
    return screen;
  });
  if (!EditCommand(*graph, history)) Broken("graphics did not start");
  SetGraphicsScreenOpener(nullptr);
  if (history.UndoCount() != 0) Broken("a step is left to undo");
  // Beyond the most steps kept the oldest are gone, and the start with them.
  const bool whole = steps < TEditHistory::MaxSteps;
  if (whole && EncodeGraphFile(*graph) != start) Broken("undoing every step did not give the starting record");
  return 0;
}
