// Writing the report to real files, including a disk that fills up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "analysis/run_analyses.h"
#include "report/report_writer.h"
#include "report_test_support.h"
#include "test_support/files.h"

namespace {

namespace fs = std::filesystem;

const std::string EmptyGraphReport =
    "V O R N A   v1.0a\r\n\r\nGRAPH REPORT\r\n============\r\n\r\n"
    "Undirected.\r\nNumber of nodes: 0\r\n\r\n";

// Directory refers to the path that Scratch hands out, so Scratch must stay declared before it:
// members are initialised in the order of declaration.
class ReportFile : public testing::Test {
 protected:
  TTempDir Scratch;
  const fs::path& Directory = Scratch.Path();
  std::unique_ptr<TGraph> Graph = CreateGraph();
};

TEST_F(ReportFile, WritesTheReportBytes) {
  fs::path target = Directory / "net.txt";
  ASSERT_TRUE(WriteReport(*Graph, target.string(), InputAll, AnalysisAll, 0));
  EXPECT_EQ(ReadWholeFile(target), EmptyGraphReport);
}

TEST_F(ReportFile, ReplacesAnOldReport) {
  fs::path target = Directory / "net.txt";
  // Far longer than the new report, so leftover bytes of the old one would show.
  WriteWholeFile(target, std::string(5000, 'x'));
  ASSERT_TRUE(WriteReport(*Graph, target.string(), InputAll, AnalysisAll, 0));
  EXPECT_EQ(ReadWholeFile(target), EmptyGraphReport);
}

// A folder as the target, a parent folder that does not exist and an empty name must each fail.
// The last check shows that no failed call left a file in Directory or created the missing folder.
TEST_F(ReportFile, UnwritableTargetsFail) {
  EXPECT_FALSE(WriteReport(*Graph, Directory.string(), InputAll, AnalysisAll, 0));
  EXPECT_FALSE(
      WriteReport(*Graph, (Directory / "missing" / "net.txt").string(), InputAll, AnalysisAll, 0));
  EXPECT_FALSE(WriteReport(*Graph, "", InputAll, AnalysisAll, 0));
  EXPECT_TRUE(fs::is_empty(Directory));
}

TEST_F(ReportFile, FullDiskLeavesTheOldReportIntact) {
  TSmallDisk disk("size=8k");
  if (!disk.Mounted) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  const fs::path& MountPoint = disk.Dir.Path();
  fs::path target = MountPoint / "net.txt";
  const std::string oldReport = "an older report\r\n";
  WriteWholeFile(target, oldReport);
  {
    // Fill every remaining byte of the small disk.
    std::ofstream filler(MountPoint / "filler", std::ios::binary);
    const std::string block(512, 'f');
    // The flush after each block passes it to the system at once, so a full disk ends the loop
    // instead of staying hidden in the stream's buffer.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
  }
  // The filler stays on the disk, so the new report finds no room. The old bytes survive only if
  // the target is not truncated before the new ones are written in full.
  EXPECT_FALSE(WriteReport(*Graph, target.string(), InputAll, AnalysisAll, 0));
  EXPECT_EQ(ReadWholeFile(target), oldReport);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(MountPoint)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"filler", "net.txt"}));  // no temporary left
}

}  // namespace
