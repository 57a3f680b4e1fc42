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

// GoogleTest builds a new fixture object for each test, so each run gets its own empty directory
// and names such as net.grf can recur without clashing.
class Exchange : public testing::Test {
 protected:
  // The program's working directory is the temporary one, so the relative names in `arguments` are
  // the files a test lays with Dir.Path() / name, and the messages can be compared with those
  // short names in them.
  TProcessResult Vorna(const std::vector<std::string>& arguments) {
    return RunProcess(VORNA_PATH, arguments, Dir.Path());
  }
  TTempDir Dir;
};

// `Graph` is the name the example is copied to inside sub/, and `Written` is the bare file name
// the export must create next to it.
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
  // Joining both streams checks that each is empty with one comparison, and a failure prints
  // whatever text there was.
  EXPECT_EQ(run.Out + run.Err, "");
  std::vector<std::string> files;
  // The whole directory is listed, not just the wanted file, so a stray extra file or a wrongly
  // spelt extension fails too.
  for (const fs::directory_entry& entry : fs::directory_iterator(Dir.Path() / "sub")) {
    files.push_back(entry.path().filename().string());
  }
  std::vector<std::string> expected{c.Graph, c.Written};
  // directory_iterator gives entries in no specified order, so both lists are sorted before they
  // are compared.
  std::sort(files.begin(), files.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
}

// The new extension follows the case of the graph's name: NET.GRF gives NET.GRAPHML, and the mixed
// Net.Grf gives an upper-case extension as well. A name without an extension, net, has the new one
// appended.
INSTANTIATE_TEST_SUITE_P(Names, ExportBeside,
                         testing::Values(TBesideCase{"net.grf", "dot", "net.dot"},
                                         TBesideCase{"NET.GRF", "graphml", "NET.GRAPHML"},
                                         TBesideCase{"net", "edges", "net.edges"},
                                         TBesideCase{"Net.Grf", "csv", "Net.CSV"}),
                         TPrintedName());

TEST_F(Exchange, ExportToStandardOutputIsTheFileItWouldWrite) {
  fs::copy_file(ExamplePath("weighted.grf"), Dir.Path() / "net.grf");
  const TProcessResult toOut = Vorna({"--export=csv", "--output=-", "net.grf"});
  // This must be an ASSERT, as the comparison below reads the net.csv that this second run writes.
  ASSERT_EQ(Vorna({"--export=csv", "net.grf"}).ExitStatus, 0);
  EXPECT_EQ(toOut.ExitStatus, 0) << toOut.Err;
  EXPECT_EQ(toOut.Out, ReadWholeFile(Dir.Path() / "net.csv"));
  // Equality alone would also hold if both results were wrong in the same way, so the start is
  // pinned. Row A has 7 under B, 9 under C and 14 under F; a pair without an edge, and A with
  // itself, leaves its field empty.
  EXPECT_TRUE(toOut.Out.starts_with(",A,B,C,D,E,F,G\nA,,7,9,,,14,\n"));
}

TEST_F(Exchange, ExportOfAFileThatHoldsNoGraphFails) {
  // The file exists and can be read, so the failure must come from its contents and not from
  // opening it.
  WriteWholeFile(Dir.Path() / "net.grf", "not a graph");
  const TProcessResult run = Vorna({"--export=dot", "net.grf"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, "vorna: net.grf: Error reading file. (not a graph file)\n");
  EXPECT_FALSE(fs::exists(Dir.Path() / "net.dot"));
}

TEST_F(Exchange, ImportWritesTheGraphFileAndNamesTheRenamedNodes) {
  // Letters are given in the order in which names first appear: A, B, then x, which becomes C. A
  // node whose name already equals its letter is reported all the same. The second edge has no
  // weight.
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
  // Numbers are stored low byte first, so B6 07 is 0x07B6, or 1974. Each six-byte piece of the
  // matrices is one row of three 16-bit numbers: the edges A-B and x-A appear in both directions,
  // A-B with weight 3 and x-A with 0. The explicit lengths are needed because a string built from
  // a plain literal would end at its first zero byte.
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.grf"),
            std::string("\xB6\x07\x03\x00\x0A\x00", 6) + matrices);
}

TEST_F(Exchange, ImportNamesRenamedNodesWithTheirControlCharactersEscaped) {
  // The first name holds an escape sequence that sets a terminal's title. The message must show
  // its bytes as the visible text \x1b and \x07, so that printing it does not send the sequence to
  // the terminal.
  WriteWholeFile(Dir.Path() / "in.edges", "x\x1b]0;title\x07 B\n");
  const TProcessResult run = Vorna({"--import=edges", "--output=net.grf", "in.edges"});
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err,
            "vorna: in.edges: node 'x\\x1b]0;title\\x07' is A\n"
            "vorna: in.edges: node 'B' is B\n");
}

TEST_F(Exchange, ImportReadsStandardInput) {
  // RunProcess gives its child an empty standard input, so a shell supplies the pipe. The argument
  // after the script becomes $0, which passes the program's path without quoting it into the
  // script, and the pipeline's exit status is that of its last command, the import.
  const TProcessResult run = RunProcess(
      "/bin/sh",
      {"-c", "printf 'A B 2\\n' | \"$0\" --import=edges --directed --output=net.grf -", VORNA_PATH},
      Dir.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  // The written file is read back through a report, which shows that --directed and both nodes
  // reached it.
  const TProcessResult report =
      Vorna({"--report", "--output=-", "--analyses=none", "--input=adjacency", "net.grf"});
  EXPECT_NE(report.Out.find("Directed.\r\nNumber of nodes: 2\r\n"), std::string::npos)
      << report.Out;
}

// An import that fails: the input and the output (null when absent) before.
struct TFailedImportCase {
  const char* Name;
  const char* Format;
  const char* Input;
  // Null means the input file is never created, as in MissingInput.
  const char* InputBytes;
  const char* Output;
  // Null means there is no output file beforehand, and then none may exist afterwards.
  const char* OldOutput;
  std::string Err;
};

void PrintTo(const TFailedImportCase& c, std::ostream* os) { *os << c.Name; }

class FailedImport : public Exchange, public testing::WithParamInterface<TFailedImportCase> {};

TEST_P(FailedImport, SaysWhyAndLeavesTheFilesAsTheyWere) {
  const TFailedImportCase& c = GetParam();
  if (c.InputBytes) WriteWholeFile(Dir.Path() / c.Input, c.InputBytes);
  // In NeverOverItsInput both names are in.edges, so this writes the same bytes a second time and
  // the two checks below look at one file.
  if (c.OldOutput) WriteWholeFile(Dir.Path() / c.Output, c.OldOutput);
  const TProcessResult run =
      Vorna({std::string("--import=") + c.Format, std::string("--output=") + c.Output, c.Input});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, c.Err);
  if (c.InputBytes) {
    EXPECT_EQ(ReadWholeFile(Dir.Path() / c.Input), c.InputBytes);
  }
  EXPECT_EQ(fs::exists(Dir.Path() / c.Output), c.OldOutput != nullptr);
  if (c.OldOutput) {
    EXPECT_EQ(ReadWholeFile(Dir.Path() / c.Output), c.OldOutput);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedImport,
    testing::Values(
        TFailedImportCase{"RefusedWithTheLine", "csv", "in.csv", ",A,B\nA,,1\nB,2,\n", "net.grf",
                          "old",
                          "vorna: in.csv:2: an undirected graph needs a symmetric matrix, but "
                          "A,B differs from B,A\n"},
        TFailedImportCase{"RefusedAsAWhole", "graphml", "in.graphml", "<graphml/>", "net.grf",
                          nullptr, "vorna: in.graphml: no graph element\n"},
        TFailedImportCase{"NeverOverItsInput", "edges", "in.edges", "A B\n", "in.edges", "A B\n",
                          "vorna: in.edges: Error writing file. (it is the graph file; choose "
                          "another with --output)\n"},
        TFailedImportCase{"ControlCharactersOfTheInputShownEscaped", "edges", "in.edges",
                          "A B 1\nB C x\x1b[2J\x7f\n", "net.grf", nullptr,
                          "vorna: in.edges:2: weight 'x\\x1b[2J\\x7f' is not an integer in "
                          "-32768..32767\n"},
        TFailedImportCase{"WeightBeyondWhatTheEditorKeeps", "edges", "in.edges",
                          "0 1 {'weight': 3}\n1 2 {'weight': 15000, 'color': 'red'}\n",
                          "net.grf", nullptr,
                          "vorna: in.edges:2: weight '15000' is outside -9999..9999 (the "
                          "analyses take 10000 for no path)\n"},
        TFailedImportCase{"MissingInput", "dot", "none.dot", nullptr, "net.grf", nullptr,
                          "vorna: none.dot: Error reading file. (No such file or directory)\n"}),
    TPrintedName());

}  // namespace
