#include "report/node_letters.h"

std::string EdgeLetters(TNodePair edge) {
  return {NodeLetterOrMark(edge.From), NodeLetterOrMark(edge.To)};
}

std::string WalkLetters(const TWalk& walk) {
  std::string letters;
  for (int node : walk) letters += NodeLetterOrMark(node);
  return letters;
}

std::string SetLetters(TNodeSet set, int n) {
  std::string letters;
  for (int v = 1; v <= n; ++v) {
    if (HasNode(set, v)) letters += NodeLetter(v);
  }
  return letters;
}
