// Where the report of a graph file is written.
#include <gtest/gtest.h>

#include "report/report_name.h"
#include "test_support/test_names.h"

namespace {

// One input and its expected output. Report holds the .txt name in the parameterised suite and the
// .png name in the FileNameBesideGraph test.
struct TNameCase {
  std::string GraphFile;
  std::string Report;
};

class ReportFileNames : public testing::TestWithParam<TNameCase> {};

// The rows pin who decides the case. Letters in the extension decide first: "NET.grf" gives
// "NET.txt", and the mixed "Net.Grf" gives "Net.TXT". An extension without letters leaves it to
// the base name, so "net.123" gives "net.txt". With no letters in either, "2024" gives "2024.TXT".
TEST_P(ReportFileNames, ReplacesTheExtensionInTheNamesCase) {
  EXPECT_EQ(ReportFileName(GetParam().GraphFile), GetParam().Report);
}

// Other rows fix where the extension starts. A dot in a directory or at the front of the name does
// not start one, so ".hidden" becomes ".hidden.txt"; only the last is replaced, and "net." counts
// as having an empty one.
INSTANTIATE_TEST_SUITE_P(
    Names, ReportFileNames,
    testing::Values(
        TNameCase{"", "REPORT.TXT"},
        TNameCase{"/g/net.grf", "/g/net.txt"},
        TNameCase{"NET.GRF", "NET.TXT"},
        TNameCase{"NET", "NET.TXT"},
        TNameCase{"net", "net.txt"},
        TNameCase{"graphs/sub/net.grf", "graphs/sub/net.txt"},
        TNameCase{"/home/u/my.graphs/net", "/home/u/my.graphs/net.txt"},
        TNameCase{"/home/U/MY.DIR/NET", "/home/U/MY.DIR/NET.TXT"},
        TNameCase{".hidden", ".hidden.txt"},
        TNameCase{"..both", "..both.txt"},
        TNameCase{"/g/.net.grf", "/g/.net.txt"},
        TNameCase{"net.tar.grf", "net.tar.txt"},
        TNameCase{"Net.Grf", "Net.TXT"},
        TNameCase{"net.GRF", "net.TXT"},
        TNameCase{"NET.grf", "NET.txt"},
        TNameCase{"net.", "net.txt"},
        TNameCase{"net.123", "net.txt"},
        TNameCase{"NET.123", "NET.TXT"},
        TNameCase{"2024.grf", "2024.txt"},
        TNameCase{"2024", "2024.TXT"},
        TNameCase{"/G/net.grf", "/G/net.txt"},
        TNameCase{"\xC3\xA1rv\xC3\xADz.grf", "\xC3\xA1rv\xC3\xADz.txt"},
        // Accented letters alone decide too: "éá", "ÉÁ", "űr", "ŐZ".
        TNameCase{"\xC3\xA9\xC3\xA1", "\xC3\xA9\xC3\xA1.txt"},
        TNameCase{"\xC3\x89\xC3\x81", "\xC3\x89\xC3\x81.TXT"},
        TNameCase{"\xC5\xB1r", "\xC5\xB1r.txt"},
        TNameCase{"\xC5\x90Z", "\xC5\x90Z.TXT"},
        TNameCase{"\xC3\xA9\xC3\xA1.2", "\xC3\xA9\xC3\xA1.txt"}),
    [](const auto& testCase) { return BytesName(testCase.param.GraphFile); });

// Pictures and other results made from a graph file follow the same rule.
TEST(FileNameBesideGraph, GivesAnyExtensionInTheNamesCase) {
  const TNameCase cases[] = {
      {"/g/net.grf", "/g/net.png"},
      {"NET.GRF", "NET.PNG"},
      {"Net.Grf", "Net.PNG"},
      {"2024", "2024.PNG"},
      {".hidden", ".hidden.png"},
  };
  for (const TNameCase& c : cases) {
    EXPECT_EQ(FileNameBesideGraph(c.GraphFile, "png"), c.Report) << c.GraphFile;
  }
  // The new extension may be longer than the old one and is raised to capitals whole.
  EXPECT_EQ(FileNameBesideGraph("NET.GRF", "graphml"), "NET.GRAPHML");
}

TEST(ReportFileName, LongPathsAreNeverCut) {
  // The input is 356 bytes long: 202 for the directory with its slashes, 150 for the base and 4
  // for the extension.
  const std::string directory = "/" + std::string(200, 'd') + "/";
  const std::string base(150, 'n');
  EXPECT_EQ(ReportFileName(directory + base + ".grf"), directory + base + ".txt");
}

}  // namespace
