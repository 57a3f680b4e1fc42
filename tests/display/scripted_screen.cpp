#include "scripted_screen.h"

#include "display/graph_editor.h"
#include "display/graphics_mode.h"

namespace {

class TBorrowedScreen : public TPresenter {
 public:
  explicit TBorrowedScreen(TScriptedScreen& screen) : Screen(screen) {}
  void Present(TFrameBuffer& frame) override {
    Screen.Memory.Present(frame);
    Screen.Pictures.push_back(Screen.Memory.Shown());
  }
  void Leave() override { Screen.Memory.Leave(); }
  void ReportMotion(bool on) override { Screen.Memory.ReportMotion(on); }
  void SetStopKeyAsKey(bool on) override { Screen.Memory.SetStopKeyAsKey(on); }

 protected:
  std::optional<TScreenEvent> PollEvent() override {
    if (Screen.PresentEveryKey || !Screen.Memory.EventWaiting()) return std::nullopt;
    return Read();
  }
  TScreenEvent WaitEvent() override { return Read(); }

 private:
  TScreenEvent Read() {
    if (Screen.BeforeRead) Screen.BeforeRead(Screen.Reads);
    ++Screen.Reads;
    return Screen.Memory.ReadEvent();
  }

  TScriptedScreen& Screen;
};

}  // namespace

TScriptedGraphics::TScriptedGraphics(TScriptedScreen& screen) {
  SetGraphicsScreenOpener([&screen]() -> std::unique_ptr<TPresenter> {
    return std::make_unique<TBorrowedScreen>(screen);
  });
}

TScriptedGraphics::~TScriptedGraphics() {
  CloseGraphics();
  // The opener holds a reference to the test's screen, so it must not outlast it.
  SetGraphicsScreenOpener(nullptr);
}

bool RunEditor(TGraph& graph, TScriptedScreen& screen) {
  TScriptedGraphics graphics(screen);
  return EditCommand(graph);
}

bool RunEditor(TGraph& graph, TScriptedScreen& screen, TEditHistory& history) {
  TScriptedGraphics graphics(screen);
  return EditCommand(graph, history);
}
