// The command lines of --export and --import read into options.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/batch_options.h"
#include "test_support/test_names.h"

namespace {

using TArguments = std::vector<std::string>;

// A command line and the options it must parse to. No files are needed, since the test calls the
// parser directly and only compares its result.
struct TExchangeCase {
  const char* Name;
  TArguments Arguments;
  TBatchAction Action;
  TExchangeFormat Format;
  bool Directed;
  const char* File;
  const char* Output;  // null when no --output was given
};

void PrintTo(const TExchangeCase& c, std::ostream* os) { *os << c.Name; }

class ExchangeOptions : public testing::TestWithParam<TExchangeCase> {};

TEST_P(ExchangeOptions, ReadTheCommand) {
  const TExchangeCase& c = GetParam();
  const TBatchOptions options = ParseBatchOptions(c.Arguments);
  // Stops here on a wrong action and prints the parser's error, as the remaining fields would only
  // add noise.
  ASSERT_EQ(options.Action, c.Action) << options.Error;
  EXPECT_EQ(options.Format, c.Format);
  EXPECT_EQ(options.Directed, c.Directed);
  EXPECT_EQ(options.GraphFile, c.File);
  // HasOutput separates an absent --output from a given one. A null Output in the table expects
  // false and an empty string, while "-" expects true and "-".
  EXPECT_EQ(options.HasOutput, c.Output != nullptr);
  EXPECT_EQ(options.Output, c.Output ? c.Output : "");
}

// Short names for the table below, where each row repeats an action and a format.
constexpr auto Export = TBatchAction::Export;
constexpr auto Import = TBatchAction::Import;
using F = TExchangeFormat;

// The rows also vary the spelling: the graph before or after the options, a value joined by an
// equals sign or given as the next argument, and the shortened names --exp and --imp. A lone "-"
// must be taken as the input file, not as an option.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeOptions,
    testing::Values(
        TExchangeCase{"ExportBesideTheGraph",
                      {"--export=dot", "net.grf"},
                      Export,
                      F::Dot,
                      false,
                      "net.grf",
                      nullptr},
        TExchangeCase{"ExportToStandardOutput",
                      {"net.grf", "--export", "graphml", "--output=-"},
                      Export,
                      F::GraphMl,
                      false,
                      "net.grf",
                      "-"},
        TExchangeCase{
            "ExportShortened", {"--exp=csv", "net.grf"}, Export, F::Csv, false, "net.grf", nullptr},
        TExchangeCase{"ImportDirected",
                      {"--import=edges", "--directed", "--output=n.grf", "in"},
                      Import,
                      F::Edges,
                      true,
                      "in",
                      "n.grf"},
        TExchangeCase{"ImportFromStandardInput",
                      {"--import=csv", "--output", "n.grf", "-"},
                      Import,
                      F::Csv,
                      false,
                      "-",
                      "n.grf"},
        TExchangeCase{"ImportGraphviz",
                      {"--imp=dot", "--output=n.grf", "g.dot"},
                      Import,
                      F::Dot,
                      false,
                      "g.dot",
                      "n.grf"}),
    TPrintedName());

// Error holds only the part that differs between cases. The test adds the program name in front
// and the hint behind, so "no graph file given" is expected as "vorna: no graph file given; try
// 'vorna --help'".
struct TExchangeErrorCase {
  const char* Name;
  TArguments Arguments;
  std::string Error;
};

void PrintTo(const TExchangeErrorCase& c, std::ostream* os) { *os << c.Name; }

class ExchangeUsageErrors : public testing::TestWithParam<TExchangeErrorCase> {};

TEST_P(ExchangeUsageErrors, GiveAOneLineHint) {
  const TExchangeErrorCase& c = GetParam();
  const TBatchOptions options = ParseBatchOptions(c.Arguments);
  EXPECT_EQ(options.Action, TBatchAction::UsageError);
  EXPECT_EQ(options.Error, "vorna: " + c.Error + "; try 'vorna --help'");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeUsageErrors,
    testing::Values(
        TExchangeErrorCase{"UnknownFormat",
                           {"--export=png", "a"},
                           "unknown format 'png' (dot, graphml, edges, csv or tikz)"},
        TExchangeErrorCase{"ImportOfAPicture",
                           {"--import=tikz", "--output=a.grf", "b.tex"},
                           "format 'tikz' is written only; --import reads dot, graphml, edges "
                           "or csv"},
        TExchangeErrorCase{"UnknownImportFormat",
                           {"--import=png", "--output=a.grf", "b"},
                           "unknown format 'png' (dot, graphml, edges or csv)"},
        TExchangeErrorCase{"ExportAndImport",
                           {"--export=dot", "--import=dot", "a"},
                           "--report, --render, --export and --import are separate commands; "
                           "give one"},
        TExchangeErrorCase{"ExportAndReport",
                           {"--report", "--export=dot", "a"},
                           "--report, --render, --export and --import are separate commands; "
                           "give one"},
        TExchangeErrorCase{"ReportSettingWithExport",
                           {"--export=dot", "--lang=hu", "a"},
                           "option '--lang' needs --report"},
        TExchangeErrorCase{"ExportWithoutGraph", {"--export=dot"}, "no graph file given"},
        TExchangeErrorCase{
            "ImportWithoutInput", {"--import=dot", "--output=a.grf"}, "no file to import given"},
        TExchangeErrorCase{
            "ImportWithoutOutput", {"--import=csv", "a.csv"}, "--import needs --output=FILE.GRF"},
        TExchangeErrorCase{"DirectedForAFormatThatSaysIt",
                           {"--import=graphml", "--directed", "--output=a.grf", "a"},
                           "--directed is for --import=edges and --import=csv"},
        TExchangeErrorCase{"DirectedWithExport",
                           {"--export=csv", "--directed", "a"},
                           "--directed is for --import=edges and --import=csv"},
        TExchangeErrorCase{
            "DirectedAlone", {"--directed", "a"}, "option '--directed' needs --import"},
        TExchangeErrorCase{
            "DirectedTakesNoValue", {"--directed=yes", "a"}, "option '--directed' takes no value"}),
    TPrintedName());

// --generate writes a graph file too, and is refused in the same way.
INSTANTIATE_TEST_SUITE_P(
    Generate, ExchangeUsageErrors,
    testing::Values(
        TExchangeErrorCase{
            "NoOutput", {"--generate=cycle:5"}, "--generate needs --output=FILE.GRF"},
        TExchangeErrorCase{"GraphFileGiven",
                           {"--generate=cycle:5", "--output=a.grf", "b.grf"},
                           "--generate reads no graph file, and 'b.grf' is given"},
        TExchangeErrorCase{"WithReport",
                           {"--generate=cycle:5", "--report", "--output=a.grf"},
                           "--generate and --report are two commands; give one"},
        TExchangeErrorCase{"WithImport",
                           {"--import=edges", "--generate=cycle:5", "--output=a.grf", "in.edges"},
                           "--generate and --import are two commands; give one"},
        TExchangeErrorCase{"WithCompare",
                           {"--compare", "--generate=cycle:5", "a.grf", "b.grf"},
                           "--generate and --compare are two commands; give one"},
        TExchangeErrorCase{"WithSteps",
                           {"--steps=bfs", "--generate=cycle:5", "--output=a.grf"},
                           "--generate and --steps are two commands; give one"},
        TExchangeErrorCase{"ReportSetting",
                           {"--generate=cycle:5", "--lang=hu", "--output=a.grf"},
                           "option '--lang' needs --report"},
        TExchangeErrorCase{"WeightsAlone",
                           {"--weights=1..5", "--report", "a.grf"},
                           "option '--weights' needs --generate"},
        TExchangeErrorCase{
            "EmptyFamily", {"--generate=", "--output=a.grf"}, "option '--generate' needs a value"},
        TExchangeErrorCase{
            "TooManyNodes",
            {"--generate=complete:27", "--output=a.grf"},
            "cannot generate 'complete:27': it has 27 nodes, and a graph holds at most 26"},
        TExchangeErrorCase{
            "TooManyArcs",
            {"--generate=random:4,13", "--directed", "--output=a.grf"},
            "cannot generate 'random:4,13': it asks for 13 arcs, and 4 nodes hold at most 12"},
        TExchangeErrorCase{"BadWeights",
                           {"--generate=cycle:4", "--weights=1..10000", "--output=a.grf"},
                           "cannot generate 'cycle:4': edge weights lie in -9999..9999"},
        TExchangeErrorCase{
            "EscapedFamily",
            {"--generate=\x1b[2J", "--output=a.grf"},
            "cannot generate '\\x1b[2J': unknown graph family '\\x1b[2J' (complete, cycle, "
            "path, star, wheel, bipartite, grid, petersen, tree, random)"}),
    TPrintedName());

}  // namespace
