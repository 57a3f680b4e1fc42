#include "term/input_end.h"

#include <csignal>

int TInputEnded::Signal() const { return How == TInputEnd::Terminate ? SIGTERM : SIGHUP; }

const char* InputEndName(TInputEnd how) {
  switch (how) {
    case TInputEnd::EndOfFile: return "EndOfFile";
    case TInputEnd::ReadError: return "ReadError";
    case TInputEnd::HangUp: return "HangUp";
    case TInputEnd::Terminate: return "Terminate";
  }
  return "?";
}
