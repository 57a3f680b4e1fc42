#include "test_support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_support/files.h"

namespace fs = std::filesystem;

namespace {

// Runs in the child between fork and exec: only plain system calls.
[[noreturn]] void ExecChild(const std::vector<char*>& argv, const fs::path& directory,
                            int outFd, int errFd) {
  const int nullFd = open("/dev/null", O_RDONLY);
  if (nullFd < 0 || dup2(nullFd, 0) < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0 ||
      chdir(directory.c_str()) != 0) {
    // A failed setup or exec shows up as exit status 127.
    _exit(127);
  }
  execv(argv[0], argv.data());
  _exit(127);
}

// The program's name and the arguments, as execv takes them; `words` keeps
// the strings they point into.
std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

TProcessResult RunProcess(const fs::path& program, const std::vector<std::string>& arguments,
                          const fs::path& directory, const std::string& stdoutPath) {
  TTempDir capture;
  const fs::path outPath = stdoutPath.empty() ? capture.Path() / "stdout" : fs::path(stdoutPath);
  const fs::path errPath = capture.Path() / "stderr";
  const int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  const std::vector<char*> argv = ArgumentVector(words);

  TProcessResult result;
  const pid_t child = fork();
  if (child == 0) ExecChild(argv, directory, outFd, errFd);
  close(outFd);
  close(errFd);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.ExitStatus = WEXITSTATUS(status);
  }
  if (stdoutPath.empty()) result.Out = ReadWholeFile(outPath);
  result.Err = ReadWholeFile(errPath);
  return result;
}

pid_t StartProcess(const fs::path& program, const std::vector<std::string>& arguments,
                   const fs::path& directory) {
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  const std::vector<char*> argv = ArgumentVector(words);
  const int nullFd = open("/dev/null", O_WRONLY);
  const pid_t child = fork();
  if (child == 0) ExecChild(argv, directory, nullFd, nullFd);
  close(nullFd);
  return child;
}
