// File names and node names that hold terminal controls, through every
// message of the real `vorna` program that names a file or a node: each
// comes out with its control bytes as \xNN, and text as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/process.h"
#include "test_support/test_names.h"

namespace fs = std::filesystem;

namespace {

// A name as a file system holds it, and as a message must show it.
struct THostileName {
  const char* Why;
  std::string Raw;
  std::string Shown;
};

void PrintTo(const THostileName& name, std::ostream* os) { *os << name.Why; }

const THostileName NameTable[] = {
    {"TitleSequence", "\x1b]0;PWNED\x07.grf", "\\x1b]0;PWNED\\x07.grf"},
    {"ClearScreen", "\x1b[2JCLR.grf", "\\x1b[2JCLR.grf"},
    {"RawCsi", "\x9b" "2Jraw.grf", "\\x9b2Jraw.grf"},
    {"CsiAsUtf8", "\xc2\x9b" "2Jutf.grf", "\\xc2\\x9b2Jutf.grf"},
    {"Delete", "del\x7f.grf", "del\\x7f.grf"},
    {"LineEndInside", "two\nlines.grf", "two\\x0alines.grf"},
    {"Tab", "tab\there.grf", "tab\\x09here.grf"},
    {"Latin1Byte", "caf\xe9.grf", "caf\\xe9.grf"},
    {"Utf8Text", "\xc3\x9c" "bung \xc3\xa1.grf", "\xc3\x9c" "bung \xc3\xa1.grf"},
    {"QuotesAndBackslash", "it's \"q\" \\x41.grf", "it's \"q\" \\x41.grf"},
};

// What a message case leaves in the test's directory before the run.
enum class TSetUp {
  Nothing,
  GoodGraph,           // net.grf, a graph
  NameIsAGraph,        // the hostile name is a graph
  NameIsADirectory,    // the hostile name is a directory; net.grf a graph, in.edges "a b\n"
  NameIsAnEdgeList,    // the hostile name holds "a b\n"
  NameIsABadEdgeList,  // the hostile name holds "A B x\n"
};

// One message that names a file: the command line and the message, with
// `@` for the name as given and as shown.
struct TMessageCase {
  const char* Why;
  TSetUp SetUp;
  std::vector<std::string> Arguments;
  int ExitStatus;
  std::string Err;
};

void PrintTo(const TMessageCase& c, std::ostream* os) { *os << c.Why; }

const TMessageCase MessageCases[] = {
    {"ReportReadsAMissingGraph", TSetUp::Nothing, {"--report", "@"}, 1,
     "vorna: @: Error reading file. (No such file or directory)\n"},
    {"ReportWritesIntoADirectory", TSetUp::NameIsADirectory,
     {"--report", "--output=@", "net.grf"}, 1,
     "vorna: @: Error writing file. (Is a directory)\n"},
    {"ReportOverItsGraph", TSetUp::NameIsAGraph, {"--report", "--output=@", "@"}, 1,
     "vorna: @: Error writing file. (it is the graph file; choose another with --output)\n"},
    {"ReportsGoOnPastAFailure", TSetUp::GoodGraph, {"--report", "@", "net.grf", "@"}, 1,
     "vorna: @: Error reading file. (No such file or directory)\n"
     "vorna: @: Error reading file. (No such file or directory)\n"},
    {"RenderReadsAMissingGraph", TSetUp::Nothing, {"--render", "@"}, 1,
     "vorna: @: Error reading file. (No such file or directory)\n"},
    {"RenderWritesIntoADirectory", TSetUp::NameIsADirectory, {"--render=@", "net.grf"}, 1,
     "vorna: @: Error writing file. (Is a directory)\n"},
    {"ExportReadsAMissingGraph", TSetUp::Nothing, {"--export=dot", "@"}, 1,
     "vorna: @: Error reading file. (No such file or directory)\n"},
    {"ExportWritesIntoADirectory", TSetUp::NameIsADirectory,
     {"--export=graphml", "--output=@", "net.grf"}, 1,
     "vorna: @: Error writing file. (Is a directory)\n"},
    {"ImportReadsAMissingInput", TSetUp::Nothing, {"--import=edges", "--output=net.grf", "@"}, 1,
     "vorna: @: Error reading file. (No such file or directory)\n"},
    {"ImportNamesItsNodes", TSetUp::NameIsAnEdgeList,
     {"--import=edges", "--output=net.grf", "@"}, 0,
     "vorna: @: node 'a' is A\nvorna: @: node 'b' is B\n"},
    {"ImportRefusesTheInput", TSetUp::NameIsABadEdgeList,
     {"--import=edges", "--output=net.grf", "@"}, 1,
     "vorna: @:1: weight 'x' is not an integer in -32768..32767\n"},
    {"ImportWritesIntoADirectory", TSetUp::NameIsADirectory,
     {"--import=edges", "--output=@", "in.edges"}, 1,
     "vorna: in.edges: node 'a' is A\nvorna: in.edges: node 'b' is B\n"
     "vorna: @: Error writing file. (Is a directory)\n"},
    {"UnknownOption", TSetUp::Nothing, {"--@"}, 2,
     "vorna: unknown option '--@'; try 'vorna --help'\n"},
    {"UnknownAnalysis", TSetUp::Nothing, {"--report", "--analyses=@", "net.grf"}, 2,
     "vorna: unknown analysis '@'; try 'vorna --help'\n"},
    {"UnknownFormat", TSetUp::Nothing, {"--export=@", "net.grf"}, 2,
     "vorna: unknown format '@' (dot, graphml, edges, csv or tikz); try 'vorna --help'\n"},
    {"OutputForTwoGraphs", TSetUp::Nothing, {"--report", "--output=@", "a.grf", "b.grf"}, 2,
     "vorna: --output=@ names the result of one graph file, and 2 are given; try 'vorna --help'\n"},
    {"RenderAndOutputBoth", TSetUp::Nothing, {"--render=@", "--output=x.png", "a.grf"}, 2,
     "vorna: --render=@ and --output=x.png both name the picture; give one; try 'vorna --help'\n"},
    {"DesktopUnknownPresenter", TSetUp::Nothing, {"--presenter=@", "net.grf"}, 2,
     "vorna: unknown presenter '@' (auto, kitty, sixel or blocks)\n"},
};

std::string WithName(std::string text, const std::string& name) {
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + name.size())) {
    text.replace(at, 1, name);
  }
  return text;
}

void SetUpFiles(TSetUp setUp, const fs::path& dir, const std::string& name) {
  const fs::path named = dir / name;
  switch (setUp) {
    case TSetUp::Nothing:
      break;
    case TSetUp::GoodGraph:
      fs::copy_file(ExamplePath("tree.grf"), dir / "net.grf");
      break;
    case TSetUp::NameIsAGraph:
      fs::copy_file(ExamplePath("tree.grf"), named);
      break;
    case TSetUp::NameIsADirectory:
      fs::create_directory(named);
      fs::copy_file(ExamplePath("tree.grf"), dir / "net.grf");
      WriteWholeFile(dir / "in.edges", "a b\n");
      break;
    case TSetUp::NameIsAnEdgeList:
      WriteWholeFile(named, "a b\n");
      break;
    case TSetUp::NameIsABadEdgeList:
      WriteWholeFile(named, "A B x\n");
      break;
  }
}

// The bytes a UTF-8 sequence takes when one starts at text[i], else 0.
size_t SequenceAt(const std::string& text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// What no message may hold, checked byte by byte on its own terms: a C0
// control but the line end that closes a line, DEL, or C1 as a lone byte
// (80..9F outside a UTF-8 sequence) or as UTF-8 (C2 80..C2 9F).
std::string FirstControlIn(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const size_t sequence = byte >= 0x80 ? SequenceAt(text, i) : 0;
    const bool lineEnd =
        byte == '\n' && (i + 1 == text.size() || text.compare(i + 1, 7, "vorna: ") == 0);
    const bool control = (byte < 0x20 && !lineEnd) || byte == 0x7F;
    const bool utf8C1 =
        sequence == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    const bool rawC1 = byte >= 0x80 && byte <= 0x9F && sequence == 0;
    if (control || utf8C1 || rawC1) {
      return "byte " + std::to_string(byte) + " at " + std::to_string(i);
    }
    if (sequence > 0) i += sequence - 1;
  }
  return {};
}

class HostileNames : public testing::TestWithParam<std::tuple<TMessageCase, THostileName>> {
 protected:
  TTempDir Dir;
};

TEST_P(HostileNames, ReachStandardErrorEscapedAndOnlyThere) {
  const auto& [message, name] = GetParam();
  SetUpFiles(message.SetUp, Dir.Path(), name.Raw);
  std::vector<std::string> arguments;
  for (const std::string& argument : message.Arguments) {
    arguments.push_back(WithName(argument, name.Raw));
  }
  const TProcessResult run = RunProcess(VORNA_PATH, arguments, Dir.Path());
  EXPECT_EQ(run.ExitStatus, message.ExitStatus);
  EXPECT_EQ(run.Err, WithName(message.Err, name.Shown));
  EXPECT_EQ(FirstControlIn(run.Err), "");
  EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(Table, HostileNames,
                         testing::Combine(testing::ValuesIn(MessageCases),
                                          testing::ValuesIn(NameTable)),
                         [](const testing::TestParamInfo<HostileNames::ParamType>& caseInfo) {
                           return std::string(std::get<0>(caseInfo.param).Why) + "_" +
                                  std::get<1>(caseInfo.param).Why;
                         });

// Node names of an imported file: hostile ones as the edge list can hold
// them (without blanks), each listed with the letter it became.
TEST(HostileNodeNames, AreListedEscaped) {
  const THostileName names[] = {
      {"TitleSequence", "x\x1b]0;PWNED\x07", "x\\x1b]0;PWNED\\x07"},
      {"RawCsi", "\x9b" "2J", "\\x9b2J"},
      {"CsiAsUtf8", "\xc2\x9b" "2J", "\\xc2\\x9b2J"},
      {"Delete", "del\x7f", "del\\x7f"},
      {"Latin1Byte", "caf\xe9", "caf\\xe9"},
      {"Utf8Text", "\xc3\x9c" "bung", "\xc3\x9c" "bung"},
  };
  for (const THostileName& name : names) {
    TTempDir dir;
    WriteWholeFile(dir.Path() / "in.edges", name.Raw + " B\n");
    const TProcessResult run =
        RunProcess(VORNA_PATH, {"--import=edges", "--output=net.grf", "in.edges"}, dir.Path());
    EXPECT_EQ(run.ExitStatus, 0) << name.Why;
    EXPECT_EQ(run.Err, "vorna: in.edges: node '" + name.Shown + "' is A\n"
                       "vorna: in.edges: node 'B' is B\n") << name.Why;
    EXPECT_EQ(FirstControlIn(run.Err), "") << name.Why;
  }
}

}  // namespace
