// --render --show= with a further analysis, run as the real program: the
// result Show more draws, in the picture file, with its legend as texts
// of the SVG and its marked edges in the PNG; and the refusals with their
// reasons. The graphs are made by the program's own --generate or written
// by the test, and each answer below is known by hand.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "graph/graph_file.h"
#include "picture_marks.h"
#include "test_support/files.h"
#include "test_support/letter_graph.h"
#include "test_support/png_picture.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

class RenderShowMore : public testing::Test {
 protected:
  TProcessResult Run(const std::vector<std::string>& arguments) {
    return RunProcess(VORNA_PATH, arguments, Dir.Path());
  }

  // A graph of a family --generate makes, as a file of the test's folder.
  std::string Generated(const std::string& family, const std::vector<std::string>& more = {}) {
    std::string name;
    for (char c : family) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const std::string file = Dir.File(name + ".grf");
    std::vector<std::string> arguments = {"--generate=" + family, "--output=" + file};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const TProcessResult run = Run(arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    return file;
  }

  // A graph record of the test's own, as a file of the test's folder.
  std::string Written(const std::string& name, const TLetterGraph& sketch) {
    const std::string file = Dir.File(name + ".grf");
    WriteWholeFile(file, EncodeGraphFile(*MakeLetterGraph(sketch)));
    return file;
  }

  TTempDir Dir;
};

// Every text of an SVG picture, as it stands between its tags.
std::multiset<std::string> SvgTexts(const std::string& svg) {
  std::multiset<std::string> texts;
  const std::regex text(R"re(<text [^>]*>([^<]*)</text>)re");
  for (std::sregex_iterator m(svg.begin(), svg.end(), text), end; m != end; ++m) texts.insert((*m)[1]);
  return texts;
}

// A flow from A to C: 3 can go, 1 through B (AB carries 1 of 3) and 2
// straight; the cut is AC and BC.
const TLetterGraph FlowGraph = {3, true, "AB3 BC1 AC2", true, {}, {{40, 40}, {400, 60}, {220, 420}}};

TEST_F(RenderShowMore, TheSvgHoldsTheResultsLegendAndLabels) {
  struct TCase {
    std::string Show;
    std::string Graph;
    std::vector<std::string> Texts;
  };
  const TCase cases[] = {
      {"coloring", Generated("petersen"), {"Colouring", "3 colours"}},
      {"hamiltonian", Generated("petersen"), {"Hamiltonian path", "(there is no cycle)"}},
      {"euler", Generated("cycle:5"), {"Euler circuit", "from A", "5 edges, numbered", "ABCDEA", "1", "2", "3", "4", "5"}},
      {"bipartite", Generated("grid:3,3"), {"Bipartite", "side 1: A C E G I", "side 2: B D F H"}},
      {"cuts", Generated("path:4"), {"Cut nodes:", "B C", "Bridges:", "AB BC CD"}},
      {"clique", Generated("complete:5"), {"Largest clique", "5 nodes:", "A B C D E"}},
      {"matching", Generated("star:5"), {"Maximum matching", "1 edge"}},
      {"flow", Written("flow", FlowGraph), {"Maximum flow", "value 3", "minimum cut:", "AC BC", "1/3", "1/1", "2/2"}},
  };
  for (const TCase& c : cases) {
    const std::string svg = Dir.File(c.Show + ".svg");
    std::vector<std::string> arguments = {"--render=" + svg, "--show=" + c.Show, c.Graph};
    if (c.Show == "flow") arguments.insert(arguments.begin(), {"--from=a", "--to=C"});
    const TProcessResult run = Run(arguments);
    ASSERT_EQ(run.ExitStatus, 0) << c.Show << ": " << run.Err;
    EXPECT_EQ(run.Err, "") << c.Show;
    const std::multiset<std::string> texts = SvgTexts(ReadWholeFile(svg));
    for (const std::string& text : c.Texts) EXPECT_TRUE(texts.contains(text)) << c.Show << ": no text '" << text << "'";
  }
}

// A node letter recoloured by a result stands once in the SVG, in its
// class's colour, rather than over its plain grey copy.
TEST_F(RenderShowMore, ARecolouredLetterStandsOnceInTheSvg) {
  const std::string svg = Dir.File("c.svg");
  ASSERT_EQ(Run({"--render=" + svg, "--show=coloring", Generated("cycle:4")}).ExitStatus, 0);
  const std::multiset<std::string> texts = SvgTexts(ReadWholeFile(svg));
  for (const char* letter : {"A", "B", "C", "D"}) EXPECT_EQ(texts.count(letter), 1u) << letter;
}

// The PNG marks what the legend names: the flow's minimum cut and a path's
// bridges in magenta, an edge outside the cut not.
TEST_F(RenderShowMore, ThePngMarksTheCutAndTheBridgesInMagenta) {
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Graph;
    std::vector<std::string> Marked;
    std::vector<std::string> Unmarked;
  };
  const TCase cases[] = {
      {{"--show=flow", "--from=A", "--to=C"}, Written("flow", FlowGraph), {"AC", "BC"}, {"AB"}},
      {{"--show=cuts"}, Generated("path:4"), {"AB", "BC", "CD"}, {}},
      {{"--show=cuts"}, Generated("cycle:4"), {}, {"AB", "BC", "CD", "AD"}},
  };
  for (const TCase& c : cases) {
    std::unique_ptr<TGraph> graph;
    ASSERT_TRUE(ReadGraphFile(graph, c.Graph));
    std::vector<std::string> arguments = c.Arguments;
    arguments.insert(arguments.end(), {"--render=-", c.Graph});
    const TProcessResult run = Run(arguments);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const auto picture = ReadPngPicture(run.Out);
    ASSERT_TRUE(picture);
    for (const std::string& edge : c.Marked)
      EXPECT_TRUE(MagentaAtMiddle(*picture, *graph, edge[0], edge[1])) << c.Arguments[0] << " " << edge;
    for (const std::string& edge : c.Unmarked)
      EXPECT_FALSE(MagentaAtMiddle(*picture, *graph, edge[0], edge[1])) << c.Arguments[0] << " " << edge;
  }
}

// What Show more refuses is refused with its reason, exit 1, no picture.
TEST_F(RenderShowMore, RefusesWhatShowMoreCannotShow) {
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Graph;
    std::string Cause;
  };
  const TCase cases[] = {
      {{"--show=euler"}, Generated("star:4"), "no Euler walk: more than two nodes have an odd degree: A B C D"},
      {{"--show=euler"}, Written("twotriangles", {6, false, "AB BC CA DE EF FD"}), "no Euler walk: the edges are not all connected"},
      {{"--show=hamiltonian"}, Generated("star:4"),
       "no Hamiltonian cycle or path: no walk visits every node just once"},
      {{"--show=flow"}, Written("negative", {2, true, "AB-2", true}),
       "no flow: the edge AB has a negative weight, and a weight is a capacity"},
      {{"--show=flow", "--to=Z"}, Generated("petersen"), "the graph has no node Z"},
      {{"--show=flow", "--from=K"}, Generated("petersen"), "the graph has no node K"},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> arguments = c.Arguments;
    arguments.insert(arguments.end(), {"--render=out.png", c.Graph});
    const TProcessResult run = Run(arguments);
    EXPECT_EQ(run.ExitStatus, 1) << c.Cause;
    EXPECT_EQ(run.Err, "vorna: " + c.Graph + ": Cannot show requested info. (" + c.Cause + ")\n");
  }
  EXPECT_FALSE(fs::exists(Dir.Path() / "out.png"));
}

}  // namespace
