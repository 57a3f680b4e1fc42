#include "cli/batch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/batch.h"

namespace {

using TArguments = std::vector<std::string>;

// gtest builds the test name from this, so a Name may hold only letters, digits and underscores
// and must not repeat within its table. It serves any case type that has a Name member.
template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& param) {
  return param.param.Name;
}

struct TValidCase {
  const char* Name;
  TArguments Arguments;
  uint16_t Language;
  uint32_t Analyses;
  // Three bits: edgeweights is 2, adjacency and nodeweights together are 5, and 7 is all of them,
  // the value when --input is absent.
  uint16_t InputData;
  TReportEncoding Encoding;
  const char* GraphFile;
  const char* Output;  // null when no --output was given
};

constexpr auto Cp437 = TReportEncoding::Cp437;
constexpr auto Utf8 = TReportEncoding::Utf8;

const TValidCase ValidCases[] = {
    {"Defaults", {"--report", "net.grf"}, 0, 0x1FF, 7, Cp437, "net.grf", nullptr},
    {"FileBeforeOptions", {"net.grf", "--report"}, 0, 0x1FF, 7, Cp437, "net.grf", nullptr},
    {"Hungarian", {"--report", "--lang=hu", "a.grf"}, 1, 0x1FF, 7, Cp437, "a.grf", nullptr},
    {"LanguageAsNextArgument", {"--report", "--lang", "hu", "a.grf"}, 1, 0x1FF, 7, Cp437,
     "a.grf", nullptr},
    {"LastLanguageWins", {"--report", "--lang=hu", "--lang=en", "a"}, 0, 0x1FF, 7, Cp437, "a",
     nullptr},
    {"AnalysesList", {"--report", "--analyses=incidence,paths,strong", "a"}, 0, 0x111, 7, Cp437,
     "a", nullptr},
    {"EveryAnalysisName",
     {"--report",
      "--analyses=strong,topological,tree,eccentricities,paths,prufer,degrees,components,"
      "incidence",
      "a"},
     0, 0x1FF, 7, Cp437, "a", nullptr},
    {"AnalysesSeparateValue", {"--report", "--analyses", "components,degrees", "a"}, 0, 0x006,
     7, Cp437, "a", nullptr},
    {"AnalysesNone", {"--report", "--analyses=none", "a"}, 0, 0, 7, Cp437, "a", nullptr},
    {"AnalysesAll", {"--report", "--analyses=none", "--analyses=all", "a"}, 0, 0x1FF, 7, Cp437,
     "a", nullptr},
    {"ExtraIsEveryFurtherAnalysis", {"--report", "--analyses=extra", "a"}, 0, 0x3FE00, 7, Cp437,
     "a", nullptr},
    {"AllAndExtra", {"--report", "--analyses=all,extra", "a"}, 0, 0x3FFFF, 7, Cp437, "a", nullptr},
    {"EveryFurtherAnalysisName",
     {"--report",
      "--analyses=clique,matching,flow,cuts,coloring,bipartite,hamiltonian,euler,distances", "a"},
     0, 0x3FE00, 7, Cp437, "a", nullptr},
    {"FurtherBesideTheNine", {"--report", "--analyses=paths,flow", "a"}, 0, 0x8010, 7, Cp437, "a",
     nullptr},
    {"AnalysesNoneWithName", {"--report", "--analyses=none,prufer", "a"}, 0, 0x008, 7, Cp437,
     "a", nullptr},
    {"InputList", {"--report", "--input=adjacency,nodeweights", "a"}, 0, 0x1FF, 5, Cp437, "a",
     nullptr},
    {"InputEdgeWeights", {"--report", "--input", "edgeweights", "a"}, 0, 0x1FF, 2, Cp437, "a",
     nullptr},
    {"InputNone", {"--report", "--input=none", "a"}, 0, 0x1FF, 0, Cp437, "a", nullptr},
    {"InputAll", {"--report", "--input=none", "--input=all", "a"}, 0, 0x1FF, 7, Cp437, "a",
     nullptr},
    {"Utf8", {"--report", "--encoding=utf8", "a"}, 0, 0x1FF, 7, Utf8, "a", nullptr},
    {"Cp437SeparateValue", {"--report", "--encoding", "cp437", "a"}, 0, 0x1FF, 7, Cp437, "a",
     nullptr},
    {"OutputPath", {"--report", "--output=out/r.txt", "a"}, 0, 0x1FF, 7, Cp437, "a",
     "out/r.txt"},
    {"OutputStandardSeparate", {"--report", "--output", "-", "a"}, 0, 0x1FF, 7, Cp437, "a", "-"},
    {"DashDashEndsOptions", {"--report", "--", "--lang=hu"}, 0, 0x1FF, 7, Cp437, "--lang=hu",
     nullptr},
    {"LoneDashIsAFile", {"--report", "-"}, 0, 0x1FF, 7, Cp437, "-", nullptr},
    {"DesktopOptionIgnored", {"--presenter=sixel", "--report", "a"}, 0, 0x1FF, 7, Cp437, "a",
     nullptr},
    {"UniqueStartsOfNames", {"--rep", "--la=hu", "--an", "paths", "--enc=utf8", "--out=-", "a"},
     1, 0x010, 7, Utf8, "a", "-"},
};

class ValidOptions : public testing::TestWithParam<TValidCase> {};

TEST_P(ValidOptions, ReadIntoTheReportSettings) {
  const TValidCase& c = GetParam();
  const TBatchOptions options = ParseBatchOptions(c.Arguments);
  ASSERT_EQ(options.Action, TBatchAction::Report) << options.Error;
  EXPECT_EQ(options.Language, c.Language);
  EXPECT_EQ(options.Analyses, c.Analyses);
  EXPECT_EQ(options.InputData, c.InputData);
  EXPECT_EQ(options.Encoding, c.Encoding);
  EXPECT_EQ(options.GraphFile, c.GraphFile);
  EXPECT_EQ(options.HasOutput, c.Output != nullptr);
  // The text is compared only where the row has one, since a null pointer cannot be compared as a
  // string.
  if (c.Output) {
    EXPECT_EQ(options.Output, c.Output);
  }
  EXPECT_TRUE(options.Error.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ValidOptions, testing::ValuesIn(ValidCases),
                         CaseName<TValidCase>);

struct TFlowCase {
  const char* Name;
  TArguments Arguments;
  int From;  // 0 when not given
  int To;
};

const TFlowCase FlowCases[] = {
    {"NeitherGiven", {"--report", "--analyses=flow", "a"}, 0, 0},
    {"UpperCase", {"--report", "--analyses=flow", "--from=C", "--to=Z", "a"}, 3, 26},
    {"LowerCase", {"--report", "--analyses=extra", "--from", "b", "--to", "a", "a"}, 2, 1},
    {"SinkAlone", {"--report", "--analyses=all,flow", "--to=q", "a"}, 0, 17},
    {"BeforeTheAnalyses", {"--from=e", "--report", "--analyses=flow", "a"}, 5, 0},
    {"StartOfTheName", {"--report", "--analyses=flow", "--fr=d", "a"}, 4, 0},
};

class FlowNodes : public testing::TestWithParam<TFlowCase> {};

TEST_P(FlowNodes, AreReadAsNodeNumbers) {
  const TFlowCase& c = GetParam();
  const TBatchOptions options = ParseBatchOptions(c.Arguments);
  ASSERT_EQ(options.Action, TBatchAction::Report) << options.Error;
  EXPECT_EQ(options.FlowFrom, c.From);
  EXPECT_EQ(options.FlowTo, c.To);
}

INSTANTIATE_TEST_SUITE_P(Table, FlowNodes, testing::ValuesIn(FlowCases), CaseName<TFlowCase>);

TEST(ReportFormat, IsTextUnlessJsonIsAsked) {
  struct TFormatCase {
    TArguments Arguments;
    TReportFormat Format;
  };
  const TFormatCase cases[] = {
      {{"--report", "a"}, TReportFormat::Text},
      {{"--report", "--format=json", "a"}, TReportFormat::Json},
      {{"--format", "json", "--report", "a"}, TReportFormat::Json},
      {{"--report", "--format=json", "--format=text", "--lang=hu", "a"}, TReportFormat::Text},
      {{"--report", "--fo=json", "--analyses=extra", "--from=b", "a", "b"}, TReportFormat::Json},
      {{"--report", "--format=json", "--output=-", "a"}, TReportFormat::Json},
  };
  for (const TFormatCase& c : cases) {
    const TBatchOptions options = ParseBatchOptions(c.Arguments);
    ASSERT_EQ(options.Action, TBatchAction::Report) << options.Error;
    EXPECT_EQ(options.ReportFormat, c.Format) << c.Arguments[1];
  }
}

struct TStepsCase {
  const char* Name;
  TArguments Arguments;
  TStepAlgorithm Algorithm;
  int From;  // 0 when not given
  int To;
  uint16_t Language;
  TReportFormat Format;
  TArguments GraphFiles;
  const char* Output;  // null when no --output was given
};

constexpr auto Text = TReportFormat::Text;
constexpr auto Json = TReportFormat::Json;

const TStepsCase StepsCases[] = {
    {"Dijkstra", {"--steps=dijkstra", "n.grf"}, TStepAlgorithm::Dijkstra, 0, 0, 0, Text,
     {"n.grf"}, nullptr},
    {"PrimFromLowerCase", {"--steps=prim", "--from=d", "n"}, TStepAlgorithm::Prim, 4, 0, 0, Text,
     {"n"}, nullptr},
    {"BreadthFirstInHungarian", {"--steps", "bfs", "--lang=hu", "n"},
     TStepAlgorithm::BreadthFirst, 0, 0, 1, Text, {"n"}, nullptr},
    {"DepthFirstAfterTheFile", {"n", "--from", "Z", "--steps=dfs"}, TStepAlgorithm::DepthFirst,
     26, 0, 0, Text, {"n"}, nullptr},
    {"TopologicalAsJson", {"--steps=topological", "--format=json", "a", "b"},
     TStepAlgorithm::Topological, 0, 0, 0, Json, {"a", "b"}, nullptr},
    {"EulerToAFile", {"--steps=euler", "--output=e.txt", "n"}, TStepAlgorithm::Euler, 0, 0, 0,
     Text, {"n"}, "e.txt"},
    {"FlowBetweenTwoNodes", {"--steps=flow", "--from=b", "--to=E", "n"}, TStepAlgorithm::Flow, 2,
     5, 0, Text, {"n"}, nullptr},
    {"FlowSinkAlone", {"--steps=flow", "--to=c", "--format", "json", "n"}, TStepAlgorithm::Flow,
     0, 3, 0, Json, {"n"}, nullptr},
    {"LastAlgorithmWins", {"--steps=prim", "--steps=bfs", "n"}, TStepAlgorithm::BreadthFirst, 0,
     0, 0, Text, {"n"}, nullptr},
    {"StartOfTheName", {"--st=euler", "--out=-", "n"}, TStepAlgorithm::Euler, 0, 0, 0, Text,
     {"n"}, "-"},
    {"ManyFiles", {"--steps=dfs", "a", "b", "c"}, TStepAlgorithm::DepthFirst, 0, 0, 0, Text,
     {"a", "b", "c"}, nullptr},
};

class StepsOptions : public testing::TestWithParam<TStepsCase> {};

TEST_P(StepsOptions, ReadTheAlgorithmItsNodesAndTheOutput) {
  const TStepsCase& c = GetParam();
  const TBatchOptions options = ParseBatchOptions(c.Arguments);
  ASSERT_EQ(options.Action, TBatchAction::Steps) << options.Error;
  EXPECT_EQ(options.StepAlgorithm, c.Algorithm);
  EXPECT_EQ(options.FlowFrom, c.From);
  EXPECT_EQ(options.FlowTo, c.To);
  EXPECT_EQ(options.Language, c.Language);
  EXPECT_EQ(options.ReportFormat, c.Format);
  EXPECT_EQ(options.GraphFiles, c.GraphFiles);
  EXPECT_EQ(options.HasOutput, c.Output != nullptr);
  if (c.Output) {
    EXPECT_EQ(options.Output, c.Output);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, StepsOptions, testing::ValuesIn(StepsCases),
                         CaseName<TStepsCase>);

TEST(CompareOptions, TakeTwoGraphFilesInTheirOrder) {
  struct TCompareCase {
    TArguments Arguments;
    TArguments GraphFiles;
    TReportFormat Format;
  };
  const TCompareCase cases[] = {
      {{"--compare", "a.grf", "b.grf"}, {"a.grf", "b.grf"}, TReportFormat::Text},
      {{"b.grf", "--compare", "a.grf"}, {"b.grf", "a.grf"}, TReportFormat::Text},
      {{"--comp", "--format=json", "a", "a"}, {"a", "a"}, TReportFormat::Json},
      {{"--compare", "--", "-x", "--y"}, {"-x", "--y"}, TReportFormat::Text},
  };
  for (const TCompareCase& c : cases) {
    const TBatchOptions options = ParseBatchOptions(c.Arguments);
    ASSERT_EQ(options.Action, TBatchAction::Compare) << options.Error;
    EXPECT_EQ(options.GraphFiles, c.GraphFiles);
    EXPECT_EQ(options.ReportFormat, c.Format);
  }
}

TEST(RenderOptions, ReadThePictureAndTheGraphFile) {
  struct TRenderCase {
    TArguments Arguments;
    const char* Picture;
    const char* GraphFile;
  };
  const TRenderCase cases[] = {
      {{"--render=out.png", "net.grf"}, "out.png", "net.grf"},
      {{"net.grf", "--render=-"}, "-", "net.grf"},
      {{"--ren=x.png", "--presenter=kitty", "g"}, "x.png", "g"},
      {{"--render", "net.grf"}, "", "net.grf"},
      {{"net.grf", "--render"}, "", "net.grf"},
  };
  for (const TRenderCase& c : cases) {
    const TBatchOptions options = ParseBatchOptions(c.Arguments);
    ASSERT_EQ(options.Action, TBatchAction::Render) << options.Error;
    EXPECT_EQ(options.RenderPath, c.Picture);
    EXPECT_EQ(options.GraphFile, c.GraphFile);
    EXPECT_EQ(options.Show, TShowDrawing::None);
  }
}

TEST(RenderOptions, ReadWhatShowIsToDraw) {
  struct TShowCase {
    TArguments Arguments;
    TShowDrawing Show;
    int From;
    int To;
  };
  const TShowCase cases[] = {
      {{"--render=p.svg", "--show=path", "--from=b", "--to=E", "g"}, TShowDrawing::Path, 2, 5},
      {{"--show=path", "--render", "g"}, TShowDrawing::Path, 0, 0},
      {{"--render", "--show", "tree", "g"}, TShowDrawing::Tree, 0, 0},
      {{"--render", "--show=flow", "--from=c", "--to=a", "g"}, TShowDrawing::Flow, 3, 1},
      {{"--render", "--show=euler", "g"}, TShowDrawing::Euler, 0, 0},
      {{"--render", "--show=clique", "g"}, TShowDrawing::Clique, 0, 0},
  };
  for (const TShowCase& c : cases) {
    const TBatchOptions options = ParseBatchOptions(c.Arguments);
    ASSERT_EQ(options.Action, TBatchAction::Render) << options.Error;
    EXPECT_EQ(options.Show, c.Show);
    EXPECT_EQ(options.FlowFrom, c.From);
    EXPECT_EQ(options.FlowTo, c.To);
    EXPECT_EQ(options.GraphFile, "g");
  }
}

TEST(RenderOptions, ReadTheCropAndTheScale) {
  const TBatchOptions plain = ParseBatchOptions({"--render", "g"});
  EXPECT_FALSE(plain.Crop);
  EXPECT_EQ(plain.Scale, 1);
  const TBatchOptions larger = ParseBatchOptions({"--crop", "--render=p.png", "--scale=4", "g"});
  ASSERT_EQ(larger.Action, TBatchAction::Render) << larger.Error;
  EXPECT_TRUE(larger.Crop);
  EXPECT_EQ(larger.Scale, 4);
}

TEST(GraphFiles, AreKeptInTheOrderGivenAroundTheOptions) {
  struct TFilesCase {
    TArguments Arguments;
    TArguments GraphFiles;
  };
  // Files keep their order wherever options stand between them, and -- itself is not one of them.
  // Each row needs at least one file, as front() is taken from it below.
  const TFilesCase cases[] = {
      {{"--report", "a.grf"}, {"a.grf"}},
      {{"--report", "a.grf", "b.grf", "c.grf"}, {"a.grf", "b.grf", "c.grf"}},
      {{"b.grf", "--report", "--lang=hu", "a.grf"}, {"b.grf", "a.grf"}},
      {{"--render", "x.grf", "--", "--y.grf"}, {"x.grf", "--y.grf"}},
  };
  for (const TFilesCase& c : cases) {
    const TBatchOptions options = ParseBatchOptions(c.Arguments);
    ASSERT_NE(options.Action, TBatchAction::UsageError) << options.Error;
    EXPECT_EQ(options.GraphFiles, c.GraphFiles);
    EXPECT_EQ(options.GraphFile, c.GraphFiles.front());
  }
}

struct TErrorCase {
  const char* Name;
  TArguments Arguments;
  const char* Error;
};

const TErrorCase ErrorCases[] = {
    {"UnknownOption", {"--report", "--x", "a"}, "vorna: unknown option '--x'; try 'vorna --help'"},
    {"UnknownShortOption", {"-q", "--report", "a"},
     "vorna: unknown option '-q'; try 'vorna --help'"},
    {"UnknownOptionWithValue", {"--colour=red"},
     "vorna: unknown option '--colour'; try 'vorna --help'"},
    {"UnknownAnalysis", {"--report", "--analyses=paths,cycles", "a"},
     "vorna: unknown analysis 'cycles'; try 'vorna --help'"},
    {"EmptyNameInList", {"--report", "--analyses=paths,", "a"},
     "vorna: unknown analysis ''; try 'vorna --help'"},
    {"NamesAreLowerCase", {"--report", "--analyses=Paths", "a"},
     "vorna: unknown analysis 'Paths'; try 'vorna --help'"},
    {"UnknownInput", {"--report", "--input=positions", "a"},
     "vorna: unknown input data 'positions'; try 'vorna --help'"},
    {"UnknownLanguage", {"--report", "--lang=de", "a"},
     "vorna: unknown language 'de'; try 'vorna --help'"},
    {"UnknownEncoding", {"--report", "--encoding=latin1", "a"},
     "vorna: unknown encoding 'latin1'; try 'vorna --help'"},
    {"MissingValueAtEnd", {"--report", "a", "--lang"},
     "vorna: option '--lang' needs a value; try 'vorna --help'"},
    {"EmptyValue", {"--report", "--output=", "a"},
     "vorna: option '--output' needs a value; try 'vorna --help'"},
    {"ValueTakesNextArgumentWhole", {"--report", "--lang", "--version", "a"},
     "vorna: unknown language '--version'; try 'vorna --help'"},
    {"FlagWithValue", {"--report=yes", "a"},
     "vorna: option '--report' takes no value; try 'vorna --help'"},
    {"MissingFile", {"--report", "--lang=hu"}, "vorna: no graph file given; try 'vorna --help'"},
    {"MissingFileAfterDashDash", {"--report", "--"},
     "vorna: no graph file given; try 'vorna --help'"},
    {"OutputWithManyFiles", {"--report", "--output=r.txt", "a.grf", "b.grf"},
     "vorna: --output=r.txt names the result of one graph file, and 2 are given; try 'vorna "
     "--help'"},
    {"PictureWithManyFiles", {"--render=a.png", "a.grf", "b.grf", "c.grf"},
     "vorna: --render=a.png names the result of one graph file, and 3 are given; try 'vorna "
     "--help'"},
    {"ExportOutputWithManyFiles", {"--export=dot", "--output=-", "a.grf", "b.grf"},
     "vorna: --output=- names the result of one graph file, and 2 are given; try 'vorna "
     "--help'"},
    {"ImportOfManyFiles", {"--import=edges", "--output=n.grf", "a.edges", "b.edges"},
     "vorna: --import reads one file, and 2 are given; try 'vorna --help'"},
    {"PictureNamedTwice", {"--render=a.png", "--output=b.png", "a.grf"},
     "vorna: --render=a.png and --output=b.png both name the picture; give one; try 'vorna "
     "--help'"},
    {"OutputWithoutACommand", {"--output=r.txt", "a.grf"},
     "vorna: no batch command given; try 'vorna --help'"},
    {"EmptyFileName", {"--report", ""},
     "vorna: the graph file name is empty; try 'vorna --help'"},
    {"ReportSettingWithoutReport", {"--lang=hu", "a"},
     "vorna: option '--lang' needs --report; try 'vorna --help'"},
    {"NoCommand", {"a"}, "vorna: no batch command given; try 'vorna --help'"},
    {"RenderNeedsAGraphFile", {"--render"}, "vorna: no graph file given; try 'vorna --help'"},
    {"RenderPictureIsNeverEmpty", {"--render=", "a"},
     "vorna: option '--render' needs a value; try 'vorna --help'"},
    {"RenderAndReportTogether", {"--render=a.png", "--report", "a"},
     "vorna: --report and --render are two commands; give one; try 'vorna --help'"},
    {"ReportSettingWithRender", {"--render=a.png", "--lang=hu", "a"},
     "vorna: option '--lang' needs --report; try 'vorna --help'"},
    {"AmbiguousStartOfNames", {"--re", "a"},
     "vorna: option '--re' is ambiguous; possibilities: '--report' '--render'; try 'vorna "
     "--help'"},
    {"StartOfAFlagTakesNoValue", {"--rep=yes", "a"},
     "vorna: option '--report' takes no value; try 'vorna --help'"},
    {"DesktopOptionOnlyByItsWholeName", {"--pres=x", "--report", "a"},
     "vorna: unknown option '--pres'; try 'vorna --help'"},
    {"LongerThanTheName", {"--reports", "a"},
     "vorna: unknown option '--reports'; try 'vorna --help'"},
    {"UnknownReportFormat", {"--report", "--format=xml", "a"},
     "vorna: unknown format 'xml' (text or json); try 'vorna --help'"},
    {"JsonHasNoLanguage", {"--report", "--format=json", "--lang=hu", "a"},
     "vorna: option '--lang' is for the text report, not --format=json; try 'vorna --help'"},
    {"JsonHasNoEncoding", {"--report", "--encoding=utf8", "--format=json", "a"},
     "vorna: option '--encoding' is for the text report, not --format=json; try 'vorna "
     "--help'"},
    {"JsonHasNoInputData", {"--report", "--format=json", "--input=none", "a"},
     "vorna: option '--input' is for the text report, not --format=json; try 'vorna --help'"},
    {"JsonOutputNamesOneFile", {"--report", "--format=json", "--output=o.json", "a", "b"},
     "vorna: --output=o.json names the result of one graph file, and 2 are given; try 'vorna "
     "--help'"},
    {"FormatNeedsTheReport", {"--format=json", "a"},
     "vorna: option '--format' needs --report or --compare; try 'vorna "
     "--help'"},
    {"FormatIsNotForPictures", {"--render", "--format=json", "a"},
     "vorna: option '--format' needs --report or --compare; try 'vorna "
     "--help'"},
    {"FormatIsNotForExports", {"--export=dot", "--format=json", "a"},
     "vorna: option '--format' needs --report or --compare; try 'vorna "
     "--help'"},
    {"CompareTakesTwoFiles", {"--compare", "a.grf"},
     "vorna: --compare takes two graph files, and 1 is given; try 'vorna --help'"},
    {"CompareTakesNoThirdFile", {"--compare", "a", "b", "c"},
     "vorna: --compare takes two graph files, and 3 are given; try 'vorna --help'"},
    {"CompareNeedsFiles", {"--compare"},
     "vorna: --compare takes two graph files, and 0 are given; try 'vorna --help'"},
    {"CompareIsACommandOfItsOwn", {"--report", "--compare", "a", "b"},
     "vorna: --compare and --report are two commands; give one; try 'vorna --help'"},
    {"CompareIsNotAnExport", {"--compare", "--export=dot", "a", "b"},
     "vorna: --compare and --export are two commands; give one; try 'vorna --help'"},
    {"CompareHasNoLanguage", {"--compare", "--lang=hu", "a", "b"},
     "vorna: option '--lang' needs --report; try 'vorna --help'"},
    {"CompareRunsNoAnalyses", {"--compare", "--analyses=extra", "a", "b"},
     "vorna: option '--analyses' needs --report; try 'vorna --help'"},
    {"CompareWritesNoFile", {"--compare", "--output=x", "a", "b"},
     "vorna: --compare prints its answer and takes no --output; try 'vorna --help'"},
    {"CompareIsNotDirected", {"--compare", "--directed", "a", "b"},
     "vorna: option '--directed' needs --import; try 'vorna --help'"},
    {"CompareTakesNoValue", {"--compare=b", "a"},
     "vorna: option '--compare' takes no value; try 'vorna --help'"},
    {"FlowNodeIsOneLetter", {"--report", "--analyses=flow", "--from=AB", "a"},
     "vorna: option '--from' takes a node letter A..Z, not 'AB'; try 'vorna --help'"},
    {"FlowNodeIsALetter", {"--report", "--analyses=flow", "--to=1", "a"},
     "vorna: option '--to' takes a node letter A..Z, not '1'; try 'vorna --help'"},
    {"FlowNodeIsAnAsciiLetter", {"--report", "--analyses=flow", "--to=\xC3\x81", "a"},
     "vorna: option '--to' takes a node letter A..Z, not '\xC3\x81'; try 'vorna --help'"},
    {"FlowNodeNeedsAValue", {"--report", "--analyses=flow", "--from=", "a"},
     "vorna: option '--from' needs a value; try 'vorna --help'"},
    {"FlowNodesNeedTheFlow", {"--report", "--to=c", "a"},
     "vorna: option '--to' needs the flow analysis (--analyses=flow or extra); try 'vorna "
     "--help'"},
    {"FlowNodesNeedTheFlowAmongOthers", {"--report", "--analyses=cuts,paths", "--from=c", "a"},
     "vorna: option '--from' needs the flow analysis (--analyses=flow or extra); try 'vorna "
     "--help'"},
    {"FlowNodesDiffer", {"--report", "--analyses=flow", "--from=c", "--to=C", "a"},
     "vorna: --from and --to name the same node 'C'; try 'vorna --help'"},
    {"FlowNodesNeedTheReport", {"--render", "--from=c", "a"},
     "vorna: option '--from' needs --report; try 'vorna --help'"},
    {"FlowNodesAreNotExported", {"--export=dot", "--to=c", "a"},
     "vorna: option '--to' needs --report; try 'vorna --help'"},
    {"UnknownAlgorithm", {"--steps=kruskal", "a"},
     "vorna: unknown algorithm 'kruskal' (dijkstra, prim, bfs, dfs, topological, euler or flow); "
     "try 'vorna --help'"},
    {"AlgorithmByItsWholeName", {"--steps=dijk", "a"},
     "vorna: unknown algorithm 'dijk' (dijkstra, prim, bfs, dfs, topological, euler or flow); "
     "try 'vorna --help'"},
    {"StepsNeedAnAlgorithm", {"--steps"},
     "vorna: option '--steps' needs a value; try 'vorna --help'"},
    {"StepsNeedAGraphFile", {"--steps=bfs"}, "vorna: no graph file given; try 'vorna --help'"},
    {"StepsAreNotAReport", {"--steps=bfs", "--report", "a"},
     "vorna: --steps and --report are two commands; give one; try 'vorna --help'"},
    {"StepsAreNotACompare", {"--compare", "--steps=bfs", "a", "b"},
     "vorna: --steps and --compare are two commands; give one; try 'vorna --help'"},
    {"StepsAreNotAPicture", {"--steps=bfs", "--render", "a"},
     "vorna: --steps and --render are two commands; give one; try 'vorna --help'"},
    {"StepsRunNoAnalyses", {"--steps=prim", "--analyses=tree", "a"},
     "vorna: option '--analyses' needs --report; try 'vorna --help'"},
    {"StepsHaveNoEncoding", {"--steps=prim", "--encoding=utf8", "a"},
     "vorna: option '--encoding' needs --report; try 'vorna --help'"},
    {"StepsAreNotDirected", {"--steps=prim", "--directed", "a"},
     "vorna: option '--directed' needs --import; try 'vorna --help'"},
    {"JsonStepsHaveNoLanguage", {"--steps=flow", "--format=json", "--lang=en", "a"},
     "vorna: option '--lang' is for the text lines, not --format=json; try 'vorna --help'"},
    {"StepsOutputNamesOneFile", {"--steps=dfs", "--output=s.txt", "a", "b"},
     "vorna: --output=s.txt names the result of one graph file, and 2 are given; try 'vorna "
     "--help'"},
    {"TopologicalStartsNowhereChosen", {"--steps=topological", "--from=b", "a"},
     "vorna: --steps=topological takes no --from; try 'vorna --help'"},
    {"EulerStartsNowhereChosen", {"--steps=euler", "--from=a", "a"},
     "vorna: --steps=euler takes no --from; try 'vorna --help'"},
    {"OnlyTheFlowHasAnEnd", {"--steps=dijkstra", "--to=c", "a"},
     "vorna: --steps=dijkstra takes no --to; try 'vorna --help'"},
    {"FlowStepsBetweenTwoNodes", {"--steps=flow", "--from=d", "--to=D", "a"},
     "vorna: --from and --to name the same node 'D'; try 'vorna --help'"},
    {"StepsStartAtALetter", {"--steps=bfs", "--from=2", "a"},
     "vorna: option '--from' takes a node letter A..Z, not '2'; try 'vorna --help'"},
    {"CropNeedsThePicture", {"--export=dot", "--crop", "a"},
     "vorna: option '--crop' needs --render; try 'vorna --help'"},
    {"ScaleNeedsThePicture", {"--scale=2", "a"}, "vorna: option '--scale' needs --render; try 'vorna --help'"},
    {"ScaleUpToFour", {"--render", "--scale=5", "a"},
     "vorna: option '--scale' takes 1, 2, 3 or 4, not '5'; try 'vorna --help'"},
    {"ScaleAWholeNumber", {"--render", "--scale=1.5", "a"},
     "vorna: option '--scale' takes 1, 2, 3 or 4, not '1.5'; try 'vorna --help'"},
    {"ShowNeedsThePicture", {"--report", "--show=tree", "a"},
     "vorna: option '--show' needs --render; try 'vorna --help'"},
    {"ShowDrawsAnAnalysisItKnows", {"--render", "--show=paths", "a"},
     "vorna: unknown drawing 'paths' (path, tree, euler, hamiltonian, bipartite, coloring, cuts, flow, "
     "matching or clique); try 'vorna --help'"},
    {"ADrawnColouringHasNoEnds", {"--render", "--show=coloring", "--from=b", "a"},
     "vorna: option '--from' needs --report; try 'vorna --help'"},
    {"ADrawnFlowBetweenTwoNodes", {"--render", "--show=flow", "--from=c", "--to=C", "a"},
     "vorna: --from and --to name the same node 'C'; try 'vorna --help'"},
    {"TheTreeHasNoEnds", {"--render", "--show=tree", "--to=b", "a"},
     "vorna: option '--to' needs --report; try 'vorna --help'"},
    {"ADrawnPathReadsNoLanguage", {"--render", "--show=path", "--lang=hu", "a"},
     "vorna: option '--lang' needs --report; try 'vorna --help'"},
    {"ADrawnPathBetweenTwoNodes", {"--render", "--show=path", "--from=b", "--to=B", "a"},
     "vorna: --from and --to name the same node 'B'; try 'vorna --help'"},
};

class UsageErrors : public testing::TestWithParam<TErrorCase> {};

TEST_P(UsageErrors, GiveAOneLineHint) {
  const TErrorCase& c = GetParam();
  const TBatchOptions options = ParseBatchOptions(c.Arguments);
  EXPECT_EQ(options.Action, TBatchAction::UsageError);
  EXPECT_EQ(options.Error, c.Error);
}

INSTANTIATE_TEST_SUITE_P(Table, UsageErrors, testing::ValuesIn(ErrorCases),
                         CaseName<TErrorCase>);

struct TAnswerCase {
  const char* Name;
  TArguments Arguments;
  TBatchAction Action;
};

// Arguments are read from the left, and the first that settles the matter ends the reading. With
// --report --help --bogus, --help answers before --bogus is met; with --bogus --help the error
// comes first. --version after --report is answered although no graph file is given. Behind --,
// --help is a file name and the action stays Report.
const TAnswerCase AnswerCases[] = {
    {"Help", {"--help"}, TBatchAction::Help},
    {"Version", {"--version"}, TBatchAction::Version},
    {"HelpBeforeAnError", {"--report", "--help", "--bogus"}, TBatchAction::Help},
    {"ErrorBeforeHelp", {"--bogus", "--help"}, TBatchAction::UsageError},
    {"VersionNeedsNoFile", {"--report", "--version"}, TBatchAction::Version},
    {"HelpAfterDashDashIsAFile", {"--report", "--", "--help"}, TBatchAction::Report},
    {"HelpByAStartOfItsName", {"--he"}, TBatchAction::Help},
    {"VersionByAStartOfItsName", {"--vers"}, TBatchAction::Version},
};

class Answers : public testing::TestWithParam<TAnswerCase> {};

TEST_P(Answers, ComeAsSoonAsTheyAreMet) {
  const TAnswerCase& c = GetParam();
  EXPECT_EQ(ParseBatchOptions(c.Arguments).Action, c.Action);
}

INSTANTIATE_TEST_SUITE_P(Table, Answers, testing::ValuesIn(AnswerCases),
                         CaseName<TAnswerCase>);

struct TBatchCase {
  TArguments Arguments;
  bool Batch;
};

TEST(DesktopArguments, TakeTheDesktopOptionsAndKeepTheRestInOrder) {
  struct TCase {
    TArguments Given;
    TArguments Kept;
    std::string Presenter;
  };
  // Both ways of giving the presenter are taken out together with the value. The -- is dropped and
  // what follows it is kept as it stands, so --presenter there is a plain argument and Presenter
  // stays empty.
  const TCase cases[] = {
      {{}, {}, ""},
      {{"net.grf"}, {"net.grf"}, ""},
      {{"net.grf", "more"}, {"net.grf", "more"}, ""},
      {{"--presenter=blocks", "net.grf"}, {"net.grf"}, "blocks"},
      {{"--presenter", "blocks", "net.grf"}, {"net.grf"}, "blocks"},
      {{"net.grf", "--presenter", "kitty"}, {"net.grf"}, "kitty"},
      {{"--", "--presenter"}, {"--presenter"}, ""},
      {{"-"}, {"-"}, ""},
  };
  for (const TCase& c : cases) {
    const TDesktopArguments desktop = ParseDesktopArguments(c.Given);
    EXPECT_EQ(desktop.Rest, c.Kept);
    EXPECT_EQ(desktop.Presenter, c.Presenter);
  }
}

TEST(IsBatchCommand, TellsBatchWorkFromTheDesktop) {
  // A list is batch work once an option other than the desktop's stands before --. Unknown ones
  // count too: --bogus goes to the batch side, where ParseBatchOptions makes it a usage error.
  // Plain file names, a lone - and whatever comes after -- do not count, so -- --report is left to
  // the desktop.
  const TBatchCase cases[] = {
      {{}, false},
      {{"net.grf"}, false},
      {{"net.grf", "extra"}, false},
      {{"-"}, false},
      {{"--presenter=blocks", "net.grf"}, false},
      {{"--", "--report"}, false},
      {{"--report", "net.grf"}, true},
      {{"net.grf", "--report"}, true},
      {{"--help"}, true},
      {{"--version"}, true},
      {{"--render", "net.grf"}, true},
      {{"--bogus"}, true},
      {{"-x", "net.grf"}, true},
      {{"--lang=hu", "net.grf"}, true},
      {{"--report", "--", "x"}, true},
  };
  for (const TBatchCase& c : cases) {
    // These rows have no Name, so the joined arguments tell which one failed.
    std::string joined;
    for (const std::string& argument : c.Arguments) joined += argument + " ";
    EXPECT_EQ(IsBatchCommand(c.Arguments), c.Batch) << joined;
  }
}

}  // namespace
