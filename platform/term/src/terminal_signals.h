// The part of the real terminal that signal handlers see: the terminal's
// modes and the byte strings that set it up and hand it back, all prepared
// beforehand so that a handler only calls write, tcsetattr and raise.
// One terminal at a time owns this state.
#pragma once

#include <string_view>
#include <termios.h>

namespace terminal_signals {

// Takes the state for a terminal on fd; false when another terminal has it.
bool Claim(int fd, const termios& saved, const termios& raw, int wakeFd);
void Release();

// The sequences that set the terminal up and hand it back; copied with the
// signals blocked.
void SetSequences(std::string_view setup, std::string_view reset);

// Installs handlers: SIGWINCH and SIGCONT wake the input wait through the
// wake descriptor ('W', 'C'); SIGTSTP hands the terminal back and stops;
// SIGHUP and SIGTERM are noted (EndRequested), begin the end and wake the
// wait ('H', 'T'); SIGINT, SIGQUIT and the crash signals hand the terminal
// back and end the process by the same signal.
void InstallHandlers();
void RemoveHandlers();

// Raw mode and the setup sequence, or the saved modes and the reset
// sequence; the state's flag tells the handlers which one holds.
void Enter();
void Leave();
bool Active();

// The program's end has begun, after `signal` (a noted one, or a lost
// terminal's SIGHUP): from now on an alarm ends the process by that signal,
// the terminal handed back, unless it ended by itself first. Once only.
void BeginEnding(int signal);
// The signal whose end has begun; 0 before.
int EndRequested();
// Hands the terminal back when it is still held, without waiting on it,
// and ends the process by `signal` as its default action does, whatever
// was done with the signal before.
[[noreturn]] void EndBy(int signal);

}  // namespace terminal_signals
