// vorna --compare run as the real program: its answer and its exit status,
// 0 for the same graph, 1 for different ones and 2 for trouble, as cmp's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/letter_graph.h"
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
  void Write(const std::string& name, const TLetterGraph& sketch) {
    ASSERT_TRUE(WriteGraphFile(*MakeLetterGraph(sketch), Dir.File(name)));
  }
  TTempDir Dir;
};

// The triangle A B C with the tail C-D, and the same graph under the
// letters D C B A; changing one weight, or moving the tail, makes another.
class ComparedGraphs : public BatchCompare {
 protected:
  void SetUp() override {
    Write("p.grf", {.Nodes = 4, .Edges = "AB3 BC4 CA5 CD1", .EdgeWeights = true});
    Write("q.grf", {.Nodes = 4, .Edges = "DC3 CB4 BD5 BA1", .EdgeWeights = true});
    Write("weights.grf", {.Nodes = 4, .Edges = "DC3 CB4 BD5 BA2", .EdgeWeights = true});
    Write("moved.grf", {.Nodes = 4, .Edges = "AB3 BC4 CA5 DA1", .EdgeWeights = true});
    Write("shape.grf", {.Nodes = 4, .Edges = "AB3 BC4 CD5 DA1", .EdgeWeights = true});
    Write("directed.grf",
          {.Nodes = 4, .Directed = true, .Edges = "AB3 BC4 CA5 CD1", .EdgeWeights = true});
    Write("five.grf", {.Nodes = 5, .Edges = "AB3 BC4 CA5 CD1", .EdgeWeights = true});
    Write("plain.grf", {.Nodes = 4, .Edges = "AB BC CA CD"});
  }
};

struct TAnswerCase {
  const char* Second;
  int ExitStatus;
  const char* Out;
};

TEST_F(ComparedGraphs, AnswerWithTheMappingOrTheFirstDifference) {
  const TAnswerCase cases[] = {
      {"q.grf", 0, "p.grf and q.grf are the same up to node letters: A->D B->C C->B D->A\n"},
      {"p.grf", 0, "p.grf and p.grf are the same up to node letters: A->A B->B C->C D->D\n"},
      {"weights.grf", 1, "p.grf and weights.grf differ: their edge weights differ\n"},
      {"plain.grf", 1, "p.grf and plain.grf differ: their edge weights differ\n"},
      {"moved.grf", 1,
       "p.grf and moved.grf differ: no renaming of the nodes turns the edges of one into those "
       "of the other\n"},
      {"shape.grf", 1,
       "p.grf and shape.grf differ: no renaming of the nodes turns the edges of one into those "
       "of the other\n"},
      {"directed.grf", 1, "p.grf and directed.grf differ: p.grf is undirected, directed.grf "
                          "directed\n"},
      {"five.grf", 1, "p.grf and five.grf differ: p.grf has 4 nodes, five.grf 5\n"},
  };
  for (const TAnswerCase& c : cases) {
    const TProcessResult run = Compare({"p.grf", c.Second});
    EXPECT_EQ(run.ExitStatus, c.ExitStatus) << c.Second;
    EXPECT_EQ(run.Out, c.Out);
    EXPECT_EQ(run.Err, "");
  }
}

TEST_F(ComparedGraphs, AnswerAsOneJsonObject) {
  const TProcessResult same = Compare({"--format=json", "q.grf", "p.grf"});
  EXPECT_EQ(same.ExitStatus, 0);
  EXPECT_EQ(same.Out,
            "{\"first\":\"q.grf\",\"second\":\"p.grf\",\"isomorphic\":true,\"verdict\":\"same\","
            "\"mapping\":{\"A\":\"D\",\"B\":\"C\",\"C\":\"B\",\"D\":\"A\"}}\n");
  const TProcessResult differ = Compare({"p.grf", "five.grf", "--format", "json"});
  EXPECT_EQ(differ.ExitStatus, 1);
  EXPECT_EQ(differ.Out,
            "{\"first\":\"p.grf\",\"second\":\"five.grf\",\"isomorphic\":false,"
            "\"verdict\":\"node_count\",\"mapping\":null}\n");
}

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
