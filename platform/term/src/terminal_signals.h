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
// SIGTERM, SIGHUP, SIGINT, SIGQUIT and the crash signals hand it back and
// end the process by the same signal.
void InstallHandlers();
void RemoveHandlers();

// Raw mode and the setup sequence, or the saved modes and the reset
// sequence; the state's flag tells the handlers which one holds.
void Enter();
void Leave();
bool Active();

}  // namespace terminal_signals
