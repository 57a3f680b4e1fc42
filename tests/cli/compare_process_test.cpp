// vorna --compare run as the real program: its answer and its exit status,
// 0 for the same graph, 1 for different ones and 2 for trouble, as cmp's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

class BatchCompare : public testing::Test {
 protected:
  TProcessResult Compare(const std::vector<std::string>& arguments,
                         const std::string& stdoutPath = "") {
    std::vector<std::string> all{"--compare"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProcess(VORNA_PATH, all, Dir.Path(), stdoutPath);
  }
  void CopyExample(const std::string& example, const std::string& name) {
    fs::copy_file(ExamplePath(example), Dir.Path() / name);
  }
  TTempDir Dir;
};

TEST_F(BatchCompare, AWrongNumberOfFilesIsAUsageError) {
  CopyExample("dag.grf", "a.grf");
  for (const std::vector<std::string>& files :
       {std::vector<std::string>{}, {"a.grf"}, {"a.grf", "a.grf", "a.grf"}}) {
    const TProcessResult run = Compare(files);
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("vorna: --compare takes two graph files, and ")) << run.Err;
  }
}

// Each file that cannot be read is named; nothing is answered.
TEST_F(BatchCompare, AnUnreadableFileIsTrouble) {
  CopyExample("dag.grf", "a.grf");
  WriteWholeFile(Dir.Path() / "bad.grf", "not a graph");
  const TProcessResult one = Compare({"a.grf", "missing.grf"});
  EXPECT_EQ(one.ExitStatus, 2);
  EXPECT_EQ(one.Out, "");
  EXPECT_EQ(one.Err, "vorna: missing.grf: Error reading file. (No such file or directory)\n");
  const TProcessResult both = Compare({"--format=json", "bad.grf", "missing.grf"});
  EXPECT_EQ(both.ExitStatus, 2);
  EXPECT_EQ(both.Out, "");
  EXPECT_EQ(both.Err,
            "vorna: bad.grf: Error reading file. (not a graph file)\n"
            "vorna: missing.grf: Error reading file. (No such file or directory)\n");
}

TEST_F(BatchCompare, AnAnswerThatCannotBeWrittenIsTrouble) {
  CopyExample("dag.grf", "a.grf");
  const TProcessResult run = Compare({"a.grf", "a.grf"}, "/dev/full");
  EXPECT_EQ(run.ExitStatus, 2);
  EXPECT_EQ(run.Err, "vorna: standard output: Error writing file. (No space left on device)\n");
}

}  // namespace
