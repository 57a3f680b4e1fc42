/*
 * Turns input events into single key bytes, holding the next one in Ready; resize and redraw
 * events met while waiting go to the Screen callback.
 */
#include "present/key_reader.h"

#include "term/keys.h"

bool TKeyReader::KeyPressed() {
  while (!Ready) {
    const std::optional<TInputEvent> event = Input(0);
    if (!event) return false;
    Take(*event);
  }
  return true;
}

uint8_t TKeyReader::ReadKey() {
  while (!Ready) {
    const std::optional<TInputEvent> event = Input(-1);
    // When input yields no event, the caller gets Esc instead of waiting on.
    if (!event) return KeyCharCode(kbEsc);
    Take(*event);
  }
  const uint8_t byte = *Ready;
  // A key without a character gives 0 first, then its scan code.
  Ready = ScanCode;
  ScanCode.reset();
  return byte;
}

// A key event becomes its bytes; everything else gives none.
void TKeyReader::Take(const TInputEvent& event) {
  if (event.Kind == TInputKind::Resize || event.Kind == TInputKind::Redraw) {
    if (Screen) Screen(event);
    return;
  }
  if (event.Kind != TInputKind::Key || event.KeyCode == kbNoKey) return;
  const uint8_t ch = KeyCharCode(event.KeyCode);
  Ready = ch;
  if (ch == 0) ScanCode = KeyScanCode(event.KeyCode);
}
