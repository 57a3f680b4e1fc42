// The program's stored objects as the tests read them: built, then read
// back from the store's bytes, as the program reads its store.
#pragma once

#include "tv/resource_file.h"

// Registers the stored types and loads the built store into store; false
// when building or loading fails.
bool LoadBuiltStore(TResourceFile& store);
