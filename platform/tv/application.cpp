/*
 * Adds window arranging and a shell to what TProgram does with events. HandleEvent lets TProgram
 * go first and acts only on a command that is still left. The shell borrows the terminal, so it
 * runs between Suspend and Resume, and Resume follows even when the shell can't be started.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "tv/desktop.h"
#include "tv/globals.h"
#include "tv/program.h"

extern char** environ;

TApplication::TApplication(TTerminal& terminal, TEventSource::TClock clock)
    : TProgram(terminal, std::move(clock)) {}

void TApplication::HandleEvent(TEvent& event) {
  TProgram::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmTile: Tile(); break;
    case cmCascade: Cascade(); break;
    case cmDosShell: DosShell(); break;
    // Returning here skips ClearEvent, so a command not handled here stays in the event for the
    // caller.
    default: return;
  }
  ClearEvent(event);
}

TRect TApplication::GetTileRect() { return DeskTop ? DeskTop->GetExtent() : TRect(); }

void TApplication::Tile() {
  if (DeskTop) DeskTop->Tile(GetTileRect());
}

void TApplication::Cascade() {
  if (DeskTop) DeskTop->Cascade(GetTileRect());
}

void TApplication::WriteShellMsg() {
  std::fputs("Type EXIT to return...\r\n", stdout);
  std::fflush(stdout);
}

namespace {
const char* CommandInterpreter() {
  if (const char* comspec = std::getenv("COMSPEC"); comspec && *comspec) return comspec;
  if (const char* shell = std::getenv("SHELL"); shell && *shell) return shell;
  return "/bin/sh";
}
}  // namespace

void TApplication::DosShell() {
  Suspend();
  WriteShellMsg();
  const char* shell = CommandInterpreter();
  char* argv[] = {const_cast<char*>(shell), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, shell, nullptr, nullptr, argv, environ) == 0) {
    int status = 0;
    // A signal can interrupt the wait; without the retry the terminal would be taken back while
    // the shell still runs.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  Resume();
}
