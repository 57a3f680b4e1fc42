// --render run as the real program: the View picture of a graph file as a
// PNG, checked against pictures looked at by eye and against single pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "graph/graph_file.h"
#include "picture_marks.h"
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

// The SVG comes from the drawing calls that paint the PNG: each node's
// square covers the PNG's pixels of its colour, each arrowhead's tip is
// lit in its colour, and each letter stands where the PNG has its glyph.
TEST_F(Render, AnSvgNameGivesTheVectorsOfThePngPicture) {
  struct TCase {
    const char* Name;
    int Nodes;
    int Arrows;
  };
  for (const TCase& c : {TCase{"weighted", 7, 0}, TCase{"dag", 6, 8}}) {
    const char* name = c.Name;
    const std::string graph = ExamplePath(std::string(name) + ".grf").string();
    const TProcessResult png = Run({"--render=-", graph});
    const TProcessResult svgRun = Run({"--render=" + Dir.File("p.SVG"), graph});
    ASSERT_EQ(png.ExitStatus, 0) << png.Err;
    ASSERT_EQ(svgRun.ExitStatus, 0) << svgRun.Err;
    const auto picture = ReadPngPicture(png.Out);
    ASSERT_TRUE(picture);
    const std::string svg = ReadWholeFile(Dir.File("p.SVG"));
    ASSERT_TRUE(svg.starts_with("<?xml")) << name;

    const std::regex rect(R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="(#[0-9a-f]{6})")re");
    int squares = 0;
    for (std::sregex_iterator m(svg.begin(), svg.end(), rect), end; m != end; ++m) {
      const std::string fill = (*m)[5];
      if (fill == "#000000") continue;  // the background
      ++squares;
      const int x = std::stoi((*m)[1]), y = std::stoi((*m)[2]);
      for (int dy = 0; dy < std::stoi((*m)[4]); ++dy)
        for (int dx = 0; dx < std::stoi((*m)[3]); ++dx)
          EXPECT_EQ(ColourAt(*picture, x + dx, y + dy), fill) << name << " " << x + dx << "," << y + dy;
    }
    EXPECT_EQ(squares, c.Nodes) << name;

    const std::regex arrow(R"re(<polyline points="[\d.]+,[\d.]+ ([\d]+)\.5,([\d]+)\.5 [\d.]+,[\d.]+" fill="none" stroke="(#[0-9a-f]{6})")re");
    int arrows = 0;
    for (std::sregex_iterator m(svg.begin(), svg.end(), arrow), end; m != end; ++m, ++arrows)
      EXPECT_EQ(ColourAt(*picture, std::stoi((*m)[1]), std::stoi((*m)[2])), std::string((*m)[3])) << name;
    EXPECT_EQ(arrows, c.Arrows) << name;

    // A letter's glyph: the 8 x 8 cell right of the text's start, its
    // baseline 7 rows below the cell's top, holds pixels of its colour.
    const std::regex letter(R"re(<text x="(\d+)" y="(\d+)" text-anchor="start" fill="(#[0-9a-f]{6})">[A-Z]</text>)re");
    int letters = 0;
    for (std::sregex_iterator m(svg.begin(), svg.end(), letter), end; m != end; ++m, ++letters) {
      const int x = std::stoi((*m)[1]), top = std::stoi((*m)[2]) - 7;
      int lit = 0;
      for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx) lit += ColourAt(*picture, x + dx, top + dy) == std::string((*m)[3]);
      EXPECT_GT(lit, 6) << name << " letter at " << x << "," << top;
    }
    EXPECT_EQ(letters, c.Nodes) << name;
  }
}

// What Show draws, drawn into the picture: the weighted example's cheapest
// path from A to E is ACFE (20) and its minimal tree AB AC CF EF EG DG (35),
// as the report's tables say. The pictures differ from the plain one only
// in magenta pixels, which lie on those edges and on no other; the path's
// start node is magenta too.
TEST_F(Render, ShowDrawsThePathOrTheTreeInMagenta) {
  const std::string file = ExamplePath("weighted.grf").string();
  std::unique_ptr<TGraph> graph;
  ASSERT_TRUE(ReadGraphFile(graph, file));
  const TProcessResult plainRun = Run({"--render=-", file});
  ASSERT_EQ(plainRun.ExitStatus, 0) << plainRun.Err;
  const auto plain = ReadPngPicture(plainRun.Out);
  ASSERT_TRUE(plain);
  struct TCase {
    std::vector<std::string> Arguments;
    std::vector<std::string> Marked;
    std::vector<std::string> Unmarked;
    bool StartMagenta;
  };
  const TCase cases[] = {
      {{"--show=path", "--from=A", "--to=e"}, {"AC", "CF", "FE"}, {"AB", "AF", "BC", "BD", "CD", "DE", "DG", "EG"}, true},
      {{"--show=tree"}, {"AB", "AC", "CF", "EF", "EG", "DG"}, {"AF", "BC", "BD", "CD", "DE"}, false},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> arguments = c.Arguments;
    arguments.insert(arguments.end(), {"--render=-", file});
    const TProcessResult run = Run(arguments);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const auto shown = ReadPngPicture(run.Out);
    ASSERT_TRUE(shown);
    int magenta = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        EXPECT_FALSE(IsMagenta(*plain, x, y));
        if (ColourAt(*plain, x, y) == ColourAt(*shown, x, y)) continue;
        EXPECT_TRUE(IsMagenta(*shown, x, y)) << c.Arguments[0] << " " << x << "," << y;
        ++magenta;
      }
    EXPECT_GT(magenta, 100) << c.Arguments[0];
    for (const std::string& edge : c.Marked)
      EXPECT_TRUE(MagentaAtMiddle(*shown, *graph, edge[0], edge[1])) << c.Arguments[0] << " " << edge;
    for (const std::string& edge : c.Unmarked)
      EXPECT_FALSE(MagentaAtMiddle(*shown, *graph, edge[0], edge[1])) << c.Arguments[0] << " " << edge;
    const TAreaPoint a = NodePosition(*graph, 1);
    EXPECT_EQ(IsMagenta(*shown, 175 + a.X, 4 + a.Y), c.StartMagenta) << c.Arguments[0];
  }
}

// The SVG of a Show picture has the path's three edges as magenta lines.
TEST_F(Render, ShowDrawsIntoTheSvgToo) {
  const TProcessResult run =
      Run({"--render=" + Dir.File("path.svg"), "--show=path", "--from=A", "--to=E", ExamplePath("weighted.grf")});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  const std::string svg = ReadWholeFile(Dir.File("path.svg"));
  const std::regex line(R"re(<line [^>]*stroke="#aa00aa"/>)re");
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), line), std::sregex_iterator()), 3);
}

// A request Show refuses is refused with its reason, and nothing is written.
TEST_F(Render, ShowRefusesWhatItCannotShow) {
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Example;
    std::string Cause;
  };
  const TCase cases[] = {
      {{"--show=tree"}, "dag", "the graph is directed"},
      {{"--show=path", "--from=F", "--to=A"}, "dag", "no path from F to A"},
      {{"--show=path", "--to=Z"}, "dag", "the graph has no node Z"},
      {{"--show=path", "--from=Y"}, "weighted", "the graph has no node Y"},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> arguments = c.Arguments;
    const std::string file = ExamplePath(c.Example + ".grf").string();
    arguments.insert(arguments.end(), {"--render=out.png", file});
    const TProcessResult run = Run(arguments);
    EXPECT_EQ(run.ExitStatus, 1) << c.Cause;
    EXPECT_EQ(run.Err, "vorna: " + file + ": Cannot show requested info. (" + c.Cause + ")\n");
  }
  EXPECT_FALSE(fs::exists(Dir.Path() / "out.png"));
}

// --crop cuts the PNG to the box the SVG's viewBox names and --scale draws
// each pixel K x K: every pixel is the plain picture's there, and the
// box holds every lit pixel of the plain picture with 12 black ones (times
// K) around them, a little more where a glyph's cell ends in blank pixels.
TEST_F(Render, CropAndScaleGiveThePlainPictureCutToTheGraphAndLarger) {
  for (const char* name : {"weighted", "dag"}) {
    const std::string file = ExamplePath(std::string(name) + ".grf").string();
    const auto plain = ReadPngPicture(Run({"--render=-", file}).Out);
    ASSERT_TRUE(Run({"--render=" + Dir.File("p.svg"), file}).ExitStatus == 0);
    std::smatch box;
    const std::string svg = ReadWholeFile(Dir.File("p.svg"));
    ASSERT_TRUE(std::regex_search(svg, box, std::regex(R"re(viewBox="(\d+) (\d+) (\d+) (\d+)")re")));
    const int left = std::stoi(box[1]), top = std::stoi(box[2]);
    const int width = std::stoi(box[3]), height = std::stoi(box[4]);
    for (int scale = 1; scale <= 3; ++scale) {
      const TProcessResult run = Run({"--render=-", "--crop", "--scale=" + std::to_string(scale), file});
      ASSERT_EQ(run.ExitStatus, 0) << run.Err;
      const auto cropped = ReadPngPicture(run.Out);
      ASSERT_TRUE(plain && cropped);
      ASSERT_EQ(cropped->Width, width * scale) << name;
      ASSERT_EQ(cropped->Height, height * scale) << name;
      int mismatched = 0;
      for (int y = 0; y < cropped->Height; ++y)
        for (int x = 0; x < cropped->Width; ++x)
          mismatched += ColourAt(*cropped, x, y) != ColourAt(*plain, left + x / scale, top + y / scale);
      EXPECT_EQ(mismatched, 0) << name << " at scale " << scale;
    }
    std::array<int, 4> lit{640, 480, -1, -1};  // left, top, right, bottom
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (ColourAt(*plain, x, y) != "#000000")
          lit = {std::min(lit[0], x), std::min(lit[1], y), std::max(lit[2], x), std::max(lit[3], y)};
    // A glyph's cell may end in a blank column or row, so a margin may be
    // a pixel or two wider at a text.
    const std::array<int, 4> margins{lit[0] - left, lit[1] - top, left + width - 1 - lit[2],
                                     top + height - 1 - lit[3]};
    for (const int margin : margins) {
      EXPECT_GE(margin, 12) << name;
      EXPECT_LE(margin, 14) << name;
    }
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
