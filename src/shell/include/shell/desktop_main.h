// The interactive program: the desktop in the terminal the program runs in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "term/input_end.h"

class TGraphApp;

// Checks the resources, then runs the desktop until Exit. Returns the exit
// status: 0 after a normal end, 1 when the resources cannot be read, 2 when
// there is no terminal to run in. When the terminal's input ends for good
// (end of input, EIO, SIGHUP, SIGTERM) a changed graph is kept for recovery,
// the terminal handed back, and the process ends as by SIGHUP (SIGTERM for
// a termination), within the terminal layer's bound.
// `arguments` are the command line's without the desktop's options, and
// `presenter` the way of showing the graphics screen that was asked for
// (empty: the terminal is asked).
int RunDesktop(const char* programPath, const std::vector<std::string>& arguments,
               const std::string& presenter);

// Initialises and runs the application until it quits, or until its input
// ends for good: then how it ended, from wherever the program was waiting.
std::optional<TInputEnded> RunUntilInputEnds(TGraphApp& app);
