#include "structure_letters.h"

std::string SetLetters(TNodeSet set) {
  std::string letters;
  for (int node = 1; node <= MaxNodes; ++node) {
    if (HasNode(set, node)) letters += NodeLetter(node);
  }
  return letters;
}

std::string PairLetters(const std::vector<TNodePair>& pairs) {
  std::string letters;
  for (const TNodePair& pair : pairs) {
    if (!letters.empty()) letters += ' ';
    letters += NodeLetter(pair.From);
    letters += NodeLetter(pair.To);
  }
  return letters;
}

std::string SetListLetters(const std::vector<TNodeSet>& sets) {
  std::string letters;
  for (TNodeSet set : sets) {
    if (!letters.empty()) letters += ' ';
    letters += SetLetters(set);
  }
  return letters;
}
