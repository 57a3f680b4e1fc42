// The Options menu's commands, which change the framework's settings for
// the rest of the run.
#pragma once

// Runs the stored mouse dialog over MouseReverse. The dialog itself sets
// DoubleDelay as its bar moves (and back on Cancel); the check box reaches
// MouseReverse only when the dialog ends with OK.
void MouseOptions();

// Runs the stored colour dialog over the palette in use; OK writes the
// edited copy back and the whole screen is drawn again in the new colours.
void ColorOptions();
