// Where the report of a graph file goes.
#pragma once

#include <string>

// The graph file's directory and base name with ".TXT" (".txt" when the name
// is in lower case); "REPORT.TXT" for an untitled graph (empty name).
std::string ReportFileName(const std::string& graphFileName);
