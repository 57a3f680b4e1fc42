#include "screen_key.h"

#include "bgi/graphics.h"

// Mouse events between the keys are passed over, as ReadKey does.
TScreenKey ReadScreenKey(TPresenter& screen) {
  if (!screen.KeyPressed()) screen.Present(GraphicsFrame());
  for (;;) {
    const TScreenEvent event = screen.ReadEvent();
    if (event.IsKey()) return event.Key;
  }
}

TScreenEvent ReadScreenEvent(TPresenter& screen) {
  if (!screen.EventWaiting()) screen.Present(GraphicsFrame());
  return screen.ReadEvent();
}
