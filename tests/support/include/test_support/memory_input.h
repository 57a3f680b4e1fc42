// Mouse input for the in-memory terminal, as the decoder would give it.
#pragma once

#include <cstdint>

#include "term/input_event.h"
#include "term/memory_terminal.h"

// One mouse event at a cell, with the buttons held.
void PushMouse(TMemoryTerminal& terminal, TInputKind kind, int x, int y, uint8_t buttons);
// A press of the buttons at a cell and their release.
void PushClick(TMemoryTerminal& terminal, int x, int y, uint8_t buttons = MouseButtonLeft);
