#include "cli/batch_options.h"

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_kinds.h"
#include "bgi/png_writer.h"
#include "codepage/printable_text.h"

namespace {

struct TListName {
  std::string_view Name;
  uint32_t Bit;
};

// The names of --analyses: each analysis by its own name, and "extra" for
// all the further ones ("all" stays the report's nine). Made when
// --analyses is first read, not at every start.
const std::vector<TListName>& AnalysisNames() {
  static const std::vector<TListName> names = [] {
    std::vector<TListName> list;
    for (const TAnalysisKind& kind : AnalysisKinds()) list.push_back({kind.OptionName, kind.Bit});
    list.push_back({"extra", AnalysisExtra});
    return list;
  }();
  return names;
}

constexpr TListName InputNames[] = {
    {"nodeweights", InputNodeWeights},
    {"edgeweights", InputEdgeWeights},
    {"adjacency", InputAdjacency},
};

constexpr TListName LanguageNames[] = {{"en", 0}, {"hu", 1}};

constexpr TListName ReportFormatNames[] = {
    {"text", static_cast<uint16_t>(TReportFormat::Text)},
    {"json", static_cast<uint16_t>(TReportFormat::Json)},
};

// Settings of the text report alone, which JSON has no use for.
constexpr std::string_view TextOnlyOptionNames[] = {"--lang", "--input", "--encoding"};

constexpr TListName ShowNames[] = {
    {"path", static_cast<uint16_t>(TShowDrawing::Path)},
    {"tree", static_cast<uint16_t>(TShowDrawing::Tree)},
    {"euler", static_cast<uint16_t>(TShowDrawing::Euler)},
    {"hamiltonian", static_cast<uint16_t>(TShowDrawing::Hamiltonian)},
    {"bipartite", static_cast<uint16_t>(TShowDrawing::Bipartite)},
    {"coloring", static_cast<uint16_t>(TShowDrawing::Coloring)},
    {"cuts", static_cast<uint16_t>(TShowDrawing::Cuts)},
    {"flow", static_cast<uint16_t>(TShowDrawing::Flow)},
    {"matching", static_cast<uint16_t>(TShowDrawing::Matching)},
    {"clique", static_cast<uint16_t>(TShowDrawing::Clique)},
};

constexpr TListName EncodingNames[] = {
    {"cp437", static_cast<uint16_t>(TReportEncoding::Cp437)},
    {"utf8", static_cast<uint16_t>(TReportEncoding::Utf8)},
};

// Options the desktop reads itself; the batch side accepts and ignores them.
// --presenter overrides the detected way of showing the graphics screen.
constexpr std::string_view PresenterOption = "--presenter";
// A new name here also needs a row in TOptionParser::Options, or the batch side refuses it as
// unknown.
constexpr std::string_view DesktopOptionNames[] = {PresenterOption};

// Settings only the report reads: given to another command, they are named
// as needing --report.
constexpr std::string_view ReportOnlyOptionNames[] = {"--lang",     "--analyses", "--input",
                                                      "--encoding", "--from",     "--to"};

bool IsOneOf(std::span<const std::string_view> names, std::string_view name) {
  for (std::string_view option : names) {
    if (option == name) return true;
  }
  return false;
}

// The report's settings a step run reads too.
constexpr std::string_view StepSettingNames[] = {"--lang", "--from", "--to"};

// The report's settings a path drawn by --render --show=path reads.
constexpr std::string_view PathSettingNames[] = {"--from", "--to"};


// The problem may quote an argument, which goes to the terminal escaped.
std::string UsageHint(const std::string& problem) {
  return "vorna: " + PrintableText(problem) + "; try 'vorna --help'";
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

// The names of a table's entries as a sentence lists them: "a, b or c".
template <class TEntries>
std::string ChoiceList(const TEntries& entries) {
  std::string names;
  const size_t count = std::size(entries);
  for (size_t row = 0; row < count; ++row) {
    if (row > 0) names += row + 1 == count ? " or " : ", ";
    names += std::data(entries)[row].Name;
  }
  return names;
}

bool FindName(std::span<const TListName> names, std::string_view name, uint32_t& bit) {
  for (const TListName& entry : names) {
    if (entry.Name == name) {
      bit = entry.Bit;
      return true;
    }
  }
  return false;
}

// A comma-separated list of names, or "all" or "none" (which may be mixed
// in: the result is the union). Leaves `badName` set to the first name that
// is none of them.
bool ParseNameList(std::string_view list, std::span<const TListName> names, uint32_t all,
                   uint32_t& bits, std::string& badName) {
  bits = 0;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma - start);
    uint32_t bit = 0;
    if (name == "all") {
      bits |= all;
    } else if (name != "none") {
      if (!FindName(names, name, bit)) {
        badName = name;
        return false;
      }
      bits |= bit;
    }
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

class TOptionParser {
 public:
  explicit TOptionParser(const std::vector<std::string>& arguments) : Arguments(arguments) {}

  TBatchOptions Parse();

 private:
  using THandler = void (TOptionParser::*)(const std::string& value);
  // One row of the option table. Apply gets an empty string when the option came without a value.
  struct TOptionSpec {
    std::string_view Name;
    bool TakesValue;
    THandler Apply;
    // Only after "=", as getopt_long reads such a value: the next argument
    // stays a graph file.
    bool ValueOptional = false;
  };
  static const TOptionSpec Options[];

  bool Failed() const { return !Result.Error.empty(); }
  void Fail(const std::string& problem) { Result.Error = UsageHint(problem); }
  const TOptionSpec* FindOption(const std::string& name);
  void ReadOption(const std::string& argument);
  bool TakeValue(const std::string& name, bool hasValue, std::string& value);
  void ReadGraphFile(const std::string& argument);
  std::string SingleOutputOption() const;
  // The first option given that is among `among` and not among `except`,
  // to name it when it is misplaced; empty when none is.
  std::string FirstGiven(std::span<const std::string_view> among,
                         std::span<const std::string_view> except = {}) const;
  std::string ReportSettingProblem() const;
  std::string SettingProblem(const std::string& firstSetting) const;
  void Finish();

  void Help(const std::string&) { Result.Action = TBatchAction::Help; }
  void Version(const std::string&) { Result.Action = TBatchAction::Version; }
  void Report(const std::string&) { SeenReport = true; }
  void Compare(const std::string&) { SeenCompare = true; }
  void FinishCompare();
  void Steps(const std::string& value);
  void FinishSteps();
  const char* OtherCommand() const;
  // The first of --report, --render, --export and --import given, or null.
  const char* FileCommand() const;
  std::string OwnCommandProblem(const std::string& command, const char* other,
                                const std::string& foreignSetting) const;
  // The output option that names one result, given with several graph files.
  std::string ManyFilesProblem(const std::string& output) const;
  void Render(const std::string& value) {
    SeenRender = true;
    Result.RenderPath = value;
  }
  void Show(const std::string& value);
  void Crop(const std::string&) { Result.Crop = true; }
  void Scale(const std::string& value);
  // A setting --render does not read, or --show given to another command.
  std::string RenderSettingProblem() const;
  void Export(const std::string& value) { SeenExport = ChooseFormat(value, false); }
  void Import(const std::string& value) { SeenImport = ChooseFormat(value, true); }
  bool ChooseFormat(const std::string& value, bool reading);
  void Directed(const std::string&) { Result.Directed = true; }
  void Generate(const std::string& value) {
    SeenGenerate = true;
    GenerateFamily = value;
  }
  void Weights(const std::string& value) { WeightsValue = value; }
  void FinishGenerate();
  void FinishExchange();
  void DesktopSetting(const std::string&) {}
  void Language(const std::string& value) {
    Choose(LanguageNames, "language", value, Result.Language);
  }
  void Analyses(const std::string& value) {
    List(AnalysisNames(), AnalysisAll, "analysis", value, Result.Analyses);
  }
  void Input(const std::string& value) {
    List(InputNames, InputAll, "input data", value, Result.InputData);
  }
  void Encoding(const std::string& value);
  void Format(const std::string& value);
  void From(const std::string& value) { FlowNode("--from", value, Result.FlowFrom); }
  void To(const std::string& value) { FlowNode("--to", value, Result.FlowTo); }
  void FlowNode(const std::string& name, const std::string& value, int& node);
  std::string FlowNodesProblem() const;
  // --from and --to naming one node, or empty.
  std::string SameNodeProblem() const;
  void Output(const std::string& value) {
    Result.HasOutput = true;
    Result.Output = value;
  }
  void Choose(std::span<const TListName> names, const std::string& what, const std::string& value,
              uint16_t& field);
  template <class TBits>
  void List(std::span<const TListName> names, uint32_t all, const std::string& what,
            const std::string& value, TBits& field);

  const std::vector<std::string>& Arguments;
  size_t Next = 0;
  TBatchOptions Result;
  bool Answered = false;  // --help or --version: nothing after it is read
  bool SeenReport = false;
  bool SeenRender = false;
  bool SeenExport = false;
  bool SeenImport = false;
  bool SeenCompare = false;
  bool SeenSteps = false;
  bool SeenGenerate = false;
  std::string GenerateFamily;
  std::string WeightsValue;  // of --weights, empty when not given
  std::vector<std::string> Given;  // the options taken, in the order given
  bool SeenFormat = false;
};

// Every option the command line knows, the desktop's own included.
const TOptionParser::TOptionSpec TOptionParser::Options[] = {
    {"--help", false, &TOptionParser::Help},
    {"--version", false, &TOptionParser::Version},
    {"--report", false, &TOptionParser::Report},
    {"--compare", false, &TOptionParser::Compare},
    {"--steps", true, &TOptionParser::Steps},
    {"--render", true, &TOptionParser::Render, true},
    {"--show", true, &TOptionParser::Show},
    {"--crop", false, &TOptionParser::Crop},
    {"--scale", true, &TOptionParser::Scale},
    {"--lang", true, &TOptionParser::Language},
    {"--analyses", true, &TOptionParser::Analyses},
    {"--input", true, &TOptionParser::Input},
    {"--output", true, &TOptionParser::Output},
    {"--encoding", true, &TOptionParser::Encoding},
    {"--format", true, &TOptionParser::Format},
    {"--export", true, &TOptionParser::Export},
    {"--import", true, &TOptionParser::Import},
    {"--directed", false, &TOptionParser::Directed},
    {"--generate", true, &TOptionParser::Generate},
    {"--weights", true, &TOptionParser::Weights},
    {"--from", true, &TOptionParser::From},
    {"--to", true, &TOptionParser::To},
    {PresenterOption, true, &TOptionParser::DesktopSetting},
};

TBatchOptions TOptionParser::Parse() {
  bool optionsEnded = false;
  while (Next < Arguments.size() && !Failed() && !Answered) {
    const std::string& argument = Arguments[Next++];
    // Only the first "--" ends the options; a second one is a file name. A lone "-" is too short
    // for an option and is also taken as a file, which --import reads as standard input.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      ReadOption(argument);
    } else {
      ReadGraphFile(argument);
    }
  }
  // An answer skips the checks: "--report --help" prints the usage although no graph file is
  // named.
  if (!Failed() && !Answered) Finish();
  return Result;
}

// The option an argument names: its exact name or, as getopt_long allows,
// a start of the name that fits one batch option alone ("--lang" for
// "--la"). The desktop's own options are known by their whole names only,
// since the desktop reads them itself.
const TOptionParser::TOptionSpec* TOptionParser::FindOption(const std::string& name) {
  const TOptionSpec* found = nullptr;
  std::string candidates;
  for (const TOptionSpec& option : Options) {
    // A whole name wins at once, whatever shorter matches came before it.
    if (option.Name == name) return &option;
    // At least one character after the dashes is needed; otherwise the name "--", cut from "--=x",
    // would fit every batch option.
    const bool batchStart = name.size() >= 3 && option.Name.starts_with(name) &&
                            !IsDesktopOption(std::string(option.Name));
    if (!batchStart) continue;
    // Only the first match sets `found`, and any further one clears it for good, since
    // `candidates` is no longer empty. "--rep" finds --report, while "--re" fits --report and
    // --render and ends as null with both listed.
    found = candidates.empty() ? &option : nullptr;
    candidates.append(1, ' ').append(Quoted(option.Name));
  }
  if (candidates.empty()) {
    Fail("unknown option " + Quoted(name));
  } else if (!found) {
    std::string problem = "option ";
    problem.append(Quoted(name)).append(" is ambiguous; possibilities:").append(candidates);
    Fail(problem);
  }
  return found;
}

void TOptionParser::ReadOption(const std::string& argument) {
  const size_t equals = argument.find('=');
  const bool hasValue = equals != std::string::npos;
  std::string value = hasValue ? argument.substr(equals + 1) : std::string();
  const TOptionSpec* option = FindOption(argument.substr(0, equals));
  if (!option) return;
  const std::string name(option->Name);
  if (!option->TakesValue && hasValue) {
    Fail("option " + Quoted(name) + " takes no value");
  } else if (!option->TakesValue || (option->ValueOptional && !hasValue) ||
             TakeValue(name, hasValue, value)) {
    Given.push_back(name);
    (this->*option->Apply)(value);
    Answered = Result.Action == TBatchAction::Help || Result.Action == TBatchAction::Version;
  }
}

// The value of an option that needs one: after "=" or, as getopt_long
// reads it, the whole next argument.
bool TOptionParser::TakeValue(const std::string& name, bool hasValue, std::string& value) {
  // The next argument is taken even when it starts with a dash: "--output --report" names a file
  // "--report" and asks for no report.
  if (!hasValue && Next < Arguments.size()) {
    value = Arguments[Next++];
    hasValue = true;
  }
  if (!hasValue || value.empty()) {
    Fail("option " + Quoted(name) + " needs a value");
    return false;
  }
  return true;
}

void TOptionParser::Encoding(const std::string& value) {
  // A local is needed because the field is an enum. After an unknown name it is still 0, so Cp437
  // is stored, but Error keeps that result from being used.
  uint16_t encoding = 0;
  Choose(EncodingNames, "encoding", value, encoding);
  Result.Encoding = static_cast<TReportEncoding>(encoding);
}

// A node letter in either case.
void TOptionParser::FlowNode(const std::string& name, const std::string& value, int& node) {
  const char letter = value.size() == 1 ? value[0] : '\0';
  if (letter >= 'a' && letter <= 'z') {
    node = letter - 'a' + 1;
  } else if (letter >= 'A' && letter <= 'Z') {
    node = letter - 'A' + 1;
  } else {
    Fail("option " + Quoted(name) + " takes a node letter A..Z, not " + Quoted(value));
  }
}

// The flow's nodes make sense only where the flow runs, and two ends.
std::string TOptionParser::FlowNodesProblem() const {
  const char* given = Result.FlowFrom ? "--from" : "--to";
  if ((Result.FlowFrom || Result.FlowTo) && !(Result.Analyses & AnalysisFlow)) {
    return "option " + Quoted(given) + " needs the flow analysis (--analyses=flow or extra)";
  }
  return SameNodeProblem();
}

std::string TOptionParser::SameNodeProblem() const {
  if (!Result.FlowFrom || Result.FlowFrom != Result.FlowTo) return {};
  return "--from and --to name the same node " + Quoted(std::string(1, NodeLetter(Result.FlowTo)));
}

void TOptionParser::Show(const std::string& value) {
  uint32_t drawing = 0;
  if (!FindName(ShowNames, value, drawing)) {
    Fail("unknown drawing " + Quoted(value) + " (" + ChoiceList(ShowNames) + ")");
    return;
  }
  Result.Show = static_cast<TShowDrawing>(drawing);
}

// The message names the scales the PNG writer takes.
static_assert(MaxPngScale == 4, "the --scale message lists 1 to 4");

void TOptionParser::Scale(const std::string& value) {
  if (value.size() != 1 || value[0] < '1' || value[0] > '0' + MaxPngScale) {
    Fail("option '--scale' takes 1, 2, 3 or 4, not " + Quoted(value));
    return;
  }
  Result.Scale = value[0] - '0';
}

// A drawn path or flow reads --from and --to; nothing else of the report's.
std::string TOptionParser::RenderSettingProblem() const {
  if (!ReadsEndNodes(Result.Show)) return ReportSettingProblem();
  return SettingProblem(FirstGiven(ReportOnlyOptionNames, PathSettingNames));
}

void TOptionParser::Format(const std::string& value) {
  uint32_t format = 0;
  if (!FindName(ReportFormatNames, value, format)) {
    Fail("unknown format " + Quoted(value) + " (text or json)");
    return;
  }
  Result.ReportFormat = static_cast<TReportFormat>(format);
  SeenFormat = true;
}

void TOptionParser::Choose(std::span<const TListName> names, const std::string& what,
                           const std::string& value, uint16_t& field) {
  uint32_t found = 0;
  if (!FindName(names, value, found)) {
    Fail("unknown " + what + " " + Quoted(value));
    return;
  }
  field = static_cast<uint16_t>(found);
}

template <class TBits>
void TOptionParser::List(std::span<const TListName> names, uint32_t all, const std::string& what,
                         const std::string& value, TBits& field) {
  std::string badName;
  uint32_t bits = 0;
  if (!ParseNameList(value, names, all, bits, badName)) {
    Fail("unknown " + what + " " + Quoted(badName));
    return;
  }
  field = static_cast<TBits>(bits);
}

void TOptionParser::ReadGraphFile(const std::string& argument) {
  if (argument.empty()) {
    Fail("the graph file name is empty");
    return;
  }
  // GraphFile is the first of GraphFiles. As empty names are refused above, an empty GraphFile
  // means that none was given, which FinishExchange relies on.
  if (Result.GraphFiles.empty()) Result.GraphFile = argument;
  Result.GraphFiles.push_back(argument);
}

std::string TOptionParser::FirstGiven(std::span<const std::string_view> among,
                                      std::span<const std::string_view> except) const {
  for (const std::string& name : Given) {
    if (IsOneOf(among, name) && !IsOneOf(except, name)) return name;
  }
  return {};
}

// A setting of the report given to another command, or to none.
std::string TOptionParser::ReportSettingProblem() const {
  return SettingProblem(FirstGiven(ReportOnlyOptionNames));
}

// The first misplaced setting of the report, or --format given to none of
// the commands that read it.
std::string TOptionParser::SettingProblem(const std::string& firstSetting) const {
  if (!firstSetting.empty()) return "option " + Quoted(firstSetting) + " needs --report";
  if (SeenFormat) return "option '--format' needs --report or --compare";
  return {};
}

// The option that names one result file, or empty when each result goes
// beside its graph.
std::string TOptionParser::SingleOutputOption() const {
  // When both are set the path hides --output, but Finish refuses that pair before it uses this
  // text.
  if (!Result.RenderPath.empty()) return "--render=" + Result.RenderPath;
  if (Result.HasOutput) return "--output=" + Result.Output;
  return {};
}

bool TOptionParser::ChooseFormat(const std::string& value, bool reading) {
  const std::optional<TExchangeFormat> format = FindExchangeFormat(value);
  if (format && reading && IsWriteOnlyFormat(*format)) {
    Fail("format " + Quoted(value) + " is written only; --import reads dot, graphml, edges or csv");
    return false;
  }
  if (!format) {
    Fail("unknown format " + Quoted(value) +
         (reading ? " (dot, graphml, edges or csv)" : " (dot, graphml, edges, csv or tikz)"));
    return false;
  }
  Result.Format = *format;
  return true;
}

// --export writes beside the graph by default; --import needs to be told
// where the new graph goes. Only an edge list or a matrix cannot say its
// direction itself.
void TOptionParser::FinishExchange() {
  const bool takesDirection = SeenImport && (Result.Format == TExchangeFormat::Edges ||
                                             Result.Format == TExchangeFormat::Csv);
  if ((SeenExport && SeenImport) || SeenReport || SeenRender) {
    Fail("--report, --render, --export and --import are separate commands; give one");
  } else if (const std::string misplaced = ReportSettingProblem(); !misplaced.empty()) {
    Fail(misplaced);
  } else if (Result.GraphFile.empty()) {
    Fail(SeenExport ? "no graph file given" : "no file to import given");
  } else if (SeenImport && !Result.HasOutput) {
    Fail("--import needs --output=FILE.GRF");
  } else if (SeenImport && Result.GraphFiles.size() > 1) {
    Fail("--import reads one file, and " + std::to_string(Result.GraphFiles.size()) +
         " are given");
  } else if (Result.HasOutput && Result.GraphFiles.size() > 1) {
    Fail(ManyFilesProblem("--output=" + Result.Output));
  } else if (Result.Directed && !takesDirection) {
    Fail("--directed is for --import=edges and --import=csv");
  } else {
    Result.Action = SeenExport ? TBatchAction::Export : TBatchAction::Import;
  }
}

// What keeps a command of its own from the rest of the line: another
// command, a setting it does not read, or --directed; empty when nothing does.
std::string TOptionParser::OwnCommandProblem(const std::string& command, const char* other,
                                             const std::string& foreignSetting) const {
  if (other) return command + " and " + other + " are two commands; give one";
  if (!foreignSetting.empty()) return "option " + Quoted(foreignSetting) + " needs --report";
  if (Result.Directed) return "option '--directed' needs --import";
  return {};
}

std::string TOptionParser::ManyFilesProblem(const std::string& output) const {
  return output + " names the result of one graph file, and " +
         std::to_string(Result.GraphFiles.size()) + " are given";
}

const char* TOptionParser::FileCommand() const {
  return SeenReport   ? "--report"
         : SeenRender ? "--render"
         : SeenExport ? "--export"
         : SeenImport ? "--import"
                      : nullptr;
}

// The first command given besides --compare and --steps, or null.
const char* TOptionParser::OtherCommand() const {
  if (const char* command = FileCommand()) return command;
  return SeenGenerate ? "--generate" : nullptr;
}

// A generated graph reads no graph file and needs to be told where it goes;
// a description it cannot make is a usage error with its reason.
void TOptionParser::FinishGenerate() {
  const char* other = SeenSteps ? "--steps" : SeenCompare ? "--compare" : FileCommand();
  if (other) {
    Fail(std::string("--generate and ") + other + " are two commands; give one");
  } else if (const std::string misplaced = ReportSettingProblem(); !misplaced.empty()) {
    Fail(misplaced);
  } else if (!Result.GraphFiles.empty()) {
    Fail("--generate reads no graph file, and " + Quoted(Result.GraphFiles.front()) + " is given");
  } else if (!Result.HasOutput) {
    Fail("--generate needs --output=FILE.GRF");
  } else if (const std::string problem = ReadGenerateRequest(GenerateFamily, WeightsValue,
                                                              Result.Directed, Result.Generate);
             !problem.empty()) {
    Fail("cannot generate " + Quoted(GenerateFamily) + ": " + problem);
  } else {
    Result.Action = TBatchAction::Generate;
  }
}

// Two graph files and nothing to write but the answer, as cmp takes them.
void TOptionParser::FinishCompare() {
  const size_t files = Result.GraphFiles.size();
  if (const std::string problem =
          OwnCommandProblem("--compare", OtherCommand(), FirstGiven(ReportOnlyOptionNames));
      !problem.empty()) {
    Fail(problem);
  } else if (Result.HasOutput) {
    Fail("--compare prints its answer and takes no --output");
  } else if (files != 2) {
    Fail("--compare takes two graph files, and " + std::to_string(files) +
         (files == 1 ? " is given" : " are given"));
  } else {
    Result.Action = TBatchAction::Compare;
  }
}

void TOptionParser::Steps(const std::string& value) {
  if (const TStepAlgorithmName* algorithm = FindStepAlgorithm(value)) {
    Result.StepAlgorithm = algorithm->Algorithm;
    SeenSteps = true;
    return;
  }
  Fail("unknown algorithm " + Quoted(value) + " (" + ChoiceList(StepAlgorithms) + ")");
}

// A step run reads the graph files, the language, the format and the nodes
// its algorithm starts (and ends) at; its lines go to standard output or to
// the one --output of a single graph file.
void TOptionParser::FinishSteps() {
  const TStepAlgorithmName& algorithm = StepAlgorithmName(Result.StepAlgorithm);
  const std::string steps = "--steps=" + std::string(algorithm.Name);
  const char* other = SeenCompare ? "--compare" : OtherCommand();
  const size_t files = Result.GraphFiles.size();
  if (const std::string problem =
          OwnCommandProblem("--steps", other, FirstGiven(ReportOnlyOptionNames, StepSettingNames));
      !problem.empty()) {
    Fail(problem);
  } else if (const std::string textOnly = FirstGiven(TextOnlyOptionNames);
             Result.ReportFormat == TReportFormat::Json && !textOnly.empty()) {
    Fail("option " + Quoted(textOnly) + " is for the text lines, not --format=json");
  } else if (files == 0) {
    Fail("no graph file given");
  } else if (Result.HasOutput && files > 1) {
    Fail(ManyFilesProblem("--output=" + Result.Output));
  } else if (Result.FlowFrom && !algorithm.NeedsFrom) {
    Fail(steps + " takes no --from");
  } else if (Result.FlowTo && !algorithm.NeedsTo) {
    Fail(steps + " takes no --to");
  } else if (const std::string sameNode = SameNodeProblem(); !sameNode.empty()) {
    Fail(sameNode);
  } else {
    Result.Action = TBatchAction::Steps;
  }
}

void TOptionParser::Finish() {
  if (SeenGenerate) {
    FinishGenerate();
    return;
  }
  if (!WeightsValue.empty()) {
    Fail("option '--weights' needs --generate");
    return;
  }
  const char* pictureSetting = Result.Show != TShowDrawing::None ? "--show"
                               : Result.Crop                      ? "--crop"
                               : Result.Scale != 1                ? "--scale"
                                                                  : nullptr;
  if (pictureSetting && !SeenRender) {
    Fail("option " + Quoted(pictureSetting) + " needs --render");
    return;
  }
  if (SeenSteps) {
    FinishSteps();
    return;
  }
  if (SeenCompare) {
    FinishCompare();
    return;
  }
  if (SeenExport || SeenImport) {
    FinishExchange();
    return;
  }
  const std::string singleOutput = SingleOutputOption();
  const std::string misplaced = SeenReport ? std::string() : RenderSettingProblem();
  const std::string nodesProblem =
      ReadsEndNodes(Result.Show) ? SameNodeProblem() : FlowNodesProblem();
  if (Result.Directed) {
    Fail("option '--directed' needs --import");
  } else if (SeenRender && SeenReport) {
    Fail("--report and --render are two commands; give one");
  } else if (!misplaced.empty()) {
    Fail(misplaced);
  } else if (!SeenRender && !SeenReport) {
    Fail("no batch command given");
  } else if (const std::string textOnly = FirstGiven(TextOnlyOptionNames);
             Result.ReportFormat == TReportFormat::Json && !textOnly.empty()) {
    Fail("option " + Quoted(textOnly) + " is for the text report, not --format=json");
  } else if (!Result.RenderPath.empty() && Result.HasOutput) {
    Fail("--render=" + Result.RenderPath + " and --output=" + Result.Output +
         " both name the picture; give one");
  } else if (Result.GraphFiles.empty()) {
    Fail("no graph file given");
  } else if (Result.GraphFiles.size() > 1 && !singleOutput.empty()) {
    Fail(ManyFilesProblem(singleOutput));
  } else if (!nodesProblem.empty()) {
    Fail(nodesProblem);
  } else {
    Result.Action = SeenRender ? TBatchAction::Render : TBatchAction::Report;
  }
}

}  // namespace

TBatchOptions ParseBatchOptions(const std::vector<std::string>& arguments) {
  return TOptionParser(arguments).Parse();
}

// Whole names only: "--pre" is not the desktop's, so it makes the call a batch one, where
// FindOption reports it as unknown.
bool IsDesktopOption(const std::string& name) {
  for (std::string_view option : DesktopOptionNames) {
    if (option == name) return true;
  }
  return false;
}

// "--presenter=a b.grf -- --c.grf" gives the presenter "a" and the rest "b.grf" and "--c.grf".
// Unknown options land in Rest as well, and the last of several presenters counts.
TDesktopArguments ParseDesktopArguments(const std::vector<std::string>& arguments) {
  TDesktopArguments desktop;
  const std::string withValue = std::string(PresenterOption) + "=";
  bool options = true;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == PresenterOption) {
      // As the last argument, without a value, the option is dropped and Presenter stays as it
      // was.
      if (i + 1 < arguments.size()) desktop.Presenter = arguments[++i];  // the next argument
    } else if (options && argument.starts_with(withValue)) {
      desktop.Presenter = argument.substr(withValue.size());
    } else {
      desktop.Rest.push_back(argument);
    }
  }
  return desktop;
}
