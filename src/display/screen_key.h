// One whole key as the number box takes it, or one event as the editor
// takes it, read after the picture is brought up to date.
#pragma once

#include <cstdint>

#include "present/presenter.h"

// Shows what changed in the graphics screen, unless more keys already
// wait: a held key then costs no picture per repeat, only one when the
// keys are caught up. Then reads one key, an extended key with its scan
// code.
TScreenKey ReadScreenKey(TPresenter& screen);

// The same for any event, a key or the mouse: the picture is shown unless
// more events already wait, then one event is read.
TScreenEvent ReadScreenEvent(TPresenter& screen);
