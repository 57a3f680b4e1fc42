// The program is only ever built whole: a source tree that lacks one of its
// folders stops at configuration, naming the folder, instead of quietly
// building a program without that part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support/files.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

// The sources, without the builds and the repository, into `to`.
void CopySources(const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(VORNA_SOURCE_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name == "build" || name == ".git") continue;
    fs::copy(entry.path(), to / name, fs::copy_options::recursive);
  }
}

// CMake wraps its messages at blanks: the text with every run of blanks and
// line ends as one blank.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char ch : text) {
    const bool blank = ch == ' ' || ch == '\n';
    if (blank && (line.empty() || line.back() == ' ')) continue;
    line.push_back(blank ? ' ' : ch);
  }
  return line;
}

class SourceTree : public testing::TestWithParam<const char*> {};

TEST_P(SourceTree, AMissingFolderStopsTheConfigurationByName) {
  const TTempDir scratch;
  const fs::path sources = scratch.Path() / "sources";
  fs::create_directory(sources);
  CopySources(sources);
  ASSERT_TRUE(fs::remove_all(sources / GetParam()) > 0);

  const TProcessResult run = RunProcess(
      CMAKE_COMMAND, {"-S", sources.string(), "-B", (scratch.Path() / "build").string(), "-G", "Ninja"},
      scratch.Path());
  EXPECT_NE(run.ExitStatus, 0) << run.Out;
  EXPECT_NE(OneLine(run.Err).find(std::string(GetParam()) + "/CMakeLists.txt is missing"),
            std::string::npos)
      << run.Err;
}

// A library the desktop needs, a build-time tool and a test folder.
INSTANTIATE_TEST_SUITE_P(Folders, SourceTree,
                         testing::Values("src/display", "tools/helpcomp", "tests/present"),
                         [](const auto& row) {
                           std::string name = row.param;
                           for (char& ch : name)
                             if (ch == '/') ch = '_';
                           return name;
                         });

}  // namespace
