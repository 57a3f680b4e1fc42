// Where the generated graphs' nodes stand: inside the drawing area, apart,
// and in the shape of their family.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "display/drawing_area.h"
#include "generate/graph_generator.h"
#include "graph/graph_families.h"

namespace {

std::unique_ptr<TGraph> Generate(const std::string& description, bool directed = false) {
  TGenerateRequest request;
  EXPECT_EQ(ReadGenerateRequest(description, "", directed, request), "") << description;
  std::unique_ptr<TGraph> graph = GenerateGraph(request);
  EXPECT_TRUE(graph && graph->NodeX && graph->NodeY) << description;
  return graph;
}

double FromCentre(TAreaPoint point) {
  return std::hypot(point.X - AreaCentre.X, point.Y - AreaCentre.Y);
}

// Far enough apart that the 5 x 5 squares and their letters stay apart.
constexpr int FewestPixelsApart = 16;

TEST(GeneratedLayouts, EveryNodeStandsInsideTheAreaApartFromTheOthers) {
  for (const char* description :
       {"complete:1",     "complete:2",      "complete:26", "cycle:3",        "cycle:26",
        "path:1",         "path:2",          "path:6",      "path:7",         "path:26",
        "star:2",         "star:26",         "wheel:4",     "wheel:26",       "bipartite:1,1",
        "bipartite:1,25", "bipartite:13,13", "grid:1,1",    "grid:1,26",      "grid:26,1",
        "grid:5,5",       "grid:2,13",       "petersen",    "tree:1",         "tree:2",
        "tree:26,1",      "tree:26,2",       "tree:26,3",   "random:26,40,5", "random:3,1"}) {
    const std::unique_ptr<TGraph> graph = Generate(description);
    for (int i = 1; i <= graph->NodeCount; ++i) {
      const TAreaPoint a = NodePosition(*graph, i);
      EXPECT_TRUE(InDrawingArea(a)) << description << " " << i << " at " << a.X << "," << a.Y;
      for (int j = i + 1; j <= graph->NodeCount; ++j) {
        const TAreaPoint b = NodePosition(*graph, j);
        EXPECT_GE(std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y)), FewestPixelsApart)
            << description << " " << i << " " << j;
      }
    }
  }
}

TEST(GeneratedLayouts, TreesOfManySeedsStandApartByLevels) {
  for (uint32_t seed = 0; seed < 40; ++seed) {
    const std::string description = "tree:26," + std::to_string(seed);
    const std::unique_ptr<TGraph> graph = Generate(description, seed % 2 == 1);
    // A heads the top row, and every other node hangs from a neighbour one row up.
    const int top = NodePosition(*graph, 1).Y;
    for (int node = 2; node <= 26; ++node) {
      const TAreaPoint point = NodePosition(*graph, node);
      EXPECT_TRUE(InDrawingArea(point)) << description << " " << node;
      EXPECT_GT(point.Y, top) << description << " " << node;
      bool hangs = false;
      for (int other = 1; other <= 26; ++other) {
        const bool joined = HasGraphEdge(*graph, other, node) || HasGraphEdge(*graph, node, other);
        hangs = hangs || (joined && NodePosition(*graph, other).Y < point.Y);
      }
      EXPECT_TRUE(hangs) << description << " " << node;
      for (int other = node + 1; other <= 26; ++other) {
        EXPECT_NE(NodePosition(*graph, other), point) << description << " " << node << " " << other;
      }
    }
  }
}

TEST(GeneratedLayouts, CirclesAreTheDefaultCircle) {
  for (const char* description : {"complete:9", "cycle:12", "random:20,30,4"}) {
    const std::unique_ptr<TGraph> graph = Generate(description);
    for (int node = 1; node <= graph->NodeCount; ++node) {
      EXPECT_NEAR(FromCentre(NodePosition(*graph, node)), 210.5, 1.0) << description << " " << node;
    }
    // The last node at the right end of the horizontal diameter, as View places it.
    EXPECT_EQ(NodePosition(*graph, graph->NodeCount), (TAreaPoint{441, 235})) << description;
  }
}

TEST(GeneratedLayouts, WheelAndStarHaveTheirHubInTheMiddle) {
  for (const char* description : {"wheel:9", "star:9"}) {
    const std::unique_ptr<TGraph> graph = Generate(description);
    EXPECT_EQ(NodePosition(*graph, 1), AreaCentre) << description;
    for (int node = 2; node <= 9; ++node) {
      EXPECT_NEAR(FromCentre(NodePosition(*graph, node)), 210.5, 1.0) << description << " " << node;
    }
  }
}

TEST(GeneratedLayouts, GridRowsShareTheirHeightAndColumnsTheirPlace) {
  const std::unique_ptr<TGraph> graph = Generate("grid:3,4");
  for (int node = 1; node <= 12; ++node) {
    const TAreaPoint point = NodePosition(*graph, node);
    const int row = (node - 1) / 4;
    const int column = (node - 1) % 4;
    EXPECT_EQ(point.Y, NodePosition(*graph, row * 4 + 1).Y) << node;
    EXPECT_EQ(point.X, NodePosition(*graph, column + 1).X) << node;
    if (column > 0) {
      EXPECT_GT(point.X, NodePosition(*graph, node - 1).X) << node;
    }
    if (row > 0) {
      EXPECT_GT(point.Y, NodePosition(*graph, node - 4).Y) << node;
    }
  }
}

TEST(GeneratedLayouts, BipartiteSidesAreTwoColumns) {
  const std::unique_ptr<TGraph> graph = Generate("bipartite:3,5");
  const int left = NodePosition(*graph, 1).X;
  const int right = NodePosition(*graph, 4).X;
  EXPECT_LT(left, AreaCentre.X);
  EXPECT_GT(right, AreaCentre.X);
  for (int node = 1; node <= 8; ++node) {
    EXPECT_EQ(NodePosition(*graph, node).X, node <= 3 ? left : right) << node;
  }
}

TEST(GeneratedLayouts, PetersenIsAPentagonAroundAStar) {
  const std::unique_ptr<TGraph> graph = Generate("petersen");
  for (int i = 1; i <= 5; ++i) {
    const TAreaPoint outer = NodePosition(*graph, i);
    const TAreaPoint inner = NodePosition(*graph, i + 5);
    EXPECT_NEAR(FromCentre(outer), 210.5, 1.0) << i;
    EXPECT_NEAR(FromCentre(inner), 100.0, 1.0) << i;
    // Node i + 5 lies on the ray from the centre through node i.
    const double cross = static_cast<double>(outer.X - AreaCentre.X) * (inner.Y - AreaCentre.Y) -
                         static_cast<double>(outer.Y - AreaCentre.Y) * (inner.X - AreaCentre.X);
    EXPECT_NEAR(cross / (FromCentre(outer) * FromCentre(inner)), 0.0, 0.02) << i;
  }
  EXPECT_EQ(NodePosition(*graph, 1).X, AreaCentre.X);  // A at the top
  EXPECT_LT(NodePosition(*graph, 1).Y, AreaCentre.Y);
}

TEST(GeneratedLayouts, PathRunsAsASnakeOfNeighbours) {
  const std::unique_ptr<TGraph> graph = Generate("path:20");
  for (int node = 2; node <= 20; ++node) {
    const TAreaPoint a = NodePosition(*graph, node - 1);
    const TAreaPoint b = NodePosition(*graph, node);
    EXPECT_TRUE(a.X == b.X || a.Y == b.Y) << node;  // the next node beside or under it
  }
  const std::unique_ptr<TGraph> line = Generate("path:5");
  for (int node = 2; node <= 5; ++node) {
    EXPECT_EQ(NodePosition(*line, node).Y, AreaCentre.Y) << node;
    EXPECT_GT(NodePosition(*line, node).X, NodePosition(*line, node - 1).X) << node;
  }
}

}  // namespace
