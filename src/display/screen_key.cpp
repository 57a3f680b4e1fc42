#include "screen_key.h"

#include "bgi/graphics.h"

TScreenKey ReadScreenKey(TPresenter& screen) {
  if (!screen.KeyPressed()) screen.Present(GraphicsFrame());
  const uint8_t first = screen.ReadKey();
  if (first != 0) return {false, first};
  return {true, screen.ReadKey()};
}

TScreenEvent ReadScreenEvent(TPresenter& screen) {
  if (!screen.EventWaiting()) screen.Present(GraphicsFrame());
  return screen.ReadEvent();
}
