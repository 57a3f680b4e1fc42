// The framework objects of the menu bar and the status line, built from the
// program's tables (resources/menu_table.h).
#pragma once

#include <memory>

#include "resources/hint_status_line.h"
#include "tv/menu_bar.h"

// The menu bar: the top row, 80 columns wide.
std::unique_ptr<TMenuBar> MakeMenuBar();
// The status line: the last row of an 80 x 25 screen; the program moves it to
// the last row of its screen.
std::unique_ptr<THintStatusLine> MakeStatusLine();
