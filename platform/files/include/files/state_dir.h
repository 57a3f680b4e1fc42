// Where the program keeps files of its own between runs.
#pragma once

#include <string>
#include <system_error>

// The program's state directory: "vorna" in $XDG_STATE_HOME, or in
// $HOME/.local/state when that is unset or not an absolute path (and no
// state directory without an absolute $HOME: ENOENT). Made when
// missing, with the directories above it, mode 0700; one that exists must
// be the user's own directory, and is given mode 0700. Its path goes into
// `dir`; the error of the step that failed, else no error.
std::error_code ProgramStateDirectory(std::string& dir);
