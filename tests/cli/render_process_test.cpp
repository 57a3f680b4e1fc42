// --render run as the real program: the View picture of a graph file as a
// PNG, checked against pictures looked at by eye and against single pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/png_picture.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

// A 640 x 480 picture of 16 palette colours at 4 bits a pixel.
bool Paletted16(const TPngPicture& picture) {
  return picture.Width == 640 && picture.Height == 480 && picture.BitDepth == 4 &&
         picture.ColourType == 3;
}

class Render : public testing::Test {
 protected:
  TProcessResult Run(const std::vector<std::string>& arguments) {
    return RunProcess(VORNA_PATH, arguments, Dir.Path());
  }
  TTempDir Dir;
};

// The pictures in golden/ were written by the program once and looked at:
// nodes, letters, weights, lines and arrowheads where the drawing rules put
// them.
TEST_F(Render, ExampleGraphsLookAsTheyWereCheckedByEye) {
  for (const char* name : {"weighted", "dag"}) {
    const std::string picture = Dir.File(std::string(name) + ".png");
    const TProcessResult run = Run({"--render=" + picture, ExamplePath(std::string(name) + ".grf")});
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const auto drawn = ReadPngPicture(ReadWholeFile(picture));
    const auto golden = ReadPngPicture(ReadWholeFile(fs::path(VORNA_SOURCE_DIR) / "tests/cli/golden" /
                                              (std::string(name) + ".png")));
    ASSERT_TRUE(drawn && golden) << name;
    EXPECT_TRUE(Paletted16(*drawn)) << name;
    EXPECT_TRUE(drawn->Rgb == golden->Rgb) << name << " differs from its golden picture";
  }
}

TEST_F(Render, AFileWithoutPositionsIsDrawnOnTheCircleAndNotChanged) {
  auto graph = CreateGraph();
  graph->NodeCount = 3;
  const std::string file = Dir.File("plain.grf");
  ASSERT_TRUE(WriteGraphFile(*graph, file));
  const std::string before = ReadWholeFile(file);
  const TProcessResult run = Run({"--render=-", file});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(ReadWholeFile(file), before);
  const auto picture = ReadPngPicture(run.Out);
  ASSERT_TRUE(picture);
  // Node 3 at the right end of the circle: (441, 235) in the area, whose
  // corner is (175, 4); its square is light grey, the help strip black.
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_EQ(picture->At(175 + 441, 4 + 235, channel), 170) << channel;
    EXPECT_EQ(picture->At(100, 240, channel), 0) << channel;
  }
}

TEST_F(Render, FailuresNameTheFileAndTheCause) {
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Err;
  };
  const std::string example = ExamplePath("dag.grf").string();
  const TCase cases[] = {
      {{"--render=out.png", "missing.grf"},
       "vorna: missing.grf: Error reading file. (No such file or directory)\n"},
      {{"--render=no/such/dir/out.png", example},
       "vorna: no/such/dir/out.png: Error writing file. (No such file or directory)\n"},
      {{"--render", "--output=no/such/dir/out.png", example},
       "vorna: no/such/dir/out.png: Error writing file. (No such file or directory)\n"},
      {{"--render=" + example, example},
       "vorna: " + example +
           ": Error writing file. (it is the graph file; choose another with --render)\n"},
  };
  for (const TCase& c : cases) {
    const TProcessResult run = Run(c.Arguments);
    EXPECT_EQ(run.ExitStatus, 1) << c.Err;
    EXPECT_EQ(run.Err, c.Err);
  }
  EXPECT_FALSE(fs::exists(Dir.Path() / "out.png"));
}

}  // namespace
