// The structural analyses' answers as letters, for the tests to compare
// with what they expect: sets "ACD", edges "AB CD", blocks "ABC CD".
#pragma once

#include <string>
#include <vector>

#include "analysis/node_set.h"

std::string SetLetters(TNodeSet set);
std::string PairLetters(const std::vector<TNodePair>& pairs);
std::string SetListLetters(const std::vector<TNodeSet>& sets);
