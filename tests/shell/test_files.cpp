#include "test_files.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TTempDir::TTempDir() {
  std::string pattern = (fs::temp_directory_path() / "vorna-shell-XXXXXX").string();
  if (mkdtemp(pattern.data())) Root = pattern;
}

TTempDir::~TTempDir() {
  std::error_code error;
  if (!Root.empty()) fs::remove_all(Root, error);
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path ExampleGraph(const std::string& name) {
  return fs::path(VORNA_SOURCE_DIR) / "examples" / name;
}

fs::path CompiledStore() { return fs::path(VORNA_PATH).parent_path() / "VORNA.TVR"; }

// The store sits at the end of the program, followed by a 12-byte trailer:
// its length (u32, little-endian) and "VTVRTAIL".
void CopyProgramWithoutStore(const fs::path& target) {
  std::string bytes = ReadWholeFile(VORNA_PATH);
  constexpr size_t TrailerSize = 12;
  if (bytes.size() >= TrailerSize && bytes.compare(bytes.size() - 8, 8, "VTVRTAIL") == 0) {
    const auto* tail = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - TrailerSize);
    uint32_t length = tail[0] | tail[1] << 8 | tail[2] << 16 | static_cast<uint32_t>(tail[3]) << 24;
    if (length + TrailerSize <= bytes.size()) bytes.resize(bytes.size() - TrailerSize - length);
  }
  WriteWholeFile(target, bytes);
  fs::permissions(target, fs::perms::owner_all);
}

namespace {

[[noreturn]] void ExecChild(std::vector<char*>& argv, const fs::path& directory, int outFd, int errFd) {
  int nullFd = open("/dev/null", O_RDONLY);
  if (nullFd < 0 || dup2(nullFd, 0) < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0 ||
      chdir(directory.c_str()) != 0)
    _exit(127);
  execv(argv[0], argv.data());
  _exit(127);
}

}  // namespace

TProcessResult RunProcess(const fs::path& program, const std::vector<std::string>& arguments,
                          const fs::path& directory) {
  TTempDir capture;
  fs::path outPath = capture.Path() / "stdout";
  fs::path errPath = capture.Path() / "stderr";
  int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  TProcessResult result;
  pid_t child = fork();
  if (child == 0) ExecChild(argv, directory, outFd, errFd);
  close(outFd);
  close(errFd);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    result.ExitStatus = WEXITSTATUS(status);
  result.Out = ReadWholeFile(outPath);
  result.Err = ReadWholeFile(errPath);
  return result;
}
