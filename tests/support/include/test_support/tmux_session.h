// A tmux server of its own (a unique -L socket, so tests may run in
// parallel) with one 80 x 25 window running a shell in a scratch directory
// and a UTF-8 locale, for driving a real program in a real terminal: keys
// and raw bytes in, the pane's screen out, polled with a deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "test_support/files.h"

class TTmuxSession {
 public:
  // Starts the server and its shell, with the named variables removed from
  // the shell's environment. The shell runs in LC_ALL=C.UTF-8, so that what
  // a test expects of the screen does not depend on the locale the tests are
  // started in; a test names another locale on the command line it types.
  explicit TTmuxSession(const std::vector<std::string>& unsetVariables = {});
  // Kills the server and with it everything still running in it.
  ~TTmuxSession();
  TTmuxSession(const TTmuxSession&) = delete;
  TTmuxSession& operator=(const TTmuxSession&) = delete;

  static bool Available();
  // Kills the server now, as its end hangs up what runs in it; the session
  // is of no more use.
  void KillServer();
  bool Started() const { return Ok; }
  // The shell's working directory, removed when the session goes. The
  // shell's XDG_STATE_HOME is its folder "state".
  const std::filesystem::path& Dir() const { return Scratch.Path(); }

  // tmux key names ("Enter", "F10", "M-g", ...), each one key.
  void Keys(const std::vector<std::string>& keys);
  // Text typed as it is, without a key name meaning anything.
  void Type(const std::string& text);
  // A command line: the text typed as it is, then Enter.
  void TypeLine(const std::string& line);
  // Bytes written to the pane as they are (an escape sequence, say).
  void Bytes(const std::string& bytes);
  // Pastes text as tmux does, in brackets where the program asked for them.
  void PasteBuffer(const std::string& text);
  void ResizeWindow(int columns, int rows);

  // The pane's visible text, one line per row.
  std::string Capture();
  std::vector<std::string> CaptureLines();
  // The same with the escape sequences that set attributes and character
  // sets (SGR, SO and SI).
  std::string CaptureEscaped();
  // A tmux format value of the pane, such as "#{mouse_sgr_flag}".
  std::string Format(const std::string& format);

  // Poll the pane until the screen shows text, no longer shows it, or holds
  // the test; true when it did. When the deadline passes first, the test
  // fails with what the screen showed.
  bool WaitFor(const std::string& text);
  bool WaitGone(const std::string& text);
  bool WaitUntil(const std::string& what,
                 const std::function<bool(const std::string& screen)>& test);

  // The pid of the shell in the pane, and of the program it runs in the
  // foreground (0 when none).
  pid_t ShellPid();
  pid_t ChildOfShell();

 private:
  // The output of a tmux command on this server.
  std::string Tmux(const std::vector<std::string>& arguments, int* status = nullptr);

  // Long enough for a sanitised build on a busy machine; a passing test
  // never waits for it.
  static constexpr std::chrono::seconds Deadline{15};

  TTempDir Scratch;
  std::string Socket;
  std::string SocketPath;  // the socket file, removed with the server
  bool Ok = false;
};

// An SGR mouse report as a terminal sends it, of a button (0 left, 1
// middle, 2 right; 32 added for motion with it held, 35 motion without a
// button) at a 0-based cell: "M" for a press or motion, "m" for a release.
std::string SgrMouse(int button, int x, int y, bool press);
