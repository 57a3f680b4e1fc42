// The program's resources as data: the menu bar, the status line, the string
// list and the dialogs, put into a store under their keys. The resource
// compiler writes the result; the tests read it back.
#pragma once

#include "tv/resource_file.h"

// Puts every resource of the program into the store; false if one is refused.
bool BuildResources(TResourceFile& store);

// Registers every stream type the resources use (the framework's and the
// program's own), so that a store can be read back.
void RegisterResourceTypes();
