// Writing the report to real files, including a disk that fills up.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/run_analyses.h"
#include "report/report_writer.h"
#include "report_test_support.h"

namespace {

namespace fs = std::filesystem;

const std::string EmptyGraphReport =
    "V O R N A   v1.0a\r\n\r\nGRAPH REPORT\r\n============\r\n\r\n"
    "Undirected.\r\nNumber of nodes: 0\r\n\r\n";

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}

class ReportFile : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vorna-report-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    Directory = pattern;
  }

  void TearDown() override {
    if (!MountPoint.empty()) ::umount(MountPoint.c_str());
    std::error_code ignored;
    fs::remove_all(Directory, ignored);
  }

  // A tmpfs of two pages at Directory/small; false when mounting is not allowed.
  bool MountSmallDisk() {
    fs::path point = Directory / "small";
    fs::create_directory(point);
    if (::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=8k") != 0) return false;
    MountPoint = point.string();
    return true;
  }

  fs::path Directory;
  std::string MountPoint;
  std::unique_ptr<TGraph> Graph = CreateGraph();
};

TEST_F(ReportFile, WritesTheReportBytes) {
  fs::path target = Directory / "net.txt";
  ASSERT_TRUE(WriteReport(*Graph, target.string(), InputAll, AnalysisAll, 0));
  EXPECT_EQ(ReadFile(target), EmptyGraphReport);
}

TEST_F(ReportFile, ReplacesAnOldReport) {
  fs::path target = Directory / "net.txt";
  WriteFile(target, std::string(5000, 'x'));
  ASSERT_TRUE(WriteReport(*Graph, target.string(), InputAll, AnalysisAll, 0));
  EXPECT_EQ(ReadFile(target), EmptyGraphReport);
}

TEST_F(ReportFile, UnwritableTargetsFail) {
  EXPECT_FALSE(WriteReport(*Graph, Directory.string(), InputAll, AnalysisAll, 0));
  EXPECT_FALSE(
      WriteReport(*Graph, (Directory / "missing" / "net.txt").string(), InputAll, AnalysisAll, 0));
  EXPECT_FALSE(WriteReport(*Graph, "", InputAll, AnalysisAll, 0));
  EXPECT_TRUE(fs::is_empty(Directory));
}

TEST_F(ReportFile, FullDiskLeavesTheOldReportIntact) {
  if (!MountSmallDisk()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  fs::path target = fs::path(MountPoint) / "net.txt";
  const std::string oldReport = "an older report\r\n";
  WriteFile(target, oldReport);
  {
    // Fill every remaining byte of the small disk.
    std::ofstream filler(fs::path(MountPoint) / "filler", std::ios::binary);
    const std::string block(512, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
  }
  EXPECT_FALSE(WriteReport(*Graph, target.string(), InputAll, AnalysisAll, 0));
  EXPECT_EQ(ReadFile(target), oldReport);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(MountPoint)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"filler", "net.txt"}));  // no temporary left
}

}  // namespace
