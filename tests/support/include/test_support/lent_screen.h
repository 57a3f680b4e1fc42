// A graphics screen the test keeps: the switch to graphics owns and drops
// what its opener gives it, so the opener hands it one of these, which
// passes everything on to an in-memory presenter that outlives the
// command. Only for tests that link the presenters.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "present/memory_presenter.h"

class TLentScreen : public TPresenter {
 public:
  explicit TLentScreen(TMemoryPresenter& screen) : Screen(screen) {}
  void Present(TFrameBuffer& frame) override { Screen.Present(frame); }
  void Leave() override { Screen.Leave(); }

 protected:
  std::optional<TScreenEvent> PollEvent() override {
    return Screen.EventWaiting() ? std::optional(Screen.ReadEvent()) : std::nullopt;
  }
  TScreenEvent WaitEvent() override { return Screen.ReadEvent(); }

 private:
  TMemoryPresenter& Screen;
};

// An opener for SetGraphicsScreenOpener that lends `screen` each time and
// counts how often it was asked.
inline std::function<std::unique_ptr<TPresenter>()> LendScreen(TMemoryPresenter& screen,
                                                               int& opened) {
  return [&screen, &opened]() -> std::unique_ptr<TPresenter> {
    ++opened;
    return std::make_unique<TLentScreen>(screen);
  };
}

// The colour of the last text drawn with its top-left pixel at `at` (the
// one that shows), or -1 when no such text was drawn there.
inline int TextColourAt(const TFrameBuffer& frame, TPixelPoint at, const std::string& text) {
  int colour = -1;
  for (const TTextMark& mark : frame.Texts())
    if (mark.At == at && mark.Text == text) colour = mark.Colour;
  return colour;
}
