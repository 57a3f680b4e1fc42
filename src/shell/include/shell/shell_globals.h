// The program-wide state kept beside the application object: where the
// program and its help file are, the resource store every dialog is loaded
// from, the string list of messages and hints, and the guard that keeps a
// second help window from opening.
#pragma once

#include <memory>
#include <string>

#include "tv/resource_file.h"
#include "tv/string_list.h"

extern std::string ExeName;
extern std::string HelpFileName;
extern TResourceFile ResFile;
// Loaded once at start-up and kept until the process ends.
extern std::unique_ptr<TStringList> AppStrings;
extern bool HelpInUse;
