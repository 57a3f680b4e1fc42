// A tmux server of its own (a unique -L socket) with one 80 x 25 window
// running a shell in a UTF-8 locale, for driving the real program in a real
// terminal: keys and raw bytes in, the pane's text out, polled with a deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class TTmuxSession {
public:
  // Starts the server and a session whose shell runs in directory.
  TTmuxSession(const std::string& directory, int columns = 80, int rows = 25);
  // Kills the server and with it everything still running in it.
  ~TTmuxSession();
  TTmuxSession(const TTmuxSession&) = delete;
  TTmuxSession& operator=(const TTmuxSession&) = delete;

  static bool Available();
  bool Started() const { return Ok; }

  // tmux key names ("Enter", "F10", "M-g", ...), each one key.
  void Keys(const std::vector<std::string>& keys);
  // Text typed as it is, then Enter.
  void Type(const std::string& line);
  // Bytes written to the pane as they are (an escape sequence, say).
  void Bytes(const std::string& bytes);

  // The pane's visible text, one line per row.
  std::string Capture();
  std::vector<std::string> CaptureLines();
  // A tmux format value of the pane, such as "#{mouse_sgr_flag}".
  std::string Format(const std::string& format);
  void ResizeWindow(int columns, int rows);

  // Polls the pane until the test holds or the deadline passes; true when
  // it held.
  bool WaitFor(const std::function<bool(const std::string& screen)>& test,
               std::chrono::milliseconds deadline = std::chrono::seconds(10));
  bool WaitForText(const std::string& text,
                   std::chrono::milliseconds deadline = std::chrono::seconds(10));

  // The pid of the shell in the pane, and of the program it runs in the
  // foreground (0 when none).
  pid_t ShellPid();
  pid_t ChildOfShell();

  // The output of a tmux command on this server.
  std::string Tmux(const std::vector<std::string>& arguments, int* status = nullptr);

private:
  std::string Socket;
  bool Ok = false;
};
