// The command line as the desktop reads it.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's name without the desktop's options
// ("--presenter=NAME" or "--presenter NAME") and without the "--" that ends
// the options; the first one left names the graph file to open at start.
std::vector<std::string> DesktopArguments(const std::vector<std::string>& arguments);
