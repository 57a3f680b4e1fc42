// --render run as the real program: the View picture of a graph file as a
// PNG, checked against pictures looked at by eye and against single pixels.
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

// A PNG's pixels as RGB rows, and whether it is a 640 x 480 picture of 16
// palette colours at 4 bits a pixel.
struct TPicture {
  std::vector<uint8_t> Rgb;
  bool Paletted16 = false;
  uint8_t At(int x, int y, int channel) const {
    return Rgb[(static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3 + channel];
  }
};

std::optional<TPicture> ReadPng(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  TPicture picture;
  image.format = PNG_FORMAT_RGB;
  picture.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.Rgb.data(), 0, nullptr)) return std::nullopt;
  if (image.width != 640 || image.height != 480) return std::nullopt;
  // IHDR: bit depth at byte 24, colour type at byte 25 (3: palette).
  picture.Paletted16 = bytes.size() > 25 && bytes[24] == 4 && bytes[25] == 3;
  return picture;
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
    const auto drawn = ReadPng(ReadWholeFile(picture));
    const auto golden = ReadPng(ReadWholeFile(fs::path(VORNA_SOURCE_DIR) / "tests/cli/golden" /
                                              (std::string(name) + ".png")));
    ASSERT_TRUE(drawn && golden) << name;
    EXPECT_TRUE(drawn->Paletted16) << name;
    EXPECT_TRUE(drawn->Rgb == golden->Rgb) << name << " differs from its golden picture";
  }
}

TEST_F(Render, AFileWithoutPositionsIsDrawnOnTheCircleAndNotChanged) {
  auto graph = CreateGraph();
  graph->NodeCount = 3;
  const std::string file = Dir.File("plain.grf");
  ASSERT_TRUE(WriteGraphFile(*graph, file));
  const std::string before = ReadWholeFile(file);
  const TProcessResult run = Run({"--render", "-", file});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(ReadWholeFile(file), before);
  const auto picture = ReadPng(run.Out);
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
