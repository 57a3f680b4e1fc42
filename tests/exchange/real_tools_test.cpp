// The exported files read by the real tools they are meant for, and files the
// real tools wrote imported: Graphviz's dot, NetworkX, igraph, Python's csv
// module.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange_graphs.h"
#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/process.h"
#include "test_support/test_names.h"

namespace fs = std::filesystem;

namespace {

// Runs the vorna program and the outside tools as child processes that hand files to each other in
// a temporary directory. Exports go to dot or to a Python script, which must accept them and
// report the expected content; files that the tools wrote go through an import and are read back
// as graph records. The fixture RealTools holds the directory and the helpers that start programs,
// and the parameterized fixtures build on it. The steps of a test depend on their order, since a
// step reads the file that an earlier one wrote.
const fs::path Dot = "/usr/bin/dot";
const fs::path PythonProgram = "/usr/bin/python3";
// Named from the source root given by the build, because the interpreter is started in the
// temporary directory and not in the source tree.
const fs::path PythonTools = fs::path(VORNA_SOURCE_DIR) / "tests/exchange/python_tools.py";

class RealTools : public testing::Test {
 protected:
  // A fatal failure here keeps GoogleTest from running the test body, so a machine without
  // Graphviz gets this one hint and not a failed run of dot.
  void SetUp() override {
    ASSERT_TRUE(fs::exists(Dot)) << "graphviz is missing: run scripts/setup.sh";
  }
  // Hands back the result unchecked: callers test the exit status themselves, and some compare the
  // error output too.
  TProcessResult Vorna(const std::vector<std::string>& arguments) {
    return RunProcess(VORNA_PATH, arguments, Dir.Path());
  }
  // The Python tools' answer; fails the test when they failed.
  std::string Python(const std::vector<std::string>& arguments) {
    // The interpreter takes its first argument as the script; what follows becomes the script's
    // own command.
    std::vector<std::string> all{PythonTools.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const TProcessResult run = RunProcess(PythonProgram, all, Dir.Path());
    // Not an ASSERT, as those work only in functions returning void. The test goes on with the
    // output there is and is still marked as failed.
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    return run.Out;
  }
  std::string ImportedGraph(const std::string& file) {
    std::unique_ptr<TGraph> graph;
    EXPECT_TRUE(ReadGraphFile(graph, Dir.File(file)));
    return DescribeGraph(*graph);
  }
  // GoogleTest makes a new fixture object for each test, so tests can reuse names such as net.grf
  // without meeting each other's files.
  TTempDir Dir;
};

// The lines of `dot -Tplain` that start with `kind`.
int CountPlainLines(const std::string& plain, const std::string& kind) {
  std::istringstream lines(plain);
  int count = 0;
  // The space after the kind makes it match as a whole word. The bool adds 1 or 0: for "edge", a
  // line "edge A B ..." counts and "node A ..." does not.
  for (std::string line; std::getline(lines, line);) count += line.starts_with(kind + " ");
  return count;
}

struct TDrawnCase {
  const char* Example;
  int Nodes;
  int Edges;
};

void PrintTo(const TDrawnCase& c, std::ostream* os) { *os << c.Example; }

// RealTools is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class GraphvizDraws : public RealTools, public testing::WithParamInterface<TDrawnCase> {};

TEST_P(GraphvizDraws, TheExportWithoutWarningsAndWithEveryNodeAndEdge) {
  const TDrawnCase& c = GetParam();
  // The export is written next to its input under the name net.dot, so the example is copied first
  // and its own directory stays as it was.
  fs::copy_file(ExamplePath(std::string(c.Example) + ".grf"), Dir.Path() / "net.grf");
  ASSERT_EQ(Vorna({"--export=dot", "net.grf"}).ExitStatus, 0);
  // One layout, drawn as a picture and listed as plain text.
  const TProcessResult run =
      RunProcess(Dot, {"-Tpng", "-onet.png", "-Tplain", "-onet.plain", "net.dot"}, Dir.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  // Graphviz can warn and still exit with 0, so the empty error output is what shows that there
  // were no warnings.
  EXPECT_EQ(run.Err, "");
  EXPECT_GT(fs::file_size(Dir.Path() / "net.png"), 0u);
  const std::string plain = ReadWholeFile(Dir.Path() / "net.plain");
  EXPECT_EQ(CountPlainLines(plain, "node"), c.Nodes);
  EXPECT_EQ(CountPlainLines(plain, "edge"), c.Edges);
}

// In "complete" an edge joins each pair of the 26 nodes: 26 * 25 / 2 = 325.
INSTANTIATE_TEST_SUITE_P(Examples, GraphvizDraws,
                         testing::Values(TDrawnCase{"circle", 5, 6},
                                         TDrawnCase{"complete", 26, 325}, TDrawnCase{"dag", 6, 8},
                                         TDrawnCase{"tree", 8, 7}, TDrawnCase{"weighted", 7, 11}),
                         TPrintedName());

// Graphviz takes a negative weight without a word, and a weight of 0 too.
TEST_F(RealTools, GraphvizDrawsNegativeAndZeroWeightsWithoutWarnings) {
  WriteWholeFile(Dir.Path() / "net.edges", "A B -3\nB C 0\nC A -9999\n");
  ASSERT_EQ(Vorna({"--import=edges", "--output=net.grf", "net.edges"}).ExitStatus, 0);
  ASSERT_EQ(Vorna({"--export=dot", "net.grf"}).ExitStatus, 0);
  const TProcessResult png = RunProcess(Dot, {"-Tpng", "-o", "net.png", "net.dot"}, Dir.Path());
  EXPECT_EQ(png.ExitStatus, 0);
  EXPECT_EQ(png.Err, "");
}

// A graph laid out by Graphviz comes with its positions in fractions of a
// point; they are kept, rounded, and none lies outside the drawing area.
TEST_F(RealTools, TheLayoutOfNeatoImportsWithItsPositions) {
  WriteWholeFile(Dir.Path() / "typed.dot", "graph { a -- b; b -- c; c -- d }\n");
  const TProcessResult layout =
      RunProcess(Dot, {"-Kneato", "-Tdot", "-olaid.dot", "typed.dot"}, Dir.Path());
  ASSERT_EQ(layout.ExitStatus, 0) << layout.Err;
  // Makes sure that neato did write positions; otherwise the check on NodeX and NodeY below would
  // blame the import for a file without them.
  ASSERT_NE(ReadWholeFile(Dir.Path() / "laid.dot").find("pos=\""), std::string::npos);
  const TProcessResult run = Vorna({"--import=dot", "--output=net.grf", "laid.dot"});
  // The import refuses a position outside the drawing area, so success already shows that the
  // rounded positions fit.
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, Dir.File("net.grf")));
  EXPECT_EQ(graph->NodeCount, 4);
  ASSERT_TRUE(graph->NodeX && graph->NodeY);
}

// An example exported and read back by NetworkX or igraph.
struct TReadBackCase {
  const char* Name;
  const char* Example;
  const char* Format;
  std::vector<std::string> Reader;  // python_tools.py's command, before the file
  // The script's whole output, with the newline at its end, as Python() returns it untrimmed.
  std::string Read;
};

void PrintTo(const TReadBackCase& c, std::ostream* os) { *os << c.Name; }

class PythonToolsRead : public RealTools, public testing::WithParamInterface<TReadBackCase> {};

TEST_P(PythonToolsRead, TheExportWithItsNodesEdgesDirectionAndWeights) {
  const TReadBackCase& c = GetParam();
  fs::copy_file(ExamplePath(std::string(c.Example) + ".grf"), Dir.Path() / "net.grf");
  ASSERT_EQ(Vorna({std::string("--export=") + c.Format, "--output=net.out", "net.grf"}).ExitStatus,
            0);
  std::vector<std::string> command = c.Reader;
  command.push_back("net.out");
  EXPECT_EQ(Python(command), c.Read);
}

// read_weighted_edgelist and Read_Ncol take weights as floats.
INSTANTIATE_TEST_SUITE_P(
    Table, PythonToolsRead,
    testing::Values(
        TReadBackCase{"NetworkxGraphMlWithWeightsAndPositions",
                      "weighted",
                      "graphml",
                      {"describe", "graphml"},
                      "undirected; nodes A B C D E F G; edges A-B=7 A-C=9 A-F=14 B-C=10 B-D=15 "
                      "C-D=11 C-F=2 D-E=6 D-G=5 E-F=9 E-G=3; weight A=3 B=1 C=4 D=1 E=5 F=9 G=2; "
                      "x A=60 B=150 C=180 D=320 E=400 F=230 G=420; y A=240 B=60 C=250 D=90 E=280 "
                      "F=420 G=440\n"},
        TReadBackCase{"NetworkxDirectedGraphMl",
                      "dag",
                      "graphml",
                      {"describe", "graphml"},
                      "directed; nodes A B C D E F; edges A>B=2 A>C=7 B>C=3 B>D=6 C>E=1 D>F=4 "
                      "E>D=2 E>F=8; x A=40 B=160 C=160 D=300 E=300 F=430; y A=230 B=80 C=380 "
                      "D=80 E=380 F=230\n"},
        TReadBackCase{"NetworkxWeightedEdgeList",
                      "dag",
                      "edges",
                      {"describe", "edges-directed"},
                      "directed; nodes A B C D E F; edges A>B=2.0 A>C=7.0 B>C=3.0 B>D=6.0 "
                      "C>E=1.0 D>F=4.0 E>D=2.0 E>F=8.0\n"},
        TReadBackCase{"IgraphWeightedEdgeList",
                      "weighted",
                      "edges",
                      {"describe-ncol"},
                      "nodes A B C D E F G; edges A-B=7.0 A-C=9.0 A-F=14.0 B-C=10.0 B-D=15.0 "
                      "C-D=11.0 C-F=2.0 D-E=6.0 D-G=5.0 E-F=9.0 E-G=3.0\n"}),
    TPrintedName());

TEST_F(RealTools, TheGraphMlThatNetworkxWritesImports) {
  Python({"write-graphml", "nx.graphml"});
  const TProcessResult run = Vorna({"--import=graphml", "--output=net.grf", "nx.graphml"});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  // Renaming is no failure: the exit status is 0, and the error output carries one note for each
  // node that got a letter.
  EXPECT_EQ(run.Err,
            "vorna: nx.graphml: node 'alice' is A\nvorna: nx.graphml: node 'bob' is B\n"
            "vorna: nx.graphml: node 'carol' is C\n");
  EXPECT_EQ(ImportedGraph("net.grf"),
            "directed 3 nodes; A>B=5 B>A=-2 B>C=7; node weights 3 -1 0; "
            "positions A(10,20) B(460,471) C(0,0)");
}

// NetworkX's own edge-list writers, of nodes 3, 1 and 0 met in that order:
// the integers are the letters of their values, C a node on no edge.
struct TNetworkxEdgeListCase {
  const char* Writer;    // python_tools.py write-edgelist's kind
  const char* Contents;  // what NetworkX wrote, seen by eye once
  const char* Imported;
};

void PrintTo(const TNetworkxEdgeListCase& c, std::ostream* os) { *os << c.Writer; }

class NetworkxEdgeLists : public RealTools,
                          public testing::WithParamInterface<TNetworkxEdgeListCase> {};

TEST_P(NetworkxEdgeLists, ImportWithIntegerNodesByValue) {
  const TNetworkxEdgeListCase& c = GetParam();
  Python({"write-edgelist", c.Writer, "nx.edges"});
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "nx.edges"), c.Contents);
  const TProcessResult run = Vorna({"--import=edges", "--output=net.grf", "nx.edges"});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err,
            "vorna: nx.edges: node '3' is D\nvorna: nx.edges: node '1' is B\n"
            "vorna: nx.edges: node '0' is A\n");
  EXPECT_EQ(ImportedGraph("net.grf"), c.Imported);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, NetworkxEdgeLists,
    testing::Values(
        TNetworkxEdgeListCase{"data", "3 1 {'weight': 4, 'color': 'red'}\n1 0 {'weight': 2.0}\n",
                              "undirected 4 nodes; A>B=2 B>A=2 B>D=4 D>B=4"},
        TNetworkxEdgeListCase{"nodata", "3 1\n1 0\n", "undirected 4 nodes; A>B B>A B>D D>B"},
        TNetworkxEdgeListCase{"weighted", "3 1 4\n1 0 2.0\n",
                              "undirected 4 nodes; A>B=2 B>A=2 B>D=4 D>B=4"}),
    TPrintedName());

TEST_F(RealTools, TheSpreadsheetCsvOfPythonsCsvModuleImports) {
  Python({"write-csv", "sheet.csv"});
  const TProcessResult run = Vorna({"--import=csv", "--output=net.grf", "sheet.csv"});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  // An undirected edge is described from both of its ends, so the two edges of the sheet show as
  // four entries.
  EXPECT_EQ(ImportedGraph("net.grf"), "undirected 3 nodes; A>B=4 A>C=-9 B>A=4 C>A=-9");
}

}  // namespace
