// Where the program keeps files of its own between runs.
#pragma once

#include <string>
#include <system_error>

// Where the program's state directory is: "vorna" in $XDG_STATE_HOME, or
// in $HOME/.local/state when that is unset or not an absolute path; empty
// without an absolute $HOME (the password database is not read: a static
// program could not).
std::string ProgramStatePath();

// Makes `dir` when missing, with the directories above it, mode 0700; one
// that exists must be the user's own directory and not a link, and is given
// mode 0700: what is kept there is the user's alone. The error of the step
// that failed, else no error.
std::error_code MakePrivateDirectory(const std::string& dir);

// The program's state directory, made private as above; its path goes into
// `dir` (ENOENT without one).
std::error_code ProgramStateDirectory(std::string& dir);
