#include <gtest/gtest.h>

#include <string>

#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/letter_graph.h"

namespace {

// Takes ints so that values such as 0xB6, which do not fit a signed char, can be listed without a
// narrowing error; the cast keeps the low eight bits.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// Two nodes A-B joined by an undirected edge, A at (230, 235), B at (300, 100).
std::unique_ptr<TGraph> TwoNodeExample() {
  return MakeLetterGraph({.Nodes = 2, .Edges = "AB", .Positions = {{230, 235}, {300, 100}}});
}

// The magic, 2 nodes, then flags 0x32 = 50 = 2 + 16 + 32 for adjacency, x and y. The matrix
// follows by rows, 0 1 and 1 0, then both x and both y: E6 00 is 230, 2C 01 is 300, EB 00 is 235.
// In all 6 + 8 + 4 + 4 = 22 bytes.
const std::string TwoNodeBytes = Bytes({0xB6, 0x07, 0x02, 0x00, 0x32, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01,
                                        0x00, 0x00, 0x00, 0xE6, 0x00, 0x2C, 0x01, 0xEB, 0x00, 0x64, 0x00});

void ExpectDefaultGraph(const TGraph& g) {
  EXPECT_EQ(g.NodeCount, 0);
  EXPECT_EQ(g.Directed, 0);
  EXPECT_FALSE(g.Adjacency || g.NodeWeights || g.EdgeWeights || g.NodeX || g.NodeY);
}

TEST(GraphFile, EncodesTheDocumentedExamples) {
  EXPECT_EQ(EncodeGraphFile(*TwoNodeExample()), TwoNodeBytes);

  auto empty = CreateGraph();
  EXPECT_EQ(EncodeGraphFile(*empty), Bytes({0xB6, 0x07, 0, 0, 0, 0}));
  empty->Directed = 1;
  EXPECT_EQ(EncodeGraphFile(*empty), Bytes({0xB6, 0x07, 0, 0, 1, 0}));
}

// The flags tell a present block from an absent one even when 0 nodes leave it no words: 50
// announces three blocks, yet the file ends after its 6 header bytes, and decoding brings the
// three back.
TEST(GraphFile, PresentBlocksOfAnEmptyGraphAreFlaggedWithoutWords) {
  auto g = CreateGraph();
  EnsureBlock(g->Adjacency);
  EnsureBlock(g->NodeX);
  EnsureBlock(g->NodeY);
  std::string bytes = EncodeGraphFile(*g);
  EXPECT_EQ(bytes, Bytes({0xB6, 0x07, 0, 0, 50, 0}));

  std::unique_ptr<TGraph> back;
  ASSERT_TRUE(DecodeGraphFile(back, bytes));
  EXPECT_EQ(back->NodeCount, 0);
  EXPECT_TRUE(back->Adjacency && back->NodeX && back->NodeY);
  EXPECT_FALSE(back->NodeWeights || back->EdgeWeights);
}

TEST(GraphFile, RoundTripKeepsEveryMeaningfulEntry) {
  auto g = CreateGraph();
  g->NodeCount = 26;
  g->Directed = 1;
  EnsureBlock(g->Adjacency);
  EnsureBlock(g->NodeWeights);
  EnsureBlock(g->EdgeWeights);
  EnsureBlock(g->NodeX);  // NodeY left absent
  // The values have to fit 16 bits: the edge weights run from -31767 at (1, 1) to -6742 at (26,
  // 26). They all differ, so a swap of row and column would show.
  for (int i = 1; i <= 26; ++i) {
    (*g->NodeWeights)[i] = static_cast<int16_t>(i * 100 - 9999);
    (*g->NodeX)[i] = static_cast<int16_t>(i * 17);
    for (int j = 1; j <= 26; ++j) {
      g->Adjacency->At(i, j) = (i * 7 + j) % 3 == 0;
      g->EdgeWeights->At(i, j) = static_cast<int16_t>(-32768 + i * 1000 + j);
    }
  }
  TTempDir dir;
  ASSERT_TRUE(WriteGraphFile(*g, dir.File("full.grf")));
  EXPECT_EQ(ReadWholeFile(dir.File("full.grf")).size(), 2u * (3 + 676 + 26 + 676 + 26));

  std::unique_ptr<TGraph> back;
  ASSERT_TRUE(ReadGraphFile(back, dir.File("full.grf")));
  EXPECT_EQ(back->NodeCount, 26);
  EXPECT_EQ(back->Directed, 1);
  ASSERT_TRUE(back->Adjacency && back->NodeWeights && back->EdgeWeights && back->NodeX);
  EXPECT_FALSE(back->NodeY);
  for (int i = 1; i <= 26; ++i) {
    EXPECT_EQ((*back->NodeWeights)[i], (*g->NodeWeights)[i]);
    EXPECT_EQ((*back->NodeX)[i], (*g->NodeX)[i]);
    for (int j = 1; j <= 26; ++j) {
      EXPECT_EQ(back->Adjacency->At(i, j), g->Adjacency->At(i, j));
      EXPECT_EQ(back->EdgeWeights->At(i, j), g->EdgeWeights->At(i, j));
    }
  }
  EXPECT_EQ(back->EdgeCount, -1);
  EXPECT_EQ(back->IsDag, 255);
}

TEST(GraphFile, DecodesTheExampleAndIgnoresTrailingBytesAndHighFlags) {
  for (const std::string& bytes :
       {TwoNodeBytes, TwoNodeBytes + Bytes({1, 2, 3}),
        // flags 50 with bits 6, 8 and 15 added: they mean nothing
        TwoNodeBytes.substr(0, 4) + Bytes({0x72, 0x81}) + TwoNodeBytes.substr(6)}) {
    std::unique_ptr<TGraph> g;
    ASSERT_TRUE(DecodeGraphFile(g, bytes));
    EXPECT_EQ(g->NodeCount, 2);
    EXPECT_EQ(g->Directed, 0);
    EXPECT_EQ(g->Adjacency->At(1, 2), 1);
    EXPECT_EQ(g->Adjacency->At(2, 1), 1);
    EXPECT_EQ((*g->NodeX)[2], 300);
    EXPECT_EQ((*g->NodeY)[1], 235);
    EXPECT_FALSE(g->NodeWeights || g->EdgeWeights);
  }
}

TEST(GraphFile, BrokenFilesLoadAsTheEmptyDefaultGraph) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The node counts lie just outside 0 to 26, or at the lowest signed word. The loop below adds
  // the sample cut to each length from 7 to 21 of its 22 bytes.
  std::vector<Case> cases = {
      {"empty", ""},
      {"one byte", Bytes({0xB6})},
      {"wrong magic", Bytes({0xB7, 0x07, 0, 0, 0, 0})},
      {"magic only", Bytes({0xB6, 0x07})},
      {"no flags word", Bytes({0xB6, 0x07, 2, 0})},
      {"node count 27", Bytes({0xB6, 0x07, 27, 0, 0, 0})},
      {"node count -1", Bytes({0xB6, 0x07, 0xFF, 0xFF, 0, 0})},
      {"node count -32768", Bytes({0xB6, 0x07, 0x00, 0x80, 0, 0})},
  };
  // Cut short at every byte inside the blocks.
  for (size_t length = 7; length < TwoNodeBytes.size(); ++length)
    cases.push_back({"cut inside the blocks", TwoNodeBytes.substr(0, length)});

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.bytes.size()) + " bytes");
    std::unique_ptr<TGraph> g;
    EXPECT_FALSE(DecodeGraphFile(g, c.bytes));
    ASSERT_NE(g, nullptr);
    ExpectDefaultGraph(*g);
  }
}

TEST(GraphFile, NodeCountOf26IsAccepted) {
  std::unique_ptr<TGraph> g;
  ASSERT_TRUE(DecodeGraphFile(g, Bytes({0xB6, 0x07, 26, 0, 1, 0})));
  EXPECT_EQ(g->NodeCount, 26);
  EXPECT_EQ(g->Directed, 1);
}

TEST(GraphFile, UnreadablePathsFailWithTheDefaultGraph) {
  TTempDir dir;
  for (const std::string& path : {dir.File("missing.grf"), dir.Path().string(), std::string()}) {
    // Starts from a filled graph, to show that a failed read replaces it instead of leaving the
    // old one.
    std::unique_ptr<TGraph> g = TwoNodeExample();
    EXPECT_FALSE(ReadGraphFile(g, path));
    ASSERT_NE(g, nullptr);
    ExpectDefaultGraph(*g);
  }
}

TEST(GraphFile, ReadsAFileOnDiskAndAnEndlessDevice) {
  TTempDir dir;
  WriteWholeFile(dir.File("two.grf"), TwoNodeBytes);
  std::unique_ptr<TGraph> g;
  ASSERT_TRUE(ReadGraphFile(g, dir.File("two.grf")));
  EXPECT_EQ(g->NodeCount, 2);
  // /dev/zero never ends: the reader stops after what a graph can hold.
  EXPECT_FALSE(ReadGraphFile(g, "/dev/zero"));
  // Zero bytes do not begin with the magic, so the two-node graph loaded above must have given way
  // to the default.
  ExpectDefaultGraph(*g);
}

}  // namespace
