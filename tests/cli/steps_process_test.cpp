// vorna --steps run as the real program: the lines of each algorithm in
// either language and as JSON, checked against golden files, and what a
// refused run, a file that cannot be read and a bad command line give.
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

using TArguments = std::vector<std::string>;

class BatchSteps : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* example : {"weighted.grf", "dag.grf", "circle.grf", "tree.grf"}) {
      fs::copy_file(ExamplePath(example), Dir.Path() / example);
    }
    // Stuck back at A after the first triangle, the Euler walk backs up to C.
    Write("bowtie.grf", {.Nodes = 5, .Edges = "AB BC CA CD DE EC"});
    Write("negative.grf", {.Nodes = 3, .Edges = "AB2 BC-1", .EdgeWeights = true});
    Write("one.grf", {.Nodes = 1});
    Write("cut.grf", {.Nodes = 3, .Directed = true, .Edges = "AB"});
  }
  void Write(const std::string& name, const TLetterGraph& sketch) {
    ASSERT_TRUE(WriteGraphFile(*MakeLetterGraph(sketch), Dir.File(name)));
  }
  TProcessResult Run(const TArguments& arguments, const std::string& stdoutPath = "") {
    return RunProcess(VORNA_PATH, arguments, Dir.Path(), stdoutPath);
  }
  // Each command after a "$ vorna ..." line, then what it wrote; every one
  // must succeed.
  std::string Transcript(const std::vector<TArguments>& commands) {
    std::string text;
    for (const TArguments& command : commands) {
      std::string line = "$ vorna";
      for (const std::string& argument : command) line += " " + argument;
      const TProcessResult run = Run(command);
      EXPECT_EQ(run.ExitStatus, 0) << line << "\n" << run.Err;
      EXPECT_EQ(run.Err, "") << line;
      text += line + "\n" + run.Out;
    }
    return text;
  }
  TTempDir Dir;
};

std::string Golden(const std::string& name) {
  return ReadWholeFile(fs::path(VORNA_SOURCE_DIR) / "tests/cli/golden" / name);
}

// Every algorithm once, from a node other than A where it takes one, and
// two graph files at once for the Euler walk and the flow.
std::vector<TArguments> EveryAlgorithm(const TArguments& setting) {
  std::vector<TArguments> commands = {
      {"--steps=dijkstra", "--from=c", "weighted.grf"},
      {"--steps=prim", "--from=G", "weighted.grf"},
      {"--steps=bfs", "--from=b", "weighted.grf"},
      {"--steps=dfs", "weighted.grf"},
      {"--steps=topological", "dag.grf"},
      {"--steps=euler", "bowtie.grf", "circle.grf"},
      {"--steps=flow", "weighted.grf", "dag.grf"},
      {"--steps=flow", "--from=e", "--to=a", "dag.grf"},
  };
  for (TArguments& command : commands)
    command.insert(command.begin() + 1, setting.begin(), setting.end());
  return commands;
}

TEST_F(BatchSteps, EnglishLinesMatchTheCheckedGolden) {
  EXPECT_EQ(Transcript(EveryAlgorithm({})), Golden("steps_en.txt"));
}

TEST_F(BatchSteps, HungarianLinesMatchTheCheckedGolden) {
  EXPECT_EQ(Transcript(EveryAlgorithm({"--lang=hu"})), Golden("steps_hu.txt"));
}

TEST_F(BatchSteps, JsonLinesMatchTheCheckedGolden) {
  EXPECT_EQ(Transcript(EveryAlgorithm({"--format=json"})), Golden("steps.jsonl"));
}

TEST_F(BatchSteps, OutputNamesTheFileTheLinesGoTo) {
  const TProcessResult run = Run({"--steps=bfs", "--output=bfs.txt", "tree.grf"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "bfs.txt"), Run({"--steps=bfs", "tree.grf"}).Out);
  EXPECT_TRUE(ReadWholeFile(Dir.Path() / "bfs.txt").starts_with("Step 1 of 8: A visited"));
}

struct TOutcomeCase {
  const char* Name;
  TArguments Arguments;
  int ExitStatus;
  const char* Out;
  const char* Err;
};

class StepOutcomes : public BatchSteps, public testing::WithParamInterface<TOutcomeCase> {};

TEST_P(StepOutcomes, WriteTheLinesOrTheReasonAndExitWithTheirStatus) {
  const TOutcomeCase& c = GetParam();
  const TProcessResult run = Run(c.Arguments);
  EXPECT_EQ(run.ExitStatus, c.ExitStatus);
  EXPECT_EQ(run.Out, c.Out);
  EXPECT_EQ(run.Err, c.Err);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepOutcomes,
    testing::Values(
        TOutcomeCase{"NegativeWeight", {"--steps=dijkstra", "negative.grf"}, 1, "",
                     "vorna: negative.grf: Dijkstra cannot take the negative weight of the edge "
                     "BC\n"},
        TOutcomeCase{"NegativeWeightInHungarian",
                     {"--steps=dijkstra", "--lang=hu", "negative.grf"}, 1, "",
                     "vorna: negative.grf: Dijkstra algoritmusa nem kezel negatív élsúlyt, BC "
                     "súlya pedig negatív\n"},
        TOutcomeCase{"NegativeWeightAsJson",
                     {"--steps=dijkstra", "--format=json", "negative.grf"}, 1,
                     R"({"file":"negative.grf","refused":"negative_weight","edge":"BC"})"
                     "\n",
                     "vorna: negative.grf: Dijkstra cannot take the negative weight of the edge "
                     "BC\n"},
        TOutcomeCase{"NegativeCapacity", {"--steps=flow", "negative.grf"}, 1, "",
                     "vorna: negative.grf: the maximum flow cannot take the negative capacity of "
                     "the edge BC\n"},
        // Prim takes negative weights: -1 comes before 2.
        TOutcomeCase{"PrimTakesNegativeWeights", {"--steps=prim", "--from=c", "negative.grf"}, 0,
                     "Step 1 of 3: C starts the tree\n"
                     "Step 2 of 3: B added by edge CB of weight -1, tree weight -1\n"
                     "Step 3 of 3: A added by edge BA of weight 2, tree weight 1\n", ""},
        TOutcomeCase{"PrimOfADirectedGraph", {"--steps=prim", "dag.grf"}, 1, "",
                     "vorna: dag.grf: Prim's algorithm needs an undirected graph\n"},
        TOutcomeCase{"TopologicalCycle", {"--steps=topological", "circle.grf"}, 1, "",
                     "vorna: circle.grf: there is no topological order: ABCA is a directed cycle\n"},
        TOutcomeCase{"NoEulerWalk", {"--steps=euler", "weighted.grf"}, 1, "",
                     "vorna: weighted.grf: there is no Euler walk: more than two nodes have odd "
                     "degree: A B E F\n"},
        TOutcomeCase{"NodeTheGraphLacks", {"--steps=bfs", "--from=z", "tree.grf"}, 1, "",
                     "vorna: tree.grf: there is no node Z (its nodes are A to H)\n"},
        TOutcomeCase{"FlowOfTheOnlyNode", {"--steps=flow", "one.grf"}, 1, "",
                     "vorna: one.grf: the flow's source and sink are the same node A\n"},
        TOutcomeCase{"FlowThatFindsNoPath", {"--steps=flow", "cut.grf"}, 0,
                     "No steps: the flow from A to C is 0\n", ""},
        TOutcomeCase{"FlowThatFindsNoPathAsJson", {"--steps=flow", "--format=json", "cut.grf"}, 0,
                     "", ""},
        // The refused file is named; the next one is still done.
        TOutcomeCase{"RefusedAmongOthers", {"--steps=topological", "circle.grf", "cut.grf"}, 1,
                     "cut.grf: Step 1 of 3: A taken, now ready: B\n"
                     "cut.grf: Step 2 of 3: B taken, no node becomes ready\n"
                     "cut.grf: Step 3 of 3: C taken, no node becomes ready\n",
                     "vorna: circle.grf: there is no topological order: ABCA is a directed cycle\n"},
        TOutcomeCase{"FileThatCannotBeRead", {"--steps=dfs", "none.grf", "one.grf"}, 1,
                     "one.grf: Step 1 of 1: A visited, the start, at depth 0\n",
                     "vorna: none.grf: Error reading file. (No such file or directory)\n"},
        TOutcomeCase{"OutputOnAFullDevice", {"--steps=dfs", "--output=/dev/full", "one.grf"}, 1,
                     "",
                     "vorna: /dev/full: Error writing file. (No space left on device)\n"},
        TOutcomeCase{"UnknownAlgorithm", {"--steps=astar", "tree.grf"}, 2, "",
                     "vorna: unknown algorithm 'astar' (dijkstra, prim, bfs, dfs, topological, "
                     "euler or flow); try 'vorna --help'\n"},
        TOutcomeCase{"StartOfAnAlgorithmWithoutOne", {"--steps=euler", "--from=b", "tree.grf"}, 2,
                     "", "vorna: --steps=euler takes no --from; try 'vorna --help'\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

}  // namespace
