#include "cli/batch_options.h"

#include <span>
#include <string_view>

namespace {

struct TListName {
  std::string_view Name;
  uint16_t Bit;
};

// The names of --analyses, in the bit order of the report's selection.
constexpr TListName AnalysisNames[] = {
    {"incidence", AnalysisIncidence},     {"components", AnalysisComponents},
    {"degrees", AnalysisDegrees},         {"prufer", AnalysisPrufer},
    {"paths", AnalysisPaths},             {"eccentricities", AnalysisEccentricities},
    {"tree", AnalysisSpanningTree},       {"topological", AnalysisTopologicalOrder},
    {"strong", AnalysisStrongComponents},
};

constexpr TListName InputNames[] = {
    {"nodeweights", InputNodeWeights},
    {"edgeweights", InputEdgeWeights},
    {"adjacency", InputAdjacency},
};

constexpr TListName LanguageNames[] = {{"en", 0}, {"hu", 1}};

constexpr TListName EncodingNames[] = {
    {"cp437", static_cast<uint16_t>(TReportEncoding::Cp437)},
    {"utf8", static_cast<uint16_t>(TReportEncoding::Utf8)},
};

// Options the desktop reads itself; the batch side accepts and ignores them.
// --presenter overrides the detected way of showing the graphics screen.
constexpr std::string_view DesktopOptionNames[] = {"--presenter"};

std::string UsageHint(const std::string& problem) {
  return "vorna: " + problem + "; try 'vorna --help'";
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

bool FindName(std::span<const TListName> names, std::string_view name, uint16_t& bit) {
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
bool ParseNameList(std::string_view list, std::span<const TListName> names, uint16_t all,
                   uint16_t& bits, std::string& badName) {
  bits = 0;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma - start);
    uint16_t bit = 0;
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
  bool Failed() const { return !Result.Error.empty(); }
  void Fail(const std::string& problem) { Result.Error = UsageHint(problem); }
  // Reads one option; false when the reading ends here (an answer or an error).
  bool ReadOption(const std::string& argument);
  bool TakeValue(const std::string& name, bool hasValue, std::string& value);
  void ApplyValue(const std::string& name, const std::string& value);
  void ApplyChoice(std::span<const TListName> names, const std::string& what,
                   const std::string& value, uint16_t& field);
  void ApplyList(std::span<const TListName> names, uint16_t all, const std::string& what,
                 const std::string& value, uint16_t& field);
  void ReadGraphFile(const std::string& argument);
  void Finish();

  const std::vector<std::string>& Arguments;
  size_t Next = 0;
  TBatchOptions Result;
  bool SeenReport = false;
  bool SeenRender = false;
  std::string FirstReportOption;  // a report setting met without --report
};

TBatchOptions TOptionParser::Parse() {
  bool optionsEnded = false;
  while (Next < Arguments.size()) {
    const std::string& argument = Arguments[Next++];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      if (!ReadOption(argument)) return Result;
    } else {
      ReadGraphFile(argument);
      if (Failed()) return Result;
    }
  }
  Finish();
  return Result;
}

bool TOptionParser::ReadOption(const std::string& argument) {
  const size_t equals = argument.find('=');
  const std::string name = argument.substr(0, equals);
  const bool hasValue = equals != std::string::npos;
  std::string value = hasValue ? argument.substr(equals + 1) : std::string();
  if (name == "--help" || name == "--version" || name == "--report" || name == "--render") {
    if (hasValue) {
      Fail("option " + Quoted(name) + " takes no value");
      return false;
    }
    if (name == "--help") Result.Action = TBatchAction::Help;
    if (name == "--version") Result.Action = TBatchAction::Version;
    SeenReport = SeenReport || name == "--report";
    SeenRender = SeenRender || name == "--render";
    return name == "--report" || name == "--render";
  }
  if (!TakeValue(name, hasValue, value)) return false;
  ApplyValue(name, value);
  return !Failed();
}

// The value of an option that needs one: after "=" or, as getopt_long
// reads it, the whole next argument.
bool TOptionParser::TakeValue(const std::string& name, bool hasValue, std::string& value) {
  static constexpr std::string_view valued[] = {"--lang",   "--analyses", "--input",
                                                "--output", "--encoding", "--presenter"};
  bool known = false;
  for (std::string_view option : valued) known = known || option == name;
  if (!known) {
    Fail("unknown option " + Quoted(name));
    return false;
  }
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

void TOptionParser::ApplyValue(const std::string& name, const std::string& value) {
  if (IsDesktopOption(name)) return;
  if (FirstReportOption.empty()) FirstReportOption = name;
  if (name == "--lang") {
    ApplyChoice(LanguageNames, "language", value, Result.Language);
  } else if (name == "--analyses") {
    ApplyList(AnalysisNames, AnalysisAll, "analysis", value, Result.Analyses);
  } else if (name == "--input") {
    ApplyList(InputNames, InputAll, "input data", value, Result.InputData);
  } else if (name == "--encoding") {
    uint16_t encoding = 0;
    ApplyChoice(EncodingNames, "encoding", value, encoding);
    Result.Encoding = static_cast<TReportEncoding>(encoding);
  } else {
    Result.HasOutput = true;
    Result.Output = value;
  }
}

void TOptionParser::ApplyChoice(std::span<const TListName> names, const std::string& what,
                                const std::string& value, uint16_t& field) {
  if (!FindName(names, value, field)) Fail("unknown " + what + " " + Quoted(value));
}

void TOptionParser::ApplyList(std::span<const TListName> names, uint16_t all,
                              const std::string& what, const std::string& value,
                              uint16_t& field) {
  std::string badName;
  if (!ParseNameList(value, names, all, field, badName)) {
    Fail("unknown " + what + " " + Quoted(badName));
  }
}

void TOptionParser::ReadGraphFile(const std::string& argument) {
  if (!Result.GraphFile.empty()) {
    Fail("more than one graph file (" + Quoted(Result.GraphFile) + " and " + Quoted(argument) +
         ")");
    return;
  }
  if (argument.empty()) {
    Fail("the graph file name is empty");
    return;
  }
  Result.GraphFile = argument;
}

void TOptionParser::Finish() {
  if (SeenRender) {
    Fail("option '--render' is not available yet");
  } else if (!SeenReport) {
    Fail(FirstReportOption.empty() ? std::string("no batch command given")
                                   : "option " + Quoted(FirstReportOption) + " needs --report");
  } else if (Result.GraphFile.empty()) {
    Fail("no graph file given");
  } else {
    Result.Action = TBatchAction::Report;
  }
}

}  // namespace

TBatchOptions ParseBatchOptions(const std::vector<std::string>& arguments) {
  return TOptionParser(arguments).Parse();
}

bool IsDesktopOption(const std::string& name) {
  for (std::string_view option : DesktopOptionNames) {
    if (option == name) return true;
  }
  return false;
}
