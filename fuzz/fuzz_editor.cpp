// libFuzzer entry: any key sequence through the editor on any graph file.
// The input starts with a byte whose low bit chooses whether every key is
// shown before the next is read (as for a slow typist) or the keys all wait
// (as for a held key), and whose next three bits, when all set, have the
// pictures go through the blocks presenter to a terminal in memory; in the
// other runs, seven in eight, they are only taken, since encoding is most of
// a run's time and the editor's own logic needs none of it (the second run,
// undoing, never encodes, and an encoding run shows every 32nd picture);
// then two bytes giving the length of the graph file
// bytes that follow (little endian); every byte after them is a key: below
// the table's size one of the keys the editor and its number box know,
// 0xF0 and above an extended key whose scan code is the next byte, 0xE0 to
// 0xEF a mouse event at the cell of the next two bytes (column and row,
// beyond the picture too), any other byte that character. The mouse events
// are SGR reports as a terminal sends them: a press, a release or motion of
// the left, right or middle button, motion without a button, the wheel, a
// double click, and a pause; each press on the picture is 100 ms after the
// one before, after a pause 1000 ms, so that double clicks come and go as
// the input says. Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z are among the table's
// keys. The script's end gives Esc, so every run ends.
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
#include <deque>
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
constexpr uint8_t MouseMark = 0xE0;
constexpr int16_t LargestWeight = 9999;

[[noreturn]] void Broken(const char* property) {
  std::fprintf(stderr, "editor harness: %s\n", property);
  std::abort();
}

// The times of the presses on the picture, in turn, in milliseconds.
using TPressTimes = std::shared_ptr<std::deque<uint64_t>>;

TMouseSettings TimedBy(const TPressTimes& times) {
  return {8 * 55, false, [times]() -> uint64_t {
            if (times->empty()) return 0;
            const uint64_t now = times->front();
            times->pop_front();
            return now;
          }};
}

// A presenter that says whether keys wait, and shows pictures, as the input
// chose, its presses timed as the input says.
class TFuzzScreen : public TMemoryPresenter {
 public:
  TFuzzScreen(bool presentEveryKey, bool encode,
              const TPressTimes& times = std::make_shared<std::deque<uint64_t>>())
      : TMemoryPresenter(std::make_unique<TBlocksEncoder>(), {}, TimedBy(times)),
        PresentEveryKey(presentEveryKey), Encode(encode) {}
  // Encoding shows every 32nd picture with what changed since the one
  // shown before, as a terminal slower than the keys would see them.
  void Present(TFrameBuffer& frame) override {
    if (!Encode) frame.TakeChanges();
    else if (Pictures++ % 32 == 0) TMemoryPresenter::Present(frame);
  }

 protected:
  std::optional<TScreenEvent> PollEvent() override {
    if (PresentEveryKey) return std::nullopt;
    return TMemoryPresenter::PollEvent();
  }

 private:
  bool PresentEveryKey;
  bool Encode;
  int Pictures = 0;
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

// One mouse event of the script at a cell of the 80 x 25 terminal, or a
// little beyond it; the press times grow by 100 ms a press, by 1000 after
// a pause.
class TMouseScript {
 public:
  TMouseScript(TMemoryPresenter& screen, const TPressTimes& times) : Screen(screen), Times(times) {}

  void Event(uint8_t kind, uint8_t column, uint8_t row) {
    const std::string at = ";" + std::to_string(column % 90 + 1) + ";" + std::to_string(row % 28 + 1);
    const auto report = [&](int button, char final) {
      Screen.FeedBytes("\x1b[<" + std::to_string(button) + at + final);
    };
    const auto press = [&](int button) {
      Now += 100;
      Times->push_back(Now);
      report(button, 'M');
    };
    switch (kind & 0x0F) {
      case 0: press(0); break;          // left
      case 1: report(0, 'm'); break;
      case 2: press(2); break;          // right
      case 3: report(2, 'm'); break;
      case 4: press(1); break;          // middle
      case 5: report(1, 'm'); break;
      case 6: report(35, 'M'); break;   // motion without a button
      case 7: report(32, 'M'); break;   // drag with the left button
      case 8: report(34, 'M'); break;   // drag with the right button
      case 9: report(64, 'M'); break;   // wheel up
      case 10: report(65, 'M'); break;  // wheel down
      case 11:                          // a double click of the left button
        for (int click = 0; click < 2; ++click) {
          press(0);
          report(0, 'm');
        }
        break;
      default: Now += 1000; break;      // a pause
    }
  }

 private:
  TMemoryPresenter& Screen;
  TPressTimes Times;
  uint64_t Now = 0;
};

void PushKeys(TMemoryPresenter& screen, const TPressTimes& times, const uint8_t* data, size_t size) {
  TMouseScript mouse(screen, times);
  for (size_t i = 0; i < size; ++i) {
    const uint8_t byte = data[i];
    if (byte < KeyTableSize) PushKey(screen, EditorKeys[byte]);
    else if (byte >= ExtendedMark && i + 1 < size) screen.PushKey(MakeKeyCode(data[++i], 0));
    else if (byte >= MouseMark && byte < ExtendedMark && i + 2 < size) {
      mouse.Event(byte, data[i + 1], data[i + 2]);
      i += 2;
    } else if (byte < ExtendedMark) screen.PushKey(byte);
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
  const bool encode = (data[0] & 0x0E) == 0x0E;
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
    const auto times = std::make_shared<std::deque<uint64_t>>();
    auto screen = std::make_unique<TFuzzScreen>(presentEveryKey, encode, times);
    PushKeys(*screen, times, keys, keyCount);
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
    auto screen = std::make_unique<TFuzzScreen>(presentEveryKey, false);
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
