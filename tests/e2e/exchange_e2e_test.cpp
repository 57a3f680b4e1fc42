// The real program in tmux, as a user brings in a graph of another tool:
// File, Import graph of an edge list named by cities over the graph it was
// started on, the nodes given letters said in a box, then File, Export
// graph of the untitled graph as Graphviz DOT under the proposed name, read
// back from disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop_start.h"
#include "exchange/graph_import.h"
#include "test_support/files.h"
#include "test_support/tmux_session.h"

namespace fs = std::filesystem;

TEST(ExchangeInTmux, AnEdgeListImportedThroughTheDialogsIsExportedAsDot) {
  if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TTmuxSession session;
  WriteWholeFile(session.Dir() / "roads.txt", "Budapest Vienna 243\nVienna Prague 334\n");
  // A clean graph: the import replaces it without a question.
  ASSERT_TRUE(StartDesktopOnExample(session, "weighted.grf"));

  session.Keys({"M-f"});
  ASSERT_TRUE(session.WaitFor("Import graph..."));
  session.Keys({"i"});
  ASSERT_TRUE(session.WaitFor("Import Graph"));
  ASSERT_TRUE(session.WaitFor("roads.txt"));
  session.TypeLine("roads.txt");
  ASSERT_TRUE(session.WaitFor("Import Format"));
  EXPECT_TRUE(session.WaitFor("(•) Edge list"));
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitFor("Nodes not named by letters were renamed:"));
  EXPECT_TRUE(session.WaitFor("node 'Budapest' is A"));
  EXPECT_TRUE(session.WaitFor("node 'Prague' is C"));
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitGone("were renamed"));
  EXPECT_TRUE(session.WaitFor("│ Graph: <untitled>"));

  session.Keys({"M-f"});
  ASSERT_TRUE(session.WaitFor("Export graph..."));
  session.Keys({"e"});
  ASSERT_TRUE(session.WaitFor("Export Format"));
  session.Keys({"d", "Enter"});
  ASSERT_TRUE(session.WaitFor("Export Graph"));
  // The untitled graph's proposed name, and no file is listed beside it.
  ASSERT_TRUE(session.WaitFor("GRAPH.DOT"));
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitGone("Export Graph"));

  const fs::path written = session.Dir() / "GRAPH.DOT";
  ASSERT_TRUE(session.WaitUntil("GRAPH.DOT written",
                                [&](const std::string&) { return fs::exists(written); }));
  const TImportResult read = ImportGraph(ReadWholeFile(written), TExchangeFormat::Dot, false);
  ASSERT_NE(read.Graph, nullptr) << read.Reason;
  EXPECT_EQ(read.Graph->NodeCount, 3);
  ASSERT_TRUE(read.Graph->EdgeWeights);
  EXPECT_EQ(read.Graph->EdgeWeights->At(1, 2), 243);
  EXPECT_EQ(read.Graph->EdgeWeights->At(2, 3), 334);
  EXPECT_EQ(read.Graph->Directed, 0);

  // The imported graph is changed: Exit asks before dropping it.
  session.Keys({"M-x"});
  ASSERT_TRUE(session.WaitFor("Save current graph?"));
  session.Keys({"n"});
  EXPECT_TRUE(session.WaitGone("│ Graph: "));
  EXPECT_FALSE(fs::exists(session.Dir() / "GRAPH.GRF"));
}
