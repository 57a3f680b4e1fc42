// The start-up steps that come before the screen is touched: finding the
// program and its help file, opening the resource store, registering the
// stream types and loading the string list.
#pragma once

#include <string>

// Written to standard output, before anything is drawn, when the program's
// resources cannot be read.
inline constexpr const char* ResourceErrorText = "Unable to read resources.\r\n";

// The store file that wins over the store appended to the executable.
inline constexpr const char* LocalStoreName = "VORNA.TVR";
inline constexpr const char* HelpFileBaseName = "VORNA.TVH";

// The absolute path of the running program: /proc/self/exe, else argv0 made
// absolute; "vorna" when neither gives a name.
std::string ExpandExeName(const char* argv0);

// The help file beside the executable, or in the install's share directory
// (<prefix>/share/vorna beside <prefix>/bin) when it is only there.
std::string HelpFileFor(const std::string& exeName);

// Opens ResFile: the store file localStore when it can be read at all, even
// if it holds no valid store; else the store appended to exeName. False when
// neither gives a valid store.
bool OpenResourceStore(const std::string& localStore, const std::string& exeName);

// Registers the framework's stream types and the program's own.
void RegisterShellTypes();

// Loads AppStrings from the resource Strings; false when it is missing.
bool LoadAppStrings();

// Sets ExeName and HelpFileName, opens the store (VORNA.TVR in the current
// directory first), registers the types and loads the strings. False when
// the resources cannot be read.
bool PrepareProgram(const std::string& exeName);
