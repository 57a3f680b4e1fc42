/*
 * Builds mouse events and queues them on the terminal in call order.
 */
#include "test_support/memory_input.h"

void PushMouse(TMemoryTerminal& terminal, TInputKind kind, int x, int y, uint8_t buttons) {
  TInputEvent event;
  event.Kind = kind;
  event.Cell.X = x;
  event.Cell.Y = y;
  event.Buttons = buttons;
  terminal.PushEvent(event);
}

void PushClick(TMemoryTerminal& terminal, int x, int y, uint8_t buttons) {
  PushMouse(terminal, TInputKind::MouseDown, x, y, buttons);
  // By the release no button is held, hence 0.
  PushMouse(terminal, TInputKind::MouseUp, x, y, 0);
}
