// One whole key as the editor and its number box take it, read after the
// picture is brought up to date.
#pragma once

#include <cstdint>

#include "present/presenter.h"

// Shows what changed in the graphics screen, unless more keys already
// wait: a held key then costs no picture per repeat, only one when the
// keys are caught up. Then reads one key, an extended key with its scan
// code.
TScreenKey ReadScreenKey(TPresenter& screen);
