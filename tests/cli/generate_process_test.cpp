// --generate run as the real `vorna` program, its files read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "graph/graph_families.h"
#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

class Generate : public testing::Test {
 protected:
  TProcessResult Vorna(const std::vector<std::string>& arguments) {
    return RunProcess(VORNA_PATH, arguments, Dir.Path());
  }
  TTempDir Dir;
};

TEST_F(Generate, WritesAGraphFileThatReadsBack) {
  const TProcessResult run =
      Vorna({"--generate=petersen", "--weights=1..20,3", "--output=petersen.grf"});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Out + run.Err, "");
  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, Dir.File("petersen.grf")));
  EXPECT_EQ(graph->NodeCount, 10);
  EXPECT_EQ(graph->Directed, 0);
  ASSERT_TRUE(graph->EdgeWeights && graph->NodeX && graph->NodeY);
  int edges = 0;
  for (int i = 1; i <= 10; ++i) {
    EXPECT_TRUE(InDrawingArea(NodePosition(*graph, i))) << i;
    for (int j = i + 1; j <= 10; ++j) {
      if (!HasGraphEdge(*graph, i, j)) continue;
      ++edges;
      EXPECT_GE(graph->EdgeWeights->At(i, j), 1);
      EXPECT_LE(graph->EdgeWeights->At(i, j), 20);
    }
  }
  EXPECT_EQ(edges, 15);
}

TEST_F(Generate, ADirectedRandomGraphHasItsArcs) {
  const TProcessResult run = Vorna({"--generate=random:6,25,2", "--directed", "--output=r.grf"});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, Dir.File("r.grf")));
  EXPECT_EQ(graph->Directed, 1);
  EXPECT_EQ(graph->EdgeWeights, nullptr);
  int arcs = 0;
  for (int i = 1; i <= 6; ++i) {
    for (int j = 1; j <= 6; ++j) arcs += HasGraphEdge(*graph, i, j);
  }
  EXPECT_EQ(arcs, 25);
}

TEST_F(Generate, TheSameSeedWritesTheSameBytesAndStandardOutputToo) {
  ASSERT_EQ(Vorna({"--generate=tree:20,5", "--output=a.grf"}).ExitStatus, 0);
  ASSERT_EQ(Vorna({"--generate=tree:20,5", "--output=b.grf"}).ExitStatus, 0);
  ASSERT_EQ(Vorna({"--generate=tree:20,6", "--output=c.grf"}).ExitStatus, 0);
  const TProcessResult piped = Vorna({"--generate=tree:20,5", "--output=-"});
  ASSERT_EQ(piped.ExitStatus, 0) << piped.Err;
  const std::string bytes = ReadWholeFile(Dir.Path() / "a.grf");
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "b.grf"), bytes);
  EXPECT_NE(ReadWholeFile(Dir.Path() / "c.grf"), bytes);
  EXPECT_EQ(piped.Out, bytes);
}

TEST_F(Generate, ARefusedDescriptionIsAUsageErrorAndWritesNothing) {
  WriteWholeFile(Dir.Path() / "old.grf", "kept");
  const TProcessResult run = Vorna({"--generate=cycle:2", "--output=old.grf"});
  EXPECT_EQ(run.ExitStatus, 2);
  EXPECT_EQ(run.Err,
            "vorna: cannot generate 'cycle:2': cycle needs at least 3 nodes; try 'vorna --help'\n");
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "old.grf"), "kept");
}

TEST_F(Generate, AnUnwritableOutputFailsWithStatusOne) {
  const TProcessResult run = Vorna({"--generate=cycle:5", "--output=missing/net.grf"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err.rfind("vorna: missing/net.grf: Error writing file. (", 0), 0u) << run.Err;
  EXPECT_FALSE(fs::exists(Dir.Path() / "missing"));
}

TEST_F(Generate, HelpNamesTheFamilies) {
  const TProcessResult run = Vorna({"--help"});
  ASSERT_EQ(run.ExitStatus, 0);
  for (const char* text : {"--generate=FAMILY", "--weights=LOW..HIGH[,SEED]", "bipartite:A,B",
                           "random:N,M[,SEED]", "tree:N[,SEED]", "petersen"}) {
    EXPECT_NE(run.Out.find(text), std::string::npos) << text;
  }
}

TEST(GenerateDocuments, TheManualAndTheReadmeDescribeIt) {
  const std::string manual = ReadWholeFile(fs::path(VORNA_SOURCE_DIR) / "app" / "vorna.1");
  const std::string readme = ReadWholeFile(fs::path(VORNA_SOURCE_DIR) / "README.md");
  for (const char* text : {".BI \\-\\-generate= FAMILY", ".BI \\-\\-weights= LOW .. HIGH\\c",
                           "vorna \\-\\-generate=petersen \\-\\-output=petersen.grf"}) {
    EXPECT_NE(manual.find(text), std::string::npos) << text;
  }
  for (const char* text :
       {"vorna --generate=FAMILY [--directed] [--weights=LOW..HIGH[,SEED]] --output=FILE.GRF",
        "`bipartite:A,B` (complete), `grid:R,C`, `petersen`, `tree:N[,SEED]`",
        "vorna --generate=grid:4,5 --weights=1..9 --output=grid.grf"}) {
    EXPECT_NE(readme.find(text), std::string::npos) << text;
  }
}

}  // namespace
