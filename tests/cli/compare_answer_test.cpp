// The comparison's answer from verdicts built by hand, as text and JSON.
#include "cli/compare_job.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support/letter_graph.h"

namespace {

// A's node i is B's node `images[i - 1]`.
TIsomorphism Mapped(std::initializer_list<int> images) {
  TIsomorphism answer;
  int node = 1;
  for (int image : images) answer.Mapping[static_cast<size_t>(node++)] = image;
  return answer;
}

TIsomorphism Verdict(TCompareVerdict verdict) {
  TIsomorphism answer;
  answer.Verdict = verdict;
  return answer;
}

TEST(CompareAnswer, SameGraphsGiveTheMappingOfTheFirstsLetters) {
  auto a = MakeLetterGraph({.Nodes = 3, .Edges = "AB BC"});
  auto b = MakeLetterGraph({.Nodes = 3, .Edges = "AC CB"});
  const TIsomorphism answer = Mapped({1, 3, 2});
  EXPECT_EQ(CompareAnswerText("a.grf", "b.grf", *a, *b, answer),
            "a.grf and b.grf are the same up to node letters: A->A B->C C->B\n");
  EXPECT_EQ(CompareAnswerJson("a.grf", "b.grf", answer, 3),
            R"({"first":"a.grf","second":"b.grf","isomorphic":true,"verdict":"same",)"
            R"("mapping":{"A":"A","B":"C","C":"B"}})"
            "\n");
}

TEST(CompareAnswer, GraphsWithoutNodesAreTheSame) {
  auto empty = MakeLetterGraph({.Nodes = 0, .Adjacency = false});
  EXPECT_EQ(CompareAnswerText("x", "y", *empty, *empty, {}),
            "x and y are the same up to node letters: no nodes\n");
  EXPECT_EQ(CompareAnswerJson("x", "y", {}, 0),
            R"({"first":"x","second":"y","isomorphic":true,"verdict":"same","mapping":{}})"
            "\n");
}

// A mapping that names no node is shown, never read past its end.
TEST(CompareAnswer, AMappingOutsideTheLettersReadsAsQuestionMarks) {
  auto a = MakeLetterGraph({.Nodes = 2});
  const TIsomorphism answer = Mapped({27, 0});
  EXPECT_EQ(CompareAnswerText("a", "b", *a, *a, answer),
            "a and b are the same up to node letters: A->? B->?\n");
  EXPECT_EQ(CompareAnswerJson("a", "b", answer, 2),
            R"({"first":"a","second":"b","isomorphic":true,"verdict":"same",)"
            R"("mapping":{"A":null,"B":null}})"
            "\n");
}

struct TDifferenceCase {
  const char* Name;
  TCompareVerdict Verdict;
  bool FirstDirected;
  const char* Text;
  const char* Json;
};

const TDifferenceCase DifferenceCases[] = {
    {"DirectedFirst", TCompareVerdict::Direction, true,
     "p and q differ: p is directed, q undirected", "direction"},
    {"UndirectedFirst", TCompareVerdict::Direction, false,
     "p and q differ: p is undirected, q directed", "direction"},
    {"NodeCount", TCompareVerdict::NodeCount, false, "p and q differ: p has 3 nodes, q 4",
     "node_count"},
    {"EdgeCount", TCompareVerdict::EdgeCount, false,
     "p and q differ: they have different numbers of edges", "edge_count"},
    {"Weights", TCompareVerdict::Weights, false, "p and q differ: their edge weights differ",
     "weights"},
    {"Structure", TCompareVerdict::Structure, false,
     "p and q differ: no renaming of the nodes turns the edges of one into those of the other",
     "structure"},
};

class CompareDifference : public testing::TestWithParam<TDifferenceCase> {};

TEST_P(CompareDifference, NamesTheFirstDifferenceAndNoMapping) {
  const TDifferenceCase& c = GetParam();
  auto a = MakeLetterGraph({.Nodes = 3, .Directed = c.FirstDirected});
  auto b = MakeLetterGraph({.Nodes = 4, .Directed = !c.FirstDirected});
  TIsomorphism answer = Verdict(c.Verdict);
  answer.Mapping[1] = 2;  // whatever a search left there is not shown
  const std::string text = CompareAnswerText("p", "q", *a, *b, answer);
  EXPECT_EQ(text, std::string(c.Text) + "\n");
  EXPECT_EQ(CompareAnswerJson("p", "q", answer, 3),
            std::string(R"({"first":"p","second":"q","isomorphic":false,"verdict":")") + c.Json +
                R"(","mapping":null})" + "\n");
}

INSTANTIATE_TEST_SUITE_P(Verdicts, CompareDifference, testing::ValuesIn(DifferenceCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

}  // namespace
