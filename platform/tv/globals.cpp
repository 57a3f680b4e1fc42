/*
 * Defines the settings and main view pointers the framework shares; the pointers start null.
 */
#include "tv/globals.h"

uint16_t DoubleDelay = 8;
uint16_t RepeatDelay = 8;
bool MouseReverse = false;
uint16_t AppPalette = apColor;

TProgram* Application = nullptr;
TDeskTop* DeskTop = nullptr;
TMenuBar* MenuBar = nullptr;
TStatusLine* StatusLine = nullptr;
TView* TheTopView = nullptr;
