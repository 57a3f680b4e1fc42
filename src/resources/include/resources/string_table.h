// The program's string list: menu and dialog hints, messages and the texts
// of the graph-name indicator, keyed by help context or string id.
#pragma once

#include "tv/string_list.h"

// Fills a maker with every entry of the program's string list.
void PutProgramStrings(TStrListMaker& maker);
