// The batch comparison: whether two graph files hold the same graph up to
// the letters of their nodes, answered as cmp answers for bytes.
#pragma once

#include <cstdio>
#include <string>

#include "analysis/isomorphism.h"
#include "cli/batch_options.h"
#include "graph/graph.h"

// Reads the two graph files of the options, compares them and writes the
// answer to `out`, as text or JSON. Returns 0 when they are the same, 1
// when they differ, 2 when a file could not be read or the answer not
// written (after a message on `err`).
int RunCompareJob(const TBatchOptions& options, std::FILE* out, std::FILE* err);

// The answer's line: "A and B are the same up to node letters: A->C B->A"
// with the mapping of the first graph's letters onto the second's, or
// "A and B differ: " and the first difference. The names are given as
// PrintableText writes them.
std::string CompareAnswerText(const std::string& first, const std::string& second, const TGraph& a,
                              const TGraph& b, const TIsomorphism& answer);

// The same as one JSON object on a line: "first", "second", "isomorphic",
// "verdict" and "mapping" (letter to letter, null when they differ).
std::string CompareAnswerJson(const std::string& first, const std::string& second,
                              const TIsomorphism& answer, int nodeCount);
