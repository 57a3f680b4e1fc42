// --export and --import run as the real `vorna` program on real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/process.h"
#include "test_support/test_names.h"

namespace fs = std::filesystem;

namespace {

class Exchange : public testing::Test {
 protected:
  TProcessResult Vorna(const std::vector<std::string>& arguments) {
    return RunProcess(VORNA_PATH, arguments, Dir.Path());
  }
  TTempDir Dir;
};

struct TBesideCase {
  const char* Graph;
  const char* Format;
  const char* Written;
};

void PrintTo(const TBesideCase& c, std::ostream* os) { *os << c.Graph << " " << c.Format; }

class ExportBeside : public Exchange, public testing::WithParamInterface<TBesideCase> {};

TEST_P(ExportBeside, WritesNextToTheGraphInTheCaseOfItsName) {
  const TBesideCase& c = GetParam();
  fs::create_directory(Dir.Path() / "sub");
  fs::copy_file(ExamplePath("tree.grf"), Dir.Path() / "sub" / c.Graph);
  const TProcessResult run =
      Vorna({std::string("--export=") + c.Format, std::string("sub/") + c.Graph});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Out + run.Err, "");
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(Dir.Path() / "sub")) {
    files.push_back(entry.path().filename().string());
  }
  std::vector<std::string> expected{c.Graph, c.Written};
  std::sort(files.begin(), files.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
}

INSTANTIATE_TEST_SUITE_P(Names, ExportBeside,
                         testing::Values(TBesideCase{"net.grf", "dot", "net.dot"},
                                         TBesideCase{"NET.GRF", "graphml", "NET.GRAPHML"},
                                         TBesideCase{"net", "edges", "net.edges"},
                                         TBesideCase{"Net.Grf", "csv", "Net.CSV"}),
                         TPrintedName());

TEST_F(Exchange, ExportToStandardOutputIsTheFileItWouldWrite) {
  fs::copy_file(ExamplePath("weighted.grf"), Dir.Path() / "net.grf");
  const TProcessResult toOut = Vorna({"--export=csv", "--output=-", "net.grf"});
  ASSERT_EQ(Vorna({"--export=csv", "net.grf"}).ExitStatus, 0);
  EXPECT_EQ(toOut.ExitStatus, 0) << toOut.Err;
  EXPECT_EQ(toOut.Out, ReadWholeFile(Dir.Path() / "net.csv"));
  EXPECT_TRUE(toOut.Out.starts_with(",A,B,C,D,E,F,G\nA,,7,9,,,14,\n"));
}

TEST_F(Exchange, ExportOfAFileThatHoldsNoGraphFails) {
  WriteWholeFile(Dir.Path() / "net.grf", "not a graph");
  const TProcessResult run = Vorna({"--export=dot", "net.grf"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, "vorna: net.grf: Error reading file. (not a graph file)\n");
  EXPECT_FALSE(fs::exists(Dir.Path() / "net.dot"));
}

TEST_F(Exchange, ImportWritesTheGraphFileAndNamesTheRenamedNodes) {
  WriteWholeFile(Dir.Path() / "in.edges", "A B 3\nx A\n");
  const TProcessResult run = Vorna({"--import=edges", "--output=net.grf", "in.edges"});
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err,
            "vorna: in.edges: node 'A' is A\nvorna: in.edges: node 'B' is B\n"
            "vorna: in.edges: node 'x' is C\n");
  // Magic 1974, 3 nodes, adjacency and edge weights, then the two matrices.
  const std::string matrices =
      std::string("\x00\x00\x01\x00\x01\x00", 6) + std::string("\x01\x00\x00\x00\x00\x00", 6) +
      std::string("\x01\x00\x00\x00\x00\x00", 6) + std::string("\x00\x00\x03\x00\x00\x00", 6) +
      std::string("\x03\x00\x00\x00\x00\x00", 6) + std::string("\x00\x00\x00\x00\x00\x00", 6);
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.grf"),
            std::string("\xB6\x07\x03\x00\x0A\x00", 6) + matrices);
}

TEST_F(Exchange, RefusedImportNamesTheLineAndLeavesTheOldFile) {
  WriteWholeFile(Dir.Path() / "in.csv", ",A,B\nA,,1\nB,2,\n");
  WriteWholeFile(Dir.Path() / "net.grf", "old");
  const TProcessResult run = Vorna({"--import=csv", "--output=net.grf", "in.csv"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err,
            "vorna: in.csv:2: an undirected graph needs a symmetric matrix, but A,B differs from "
            "B,A\n");
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.grf"), "old");
}

TEST_F(Exchange, RefusalOfTheInputAsAWholeHasNoLine) {
  WriteWholeFile(Dir.Path() / "in.graphml", "<graphml/>");
  const TProcessResult run = Vorna({"--import=graphml", "--output=net.grf", "in.graphml"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, "vorna: in.graphml: no graph element\n");
  EXPECT_FALSE(fs::exists(Dir.Path() / "net.grf"));
}

TEST_F(Exchange, ImportReadsStandardInput) {
  const TProcessResult run = RunProcess(
      "/bin/sh",
      {"-c", "printf 'A B 2\\n' | \"$0\" --import=edges --directed --output=net.grf -", VORNA_PATH},
      Dir.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  const TProcessResult report =
      Vorna({"--report", "--output=-", "--analyses=none", "--input=adjacency", "net.grf"});
  EXPECT_NE(report.Out.find("Directed.\r\nNumber of nodes: 2\r\n"), std::string::npos)
      << report.Out;
}

TEST_F(Exchange, ImportNeverWritesOverItsInput) {
  WriteWholeFile(Dir.Path() / "in.edges", "A B\n");
  const TProcessResult run = Vorna({"--import=edges", "--output=in.edges", "in.edges"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err,
            "vorna: in.edges: Error writing file. (it is the graph file; choose another with "
            "--output)\n");
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "in.edges"), "A B\n");
}

TEST_F(Exchange, ImportOfAMissingFileFails) {
  const TProcessResult run = Vorna({"--import=dot", "--output=net.grf", "none.dot"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, "vorna: none.dot: Error reading file. (No such file or directory)\n");
}

}  // namespace
