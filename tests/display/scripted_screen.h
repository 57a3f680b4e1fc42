// The graphics screen for the editor's tests: a memory presenter with
// scripted keys that the test keeps beyond the graphics screen's life, and
// every picture it was given. Presenting every key, it shows the picture
// before each key is read, as for a person typing slowly; else it tells the
// editor that keys wait, as a held key or a fast typist does.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bgi/framebuffer.h"
#include "display/edit_history.h"
#include "graph/graph.h"
#include "present/memory_presenter.h"
#include "term/keys.h"

// Stands in a list of keys for Ctrl+Shift+Z, which only the kitty keyboard
// protocol tells from Ctrl+Z, and is fed as kitty sends it.
inline constexpr TKeyCode KittyCtrlShiftZ = 0xFFFF;

struct TScriptedScreen {
  explicit TScriptedScreen(bool presentEveryKey = true,
                           std::unique_ptr<TFrameEncoder> encoder = std::make_unique<TBlocksEncoder>(),
                           TTermSize size = {}, TMouseSettings mouse = {})
      : Memory(std::move(encoder), size, std::move(mouse)), PresentEveryKey(presentEveryKey) {}

  void Keys(const std::vector<TKeyCode>& keys) {
    for (TKeyCode key : keys) {
      if (key == KittyCtrlShiftZ) Memory.FeedBytes("\x1b[122;6u");
      else Memory.PushKey(key);
    }
  }

  TMemoryPresenter Memory;
  bool PresentEveryKey;
  // Called before each event is read (an extended key is one), with the
  // number read so far.
  std::function<void(int)> BeforeRead;
  int Reads = 0;
  std::vector<TFrameBuffer> Pictures;  // as presented, in order
};

// Opens the graphics screen over `screen` for as long as it lives.
class TScriptedGraphics {
 public:
  explicit TScriptedGraphics(TScriptedScreen& screen);
  ~TScriptedGraphics();
  TScriptedGraphics(const TScriptedGraphics&) = delete;
  TScriptedGraphics& operator=(const TScriptedGraphics&) = delete;
};

// The Edit command on the graph over the scripted screen, with a history of
// its own or the one given; false when graphics could not start.
bool RunEditor(TGraph& graph, TScriptedScreen& screen);
bool RunEditor(TGraph& graph, TScriptedScreen& screen, TEditHistory& history);
