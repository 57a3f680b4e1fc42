#include "cli/compare_job.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "codepage/printable_text.h"
#include "report/json_writer.h"
#include "report/node_letters.h"

namespace {

// cmp's status for trouble.
constexpr int CompareTrouble = 2;

int NodeCountOf(const TGraph& graph) { return std::clamp<int>(graph.NodeCount, 0, MaxNodes); }

char MappedLetter(const TIsomorphism& answer, int node) {
  return NodeLetterOrMark(answer.Mapping[static_cast<size_t>(node)]);
}

// The verdicts' names, in the order of their values.
constexpr std::string_view VerdictNames[] = {"same",       "direction", "node_count",
                                             "edge_count", "weights",   "structure"};

std::string Difference(const std::string& first, const std::string& second, const TGraph& a,
                       const TGraph& b, TCompareVerdict verdict) {
  switch (verdict) {
    case TCompareVerdict::Direction:
      return a.Directed ? first + " is directed, " + second + " undirected"
                        : first + " is undirected, " + second + " directed";
    case TCompareVerdict::NodeCount:
      return first + " has " + std::to_string(NodeCountOf(a)) + " nodes, " + second + " " +
             std::to_string(NodeCountOf(b));
    case TCompareVerdict::EdgeCount:
      return "they have different numbers of edges";
    case TCompareVerdict::Weights:
      return "their edge weights differ";
    case TCompareVerdict::Same:
    case TCompareVerdict::Structure:
      break;
  }
  return "no renaming of the nodes turns the edges of one into those of the other";
}

}  // namespace

std::string CompareAnswerText(const std::string& first, const std::string& second, const TGraph& a,
                              const TGraph& b, const TIsomorphism& answer) {
  if (answer.Verdict != TCompareVerdict::Same) {
    return first + " and " + second +
           " differ: " + Difference(first, second, a, b, answer.Verdict) + "\n";
  }
  std::string line = first + " and " + second + " are the same up to node letters:";
  const int n = NodeCountOf(a);
  if (n == 0) line += " no nodes";
  for (int v = 1; v <= n; ++v) {
    line.append(1, ' ').append(1, NodeLetter(v)).append("->").append(1, MappedLetter(answer, v));
  }
  return line + "\n";
}

std::string CompareAnswerJson(const std::string& first, const std::string& second,
                              const TIsomorphism& answer, int nodeCount) {
  const bool same = answer.Verdict == TCompareVerdict::Same;
  TJsonWriter json;
  json.BeginObject().Key("first").String(first).Key("second").String(second);
  json.Key("isomorphic")
      .Bool(same)
      .Key("verdict")
      .Name(VerdictNames, static_cast<size_t>(answer.Verdict));
  json.Key("mapping");
  if (same) {
    json.BeginObject();
    for (int v = 1; v <= std::clamp(nodeCount, 0, MaxNodes); ++v) {
      json.Key(std::string(1, NodeLetter(v)));
      const char image = MappedLetter(answer, v);
      if (image == '?') {
        json.Null();
      } else {
        json.String(std::string(1, image));
      }
    }
    json.EndObject();
  } else {
    json.Null();
  }
  json.EndObject();
  return json.Take() + "\n";
}

int RunCompareJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  const std::string& firstName = options.GraphFiles[0];
  const std::string& secondName = options.GraphFiles[1];
  const std::unique_ptr<TGraph> a = ReadJobGraph(firstName, err);
  const std::unique_ptr<TGraph> b = ReadJobGraph(secondName, err);
  if (!a || !b) return CompareTrouble;
  const TIsomorphism answer = CompareGraphs(*a, *b);
  const std::string text =
      options.ReportFormat == TReportFormat::Json
          ? CompareAnswerJson(firstName, secondName, answer, NodeCountOf(*a))
          : CompareAnswerText(PrintableText(firstName), PrintableText(secondName), *a, *b, answer);
  if (const std::error_code error = WriteToStream(out, text)) {
    ReportFileFailure(err, StandardOutputName, WriteErrorText, error.message());
    return CompareTrouble;
  }
  return answer.Verdict == TCompareVerdict::Same ? 0 : 1;
}
