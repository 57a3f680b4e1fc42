// The interactive program: the desktop in the terminal the program runs in.
#pragma once

#include <string>
#include <vector>

// Checks the resources, then runs the desktop until Exit. Returns the exit
// status: 0 after a normal end, 1 when the resources cannot be read, 2 when
// there is no terminal to run in.
// `arguments` are the command line's without the desktop's options, and
// `presenter` the way of showing the graphics screen that was asked for
// (empty: the terminal is asked).
int RunDesktop(const char* programPath, const std::vector<std::string>& arguments,
               const std::string& presenter);
