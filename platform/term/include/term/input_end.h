// The end of a terminal's input for good: the terminal closed or failed, or
// the program was told to end by a hang-up or a termination signal. Reading
// input then throws TInputEnded, so that the program leaves whatever it was
// waiting in and ends from its outermost frame.
#pragma once

#include <cstdint>

enum class TInputEnd : uint8_t {
  EndOfFile,  // the terminal gave the end of its input (read() returned 0)
  ReadError,  // reading failed (EIO: the terminal is gone)
  HangUp,     // SIGHUP
  Terminate,  // SIGTERM
};

// Not a std::exception, so that no handler of ordinary failures takes it.
class TInputEnded {
 public:
  explicit TInputEnded(TInputEnd how) : How(how) {}

  TInputEnd How;
  // The signal the program's end takes after: SIGTERM for a termination,
  // SIGHUP for the rest, since a lost terminal is a hang-up.
  int Signal() const;
};

const char* InputEndName(TInputEnd how);
