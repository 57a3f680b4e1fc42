// The report in UTF-8 (--encoding=utf8): the Hungarian texts spelt with the
// letters code page 437 lacks, everything else as the code page reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "codepage/cp437.h"
#include "test_support/files.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

// The report of an example on standard output, in the given settings.
std::string ReportOf(const std::string& example, std::vector<std::string> settings) {
  std::vector<std::string> arguments{"--report", "--output=-", "--analyses=all,extra"};
  arguments.insert(arguments.end(), settings.begin(), settings.end());
  arguments.push_back(ExamplePath(example).string());
  const TProcessResult run = RunProcess(VORNA_PATH, arguments, fs::temp_directory_path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  return run.Out;
}

std::string Hungarian(const std::string& example) {
  return ReportOf(example, {"--lang=hu", "--encoding=utf8"});
}

// UTF-8 text with the Hungarian letters put back as the code page 437
// report writes them: o-circumflex, u-circumflex, A-ring, and the title's
// small o-acute among capitals.
std::string WithCodePageStandIns(std::string text) {
  const std::pair<std::string, std::string> standIns[] = {
      {"ő", "ô"}, {"ű", "û"}, {"Á", "Å"}, {"Ó", "ó"}};
  for (const auto& [letter, standIn] : standIns) {
    for (size_t at = text.find(letter); at != std::string::npos; at = text.find(letter, at)) {
      text.replace(at, letter.size(), standIn);
    }
  }
  return text;
}

struct TWordCase {
  const char* Example;
  const char* Words;
};

TEST(ReportInUtf8, HungarianWordsAreSpeltAsHungarianDoes) {
  const TWordCase cases[] = {
      {"weighted.grf", "JELENTÉS GRÁFRÓL\r\n================\r\n"},
      {"weighted.grf", "(Összefüggő.)\r\n"},
      {"weighted.grf", "Minimális költségű utak az összköltségekkel:\r\n"},
      {"weighted.grf", "Minimális költségű feszítőfa (adjacenciamátrix):\r\n"},
      {"weighted.grf", "TOVÁBBI ELEMZÉSEK\r\n=================\r\n"},
      {"weighted.grf", "\r\nÁtmérő: "},
      {"weighted.grf", "\r\nNyelő: "},
      {"weighted.grf", "\r\nDerékbőség: "},
      {"dag.grf", "Erősen összefüggő komponensek:\r\n"},
      {"dag.grf", "Topológikus rendezés: "},
      {"tree.grf", "Fagráf.\r\n"},
      {"tree.grf", "Prüfer-kód: "},
  };
  for (const TWordCase& c : cases) {
    EXPECT_NE(Hungarian(c.Example).find(c.Words), std::string::npos) << c.Example << ": " << c.Words;
  }
}

// No stand-in is left, and apart from the letters they stand for the
// UTF-8 report is the code page 437 report read as the code page reads:
// node letters, numbers, rules, frames and the infinity sign alike.
TEST(ReportInUtf8, HungarianDiffersFromTheCodePageOnlyInTheStandIns) {
  for (const char* example : {"weighted.grf", "dag.grf", "tree.grf", "circle.grf", "complete.grf"}) {
    const std::string utf8 = Hungarian(example);
    for (const char* standIn : {"ô", "û", "Å", "GRÁFRó"}) {
      EXPECT_EQ(utf8.find(standIn), std::string::npos) << example << ": " << standIn;
    }
    const std::string cp437 = ReportOf(example, {"--lang=hu"});
    EXPECT_EQ(WithCodePageStandIns(utf8), Cp437TextToUtf8(cp437)) << example;
  }
  EXPECT_NE(Hungarian("dag.grf").find("    +∞"), std::string::npos);
}

TEST(ReportInUtf8, EnglishIsTheCodePageReportAsTheCodePageReads) {
  for (const char* example : {"weighted.grf", "dag.grf", "tree.grf", "circle.grf", "complete.grf"}) {
    const std::string utf8 = ReportOf(example, {"--lang=en", "--encoding=utf8"});
    EXPECT_EQ(utf8, Cp437TextToUtf8(ReportOf(example, {"--lang=en"}))) << example;
  }
  EXPECT_NE(ReportOf("tree.grf", {"--encoding=utf8"}).find("\r\nPrüfer code: "), std::string::npos);
}

// The whole Hungarian report of the weighted example with the further
// analyses, checked by eye.
TEST(ReportInUtf8, HungarianReportMatchesTheCheckedOne) {
  EXPECT_EQ(Hungarian("weighted.grf"),
            ReadWholeFile(fs::path(VORNA_SOURCE_DIR) / "tests/cli/golden/weighted_hu_utf8.txt"));
}

}  // namespace
