#include "shell/text_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "shell/text_lines.h"

extern char** environ;

namespace {

constexpr size_t SendChunk = 65536;

// Sends all bytes, or false. A spooler that ends without reading gives an
// error here, not the signal that would end the program.
bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

bool SendLines(int fd, const TTextLineCollection& lines) {
  std::string chunk;
  chunk.reserve(SendChunk + TTextLineCollection::MaxLineLength + 2);
  for (size_t i = 0; i < lines.Count(); ++i) {
    chunk += lines.At(i);
    chunk += "\r\n";
    if (chunk.size() < SendChunk) continue;
    if (!SendAll(fd, chunk)) return false;
    chunk.clear();
  }
  return SendAll(fd, chunk);
}

// The child reads the socket as its standard input, starts with no signal
// blocked and with SIGPIPE at its default, whatever the desktop set up for
// itself.
struct TSpawnSettings {
  explicit TSpawnSettings(int input) {
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&Actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_init(&Attributes);
    sigset_t none, pipe;
    sigemptyset(&none);
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    posix_spawnattr_setsigmask(&Attributes, &none);
    posix_spawnattr_setsigdefault(&Attributes, &pipe);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~TSpawnSettings() {
    posix_spawn_file_actions_destroy(&Actions);
    posix_spawnattr_destroy(&Attributes);
  }
  TSpawnSettings(const TSpawnSettings&) = delete;
  TSpawnSettings& operator=(const TSpawnSettings&) = delete;

  posix_spawn_file_actions_t Actions;
  posix_spawnattr_t Attributes;
};

bool ExitedWithSuccess(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<std::string> PrinterCommand() {
  std::vector<std::string> words;
  if (const char* printer = std::getenv("VORNA_PRINTER")) {
    std::istringstream text(printer);
    for (std::string word; text >> word;) words.push_back(word);
  }
  if (words.empty()) words.push_back("lp");
  return words;
}

bool PrintLines(const TTextLineCollection& lines) {
  std::vector<std::string> command = PrinterCommand();
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  // A socket rather than a pipe, so that sending to a spooler that has gone
  // can ask for an error instead of SIGPIPE.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  pid_t child = 0;
  int spawned;
  {
    TSpawnSettings settings(ends[1]);
    spawned = ::posix_spawnp(&child, argv[0], &settings.Actions, &settings.Attributes,
                             argv.data(), environ);
  }
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    return false;
  }
  bool sent = SendLines(ends[0], lines);
  ::close(ends[0]);
  return ExitedWithSuccess(child) && sent;
}
