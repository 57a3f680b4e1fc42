#include "test_support/tmux_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Runs a program without a shell and returns what it wrote to standard
// output. The output goes through a file, not a pipe: the tmux server that
// the first command starts keeps the descriptors it inherited.
std::string RunCapture(const std::vector<std::string>& words, int* status) {
  char path[] = "/tmp/vorna-tmux-out-XXXXXX";
  int outFd = mkstemp(path);
  if (outFd < 0) return {};
  // execvp takes writable char pointers, so argv points into this copy, which must not change or
  // go away before the child has started the program.
  std::vector<std::string> copy = words;
  std::vector<char*> argv;
  for (std::string& word : copy) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    int nullFd = open("/dev/null", O_RDWR);
    dup2(nullFd, 0);
    dup2(outFd, 1);
    dup2(nullFd, 2);
    execvp(argv[0], argv.data());
    // _exit keeps the child from running the test process's exit handlers and flushing its
    // buffered output a second time. A missing tmux thus gives status 127, and Available returns
    // false.
    _exit(127);
  }
  // Stays -1 when fork fails, which does not count as a normal exit, so the caller gets status -1.
  int result = -1;
  if (child > 0) waitpid(child, &result, 0);
  if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  std::string out;
  char buffer[4096];
  ssize_t n = 0;
  // The child wrote through a duplicate of this descriptor and so moved the shared file offset;
  // without the rewind the read would start at the end.
  lseek(outFd, 0, SEEK_SET);
  while ((n = read(outFd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(outFd);
  unlink(path);
  return out;
}

// Unique across the test processes ctest runs at once and across the
// sessions of one process.
std::string UniqueSocket() {
  static std::atomic<int> counter{0};
  return "vorna-tmux-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// env's command line for the shell: the variables removed, the prompt a
// plain "$ ", the locale UTF-8, and the program's state (graphs kept when
// the server's end hangs it up) in the scratch directory, not the user's.
std::vector<std::string> ShellCommand(const std::vector<std::string>& unsetVariables,
                                      const std::filesystem::path& scratch) {
  std::vector<std::string> command = {"env"};
  for (const std::string& name : unsetVariables) {
    command.push_back("-u");
    command.push_back(name);
  }
  command.insert(command.end(), {"PS1=$ ", "LC_ALL=C.UTF-8",
                                 "XDG_STATE_HOME=" + (scratch / "state").string(), "/bin/sh"});
  return command;
}

}  // namespace

bool TTmuxSession::Available() {
  int status = -1;
  RunCapture({"tmux", "-V"}, &status);
  return status == 0;
}

TTmuxSession::TTmuxSession(const std::vector<std::string>& unsetVariables)
    : Socket(UniqueSocket()) {
  std::vector<std::string> arguments = {"-f", "/dev/null", "new-session", "-d", "-x", "80",
                                        "-y", "25", "-c", Dir().string()};
  const std::vector<std::string> shell = ShellCommand(unsetVariables, Dir());
  arguments.insert(arguments.end(), shell.begin(), shell.end());
  int status = -1;
  Tmux(arguments, &status);
  Ok = !Dir().empty() && status == 0;
  if (!Ok) return;
  Tmux({"set-option", "-g", "escape-time", "0"});
  SocketPath = Format("#{socket_path}");
}

void TTmuxSession::KillServer() { Tmux({"kill-server"}); }

TTmuxSession::~TTmuxSession() {
  KillServer();
  // tmux leaves its socket file behind when killed.
  std::error_code ignored;
  if (!SocketPath.empty()) std::filesystem::remove(SocketPath, ignored);
}

std::string TTmuxSession::Tmux(const std::vector<std::string>& arguments, int* status) {
  std::vector<std::string> words = {"tmux", "-L", Socket};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunCapture(words, status);
}

void TTmuxSession::Keys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Tmux(arguments);
}

// With -l the text is not looked up as key names: "Enter" is typed as five letters here, but is
// the Enter key in Keys.
void TTmuxSession::Type(const std::string& text) { Tmux({"send-keys", "-l", text}); }

void TTmuxSession::TypeLine(const std::string& line) {
  Type(line);
  Keys({"Enter"});
}

void TTmuxSession::Bytes(const std::string& bytes) {
  std::vector<std::string> arguments = {"send-keys", "-H"};
  char hex[3];
  // The unsigned type matters: a negative char would be widened to a long hex number and cut to
  // "ff". Byte 0x1B becomes "1b".
  for (unsigned char c : bytes) {
    std::snprintf(hex, sizeof hex, "%02x", c);
    arguments.push_back(hex);
  }
  Tmux(arguments);
}

void TTmuxSession::PasteBuffer(const std::string& text) {
  Tmux({"set-buffer", "-b", "clip", text});
  // -p: bracketed, when the program in the pane turned bracketed paste on.
  Tmux({"paste-buffer", "-p", "-b", "clip"});
}

void TTmuxSession::ResizeWindow(int columns, int rows) {
  Tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::string TTmuxSession::Capture() { return Tmux({"capture-pane", "-p"}); }

std::vector<std::string> TTmuxSession::CaptureLines() {
  std::vector<std::string> lines;
  std::istringstream in(Capture());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string TTmuxSession::CaptureEscaped() { return Tmux({"capture-pane", "-p", "-e"}); }

std::string TTmuxSession::Format(const std::string& format) {
  return Trimmed(Tmux({"display-message", "-p", format}));
}

bool TTmuxSession::WaitFor(const std::string& text) {
  return WaitUntil("showed \"" + text + "\"", [&](const std::string& screen) {
    return screen.find(text) != std::string::npos;
  });
}

bool TTmuxSession::WaitGone(const std::string& text) {
  return WaitUntil("stopped showing \"" + text + "\"", [&](const std::string& screen) {
    return screen.find(text) == std::string::npos;
  });
}

// Tests the screen before looking at the clock, so even a late call gets one look. A timeout
// records a failure but does not stop the test; the caller has to act on the false result.
bool TTmuxSession::WaitUntil(const std::string& what,
                             const std::function<bool(const std::string&)>& test) {
  const auto end = std::chrono::steady_clock::now() + Deadline;
  for (;;) {
    const std::string screen = Capture();
    if (test(screen)) return true;
    if (std::chrono::steady_clock::now() > end) {
      ADD_FAILURE() << "the screen never " << what << ":\n" << screen;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

pid_t TTmuxSession::ShellPid() {
  const std::string pid = Format("#{pane_pid}");
  return pid.empty() ? 0 : static_cast<pid_t>(std::stol(pid));
}

pid_t TTmuxSession::ChildOfShell() {
  pid_t shell = ShellPid();
  // Linux lists the children of a thread here, and a process's main thread has the process's own
  // id. If the file is missing or empty, the result is 0; with several children it is the first
  // one listed.
  std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) +
                         "/children");
  pid_t child = 0;
  children >> child;
  return child;
}

std::string SgrMouse(int button, int x, int y, bool press) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x + 1) + ";" + std::to_string(y + 1) +
         (press ? "M" : "m");
}
