// Small helpers shared by the report tests: golden files and the report
// split into lines. Their records are written with node letters.
#pragma once

#include <string>
#include <vector>

// The bytes of tests/report/golden/<name>.
std::string ReadGolden(const std::string& name);

// The report's lines without their CR LF. Fails the test when a line ends
// in a bare LF or the last line lacks its CR LF.
std::vector<std::string> SplitLines(const std::string& report);

// The lines of the section that starts with `heading`, up to (not including)
// the next empty line; empty when no line starts with it.
std::vector<std::string> SectionLines(const std::string& report, const std::string& heading);

bool HasLineStartingWith(const std::string& report, const std::string& prefix);
