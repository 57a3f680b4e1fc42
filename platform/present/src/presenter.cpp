#include "present/presenter.h"

#include <utility>

bool TPresenter::EventWaiting() {
  if (!Waiting) Waiting = PollEvent();
  return Waiting.has_value();
}

std::optional<TScreenEvent> TPresenter::PeekEvent() {
  EventWaiting();
  return Waiting;
}

TScreenEvent TPresenter::ReadEvent() {
  if (Waiting) return *std::exchange(Waiting, std::nullopt);
  return WaitEvent();
}

bool TPresenter::KeyPressed() {
  if (ScanCode) return true;
  while (EventWaiting()) {
    if (Waiting->IsKey()) return true;
    Waiting.reset();
  }
  return false;
}

uint8_t TPresenter::ReadKey() {
  if (ScanCode) return *std::exchange(ScanCode, std::nullopt);
  for (;;) {
    const TScreenEvent event = ReadEvent();
    if (!event.IsKey()) continue;
    if (!event.Key.Extended) return event.Key.Code;
    ScanCode = event.Key.Code;
    return 0;
  }
}
