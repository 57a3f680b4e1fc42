// Many graph files in one run, as a teacher checks a class's homework: each
// result beside its graph, the files in the order given, one line for each
// failure and the exit status 1 when any failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/png_picture.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

// The class's files: each copied from an example, or, for a name without
// one, a directory (which cannot be read as a graph) or nothing at all.
struct TClassFile {
  const char* Name;
  const char* Example;  // null: see `Directory`
  bool Directory = false;
};

struct TClassCase {
  const char* Name;
  std::vector<std::string> Command;
  std::vector<TClassFile> Files;  // given on the command line in this order
  int ExitStatus;
  std::string Err;
  // Each result written, and the golden file it must equal.
  std::vector<std::pair<const char*, const char*>> Results;
  std::vector<const char*> NotWritten;
};

void PrintTo(const TClassCase& c, std::ostream* os) { *os << c.Name; }

const std::string NoSuchFile = ": Error reading file. (No such file or directory)\n";
const std::string IsADirectory = ": Error reading file. (Is a directory)\n";

// The options of the golden report of circle.grf, which every report must
// equal: the options hold for every file.
const std::vector<std::string> CircleReport = {
    "--report", "--analyses=components,degrees,strong,topological",
    "--input=adjacency,nodeweights"};

const TClassCase ClassCases[] = {
    {"ReportsBesideEachGraph",
     CircleReport,
     {{"a.grf", "circle.grf"}, {"sub/b.grf", "circle.grf"}, {"C.GRF", "circle.grf"}},
     0,
     "",
     {{"a.txt", "circle.txt"}, {"sub/b.txt", "circle.txt"}, {"C.TXT", "circle.txt"}},
     {}},
    {"OneUnreadableAmongThem",
     CircleReport,
     {{"a.grf", "circle.grf"}, {"missing.grf", nullptr}, {"c.grf", "circle.grf"}},
     1,
     "vorna: missing.grf" + NoSuchFile,
     {{"a.txt", "circle.txt"}, {"c.txt", "circle.txt"}},
     {"missing.txt"}},
    {"FailuresInTheOrderGiven",
     CircleReport,
     {{"z.grf", nullptr, true}, {"b.grf", "circle.grf"}, {"a.grf", nullptr}},
     1,
     "vorna: z.grf" + IsADirectory + "vorna: a.grf" + NoSuchFile,
     {{"b.txt", "circle.txt"}},
     {"a.txt", "z.txt"}},
    {"PicturesBesideEachGraph",
     {"--render"},
     {{"w.grf", "weighted.grf"}, {"gone.grf", nullptr}, {"D.GRF", "dag.grf"}},
     1,
     "vorna: gone.grf" + NoSuchFile,
     {{"w.png", "weighted.png"}, {"D.PNG", "dag.png"}},
     {"gone.png"}},
    {"ExportsBesideEachGraph",
     {"--export=edges"},
     {{"w.grf", "weighted.grf"}, {"gone.grf", nullptr}, {"D.GRF", "dag.grf"}},
     1,
     "vorna: gone.grf" + NoSuchFile,
     {{"w.edges", "weighted.edges"}, {"D.EDGES", "dag.edges"}},
     {"gone.edges"}},
};

class ManyGraphs : public testing::TestWithParam<TClassCase> {
 protected:
  void Lay(const TClassFile& file) {
    const fs::path path = Dir.Path() / file.Name;
    fs::create_directories(path.parent_path());
    if (file.Example) fs::copy_file(ExamplePath(file.Example), path);
    if (file.Directory) fs::create_directory(path);
  }
  TTempDir Dir;
};

// Pictures are compared by their pixels, reports byte for byte.
bool SameResult(const fs::path& written, const fs::path& golden) {
  const std::string bytes = ReadWholeFile(written);
  const std::string expected = ReadWholeFile(golden);
  if (golden.extension() != ".png") return bytes == expected;
  const auto drawn = ReadPngPicture(bytes);
  const auto model = ReadPngPicture(expected);
  return drawn && model && drawn->Rgb == model->Rgb;
}

TEST_P(ManyGraphs, WriteEachResultBesideItsGraph) {
  const TClassCase& c = GetParam();
  std::vector<std::string> arguments = c.Command;
  for (const TClassFile& file : c.Files) {
    Lay(file);
    arguments.push_back(file.Name);
  }
  const TProcessResult run = RunProcess(VORNA_PATH, arguments, Dir.Path());
  EXPECT_EQ(run.ExitStatus, c.ExitStatus);
  EXPECT_EQ(run.Err, c.Err);
  EXPECT_EQ(run.Out, "");
  const fs::path golden = fs::path(VORNA_SOURCE_DIR) / "tests/cli/golden";
  for (const auto& [result, model] : c.Results) {
    ASSERT_TRUE(fs::exists(Dir.Path() / result)) << result;
    EXPECT_TRUE(SameResult(Dir.Path() / result, golden / model)) << result;
  }
  for (const char* result : c.NotWritten) EXPECT_FALSE(fs::exists(Dir.Path() / result)) << result;
}

std::string CaseName(const testing::TestParamInfo<TClassCase>& param) { return param.param.Name; }

INSTANTIATE_TEST_SUITE_P(Table, ManyGraphs, testing::ValuesIn(ClassCases), CaseName);

}  // namespace
