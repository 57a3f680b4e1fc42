// Where the report of a graph file goes.
#pragma once

#include <string>
#include <string_view>

// The graph file's directory and base name with the extension ".TXT" in
// place of the name's last extension (a leading dot of a hidden name is not
// one); "REPORT.TXT" for an untitled graph (empty name). The new extension is
// ".txt" when the replaced extension, or the base name when there is none or
// it holds no letters, has lower-case letters and no upper-case ones.
std::string ReportFileName(const std::string& graphFileName);

// The same rule for any file made from a graph file: `extension` given in
// lower case without its dot ("png"), written in the graph file's case
// (net.grf gives net.png, NET.GRF gives NET.PNG).
std::string FileNameBesideGraph(const std::string& graphFileName, std::string_view extension);
