// Graphs kept for the user when the program ends without being asked to (a
// hang-up, a termination, the terminal gone) while the document is changed:
// written as .GRF files into the program's state directory, offered at the
// next start, removed once saved elsewhere or too old.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "graph/graph.h"

// Days a kept graph stays before a start removes it.
inline constexpr int RecoveryKeepDays = 30;

// $XDG_STATE_HOME/vorna when XDG_STATE_HOME is an absolute path, else
// ~/.local/state/vorna; empty when there is no home either.
std::string RecoveryDirectory();

// Writes the graph as a new file in `directory` (made, with its missing
// parents, with mode 0700), named after the document and the time:
// `net-20261101-143005.GRF` for a document `net.grf`, `untitled-...` for
// one without a name, with `-2`, `-3`... before the extension when the name
// is taken, so that no file is ever replaced. The path written, or empty
// when it could not be written.
std::string KeepRecoveryGraph(const TGraph& graph, const std::string* documentName,
                              const std::string& directory, std::time_t now);

// The kept graphs in `directory`, newest first; those older than
// RecoveryKeepDays at `now` are removed and not listed.
std::vector<std::string> RecoveredGraphs(const std::string& directory, std::time_t now);

// The path as the user knows it: `~/...` below the home directory.
std::string PathForUser(const std::string& path);
