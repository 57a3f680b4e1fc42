// The interactive program: the desktop in the terminal the program runs in.
#pragma once

// Checks the resources, then runs the desktop until Exit. Returns the exit
// status: 0 after a normal end, 1 when the resources cannot be read, 2 when
// there is no terminal to run in.
int RunDesktop(int argc, char** argv);
