/*
 * Defines the shell's shared state, with no string list until start-up loads one.
 */
#include "shell/shell_globals.h"

std::string ExeName;
std::string HelpFileName;
TResourceFile ResFile;
std::unique_ptr<TStringList> AppStrings;
bool HelpInUse = false;
