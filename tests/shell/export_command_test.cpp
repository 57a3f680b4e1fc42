// Export graph in the application: the format chosen in its dialog, the
// file proposed beside the graph file, each format written to disk and
// read back by the library's readers (the TikZ picture checked for its
// shape), the question before a file is replaced, the write error of a
// directory that cannot be written, and a document that never changes.
#include <filesystem>
#include <ostream>

#include "exchange/graph_import.h"
#include "exchange_fixture.h"
#include "test_support/test_names.h"
#include "tv/file_dialog.h"
#include "tv/file_input_line.h"

namespace fs = std::filesystem;

namespace {

// The same nodes, direction, edges and edge weights.
bool SameEdges(const TGraph& a, const TGraph& b) {
  if (a.NodeCount != b.NodeCount || a.Directed != b.Directed || !a.Adjacency || !b.Adjacency) return false;
  for (int i = 1; i <= a.NodeCount; ++i) {
    for (int j = 1; j <= a.NodeCount; ++j) {
      if ((a.Adjacency->At(i, j) != 0) != (b.Adjacency->At(i, j) != 0)) return false;
      const int weightA = a.EdgeWeights ? a.EdgeWeights->At(i, j) : 1;
      const int weightB = b.EdgeWeights ? b.EdgeWeights->At(i, j) : 1;
      if (a.Adjacency->At(i, j) != 0 && weightA != weightB) return false;
    }
  }
  return true;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// One format by its hot letter in the Export Format dialog, and the file
// the proposed name gives.
struct TExportCase {
  const char* Name;
  uint16_t HotLetter;
  TExchangeFormat Format;
  const char* FileName;
};

void PrintTo(const TExportCase& c, std::ostream* os) { *os << c.Name; }

class ExportFormats : public ExchangeCommands, public testing::WithParamInterface<TExportCase> {};

TEST_P(ExportFormats, WriteTheGraphBesideItsFileAndLeaveTheDocumentAsItWas) {
  const TExportCase& c = GetParam();
  Start();
  std::string line;
  Run({OpenExport(), Keys({c.HotLetter, kbEnter}),
       [&] {
         auto* dialog = dynamic_cast<TFileDialog*>(TheTopView);
         if (dialog) line = dialog->FileName->Data;
       },
       Keys({kbEnter})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_EQ(line, c.FileName);
  ExpectOldDocument();
  ASSERT_TRUE(fs::exists(Dir.File(c.FileName))) << c.FileName;
  const std::string written = ReadWholeFile(Dir.File(c.FileName));
  if (c.Format == TExchangeFormat::Tikz) {
    EXPECT_TRUE(written.find("\\begin{tikzpicture}") != std::string::npos) << written;
    EXPECT_EQ(Count(written, "\\node[vertex"), 7u) << written;
    const auto edges = static_cast<size_t>(CountGraphEdges(*App->Graph));
    EXPECT_EQ(Count(written, "\\draw"), edges) << written;
    EXPECT_TRUE(written.ends_with("\\end{tikzpicture}\n")) << written;
    return;
  }
  const TImportResult read = ImportGraph(written, c.Format, false);
  ASSERT_NE(read.Graph, nullptr) << read.Reason;
  EXPECT_TRUE(SameEdges(*read.Graph, *App->Graph)) << written;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportFormats,
    testing::Values(TExportCase{"GraphvizDot", 'd', TExchangeFormat::Dot, "old.dot"},
                    TExportCase{"GraphMl", 'm', TExchangeFormat::GraphMl, "old.graphml"},
                    TExportCase{"EdgeList", 'e', TExchangeFormat::Edges, "old.edges"},
                    TExportCase{"CsvMatrix", 'c', TExchangeFormat::Csv, "old.csv"},
                    TExportCase{"TikzPicture", 't', TExchangeFormat::Tikz, "old.tex"}),
    TPrintedName());

TEST_F(ExchangeCommands, TheExportFormatDialogOpensWithTheFormatChosenLast) {
  Start();
  std::string first, second;
  Run({OpenExport(), [&] { first = FormatDialog(ExportY, 12); }, Keys({'c', kbEnter, kbEnter}),
       OpenExport(), [&] { second = FormatDialog(ExportY, 12); }, Keys({kbEsc})});
  EXPECT_EQ(first, R"(
╔═[■]═════ Export Format ══════════╗
║                                  ║
║   Format                         ║
║   (•) Graphviz DOT               ║
║   ( ) GraphML                    ║
║   ( ) Edge list                  ║
║   ( ) CSV matrix                 ║
║   ( ) TikZ picture for LaTeX     ║
║                                  ║
║         OK    ▄   Cancel  ▄      ║
║       ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀      ║
╚══════════════════════════════════╝
)");
  EXPECT_NE(second.find("(•) CSV matrix"), std::string::npos) << second;
  EXPECT_TRUE(fs::exists(Dir.File("old.csv")));
}

// A graph without positions is placed for the picture in a copy: the
// document keeps no positions and stays clean; an untitled graph is
// proposed as GRAPH.
TEST_F(ExchangeCommands, APictureOfAGraphWithoutPositionsPlacesItWithoutChangingTheDocument) {
  Start(false);
  Run({[&] { App->Graph = MakeLetterGraph({3, false, "AB BC"}); }, OpenExport(),
       Keys({'t', kbEnter}), Keys({kbEnter})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_EQ(App->Graph->NodeX, nullptr);
  EXPECT_FALSE(App->Modified);
  const std::string written = ReadWholeFile(Dir.File("GRAPH.TEX"));
  EXPECT_EQ(Count(written, "\\node[vertex"), 3u) << written;
  // Placed on the circle, no two nodes stand at one point.
  EXPECT_EQ(Count(written, "at (0,0)"), 0u) << written;
}

struct TOverwriteCase {
  const char* Name;
  uint16_t Answer;
  bool Replaced;
};

void PrintTo(const TOverwriteCase& c, std::ostream* os) { *os << c.Name; }

class ExportOverAFile : public ExchangeCommands, public testing::WithParamInterface<TOverwriteCase> {};

TEST_P(ExportOverAFile, AsksBeforeReplacingIt) {
  WriteWholeFile(Dir.File("old.dot"), "kept\n");
  Start();
  std::string asked;
  Run({OpenExport(), Keys({'d', kbEnter}), Keys({kbEnter}), Note(asked), Keys({GetParam().Answer})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_NE(asked.find("Overwrite the existing file?"), std::string::npos) << asked;
  EXPECT_NE(asked.find(Dir.File("old.dot")), std::string::npos) << asked;
  const std::string now = ReadWholeFile(Dir.File("old.dot"));
  EXPECT_EQ(now == "kept\n", !GetParam().Replaced) << now;
  ExpectOldDocument();
}

INSTANTIATE_TEST_SUITE_P(Answers, ExportOverAFile,
                         testing::Values(TOverwriteCase{"Yes", 'y', true}, TOverwriteCase{"No", 'n', false},
                                         TOverwriteCase{"Esc", kbEsc, false}),
                         TPrintedName());

TEST_F(ExchangeCommands, AWriteIntoAReadOnlyDirectoryShowsTheWriteErrorAndItsCause) {
  TSmallDisk readOnly("size=1m");
  if (!readOnly.Mounted || !readOnly.MakeReadOnly()) GTEST_SKIP() << "a read-only mount needs root";
  Start();
  std::string shown;
  Run({OpenExport(), Keys({'e', kbEnter}), TypeLine(readOnly.Dir.File("net")), Note(shown),
       Keys({kbEnter})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_NE(shown.find("Error writing file."), std::string::npos) << shown;
  EXPECT_NE(shown.find("(Read-only file system)"), std::string::npos) << shown;
  EXPECT_FALSE(fs::exists(readOnly.Dir.File("net.edges")));
  ExpectOldDocument();
}

// The graph's own file is never replaced by another tool's format: the
// desktop would take the graph for saved in a file that no longer holds it.
TEST_F(ExchangeCommands, AnExportOverTheGraphsOwnFileIsRefused) {
  Start();
  const std::string before = ReadWholeFile(Dir.File("old.grf"));
  std::string shown;
  Run({OpenExport(), Keys({'e', kbEnter}), TypeLine(Dir.File("old.grf")), Note(shown), Keys({kbEnter})});
  EXPECT_FALSE(LeftOpen);
  EXPECT_NE(shown.find("Error writing file."), std::string::npos) << shown;
  EXPECT_NE(shown.find("(it is the graph file; choose another name)"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Overwrite"), std::string::npos) << shown;
  EXPECT_EQ(ReadWholeFile(Dir.File("old.grf")), before);
  ExpectOldDocument();
}

// Esc in the format dialog, then in the file dialog.
class ExportCancelled : public ExchangeCommands, public testing::WithParamInterface<int> {};

TEST_P(ExportCancelled, AtAnyStepWritesNothing) {
  Start();
  std::vector<std::function<void()>> steps = {OpenExport(), Keys({kbEnter})};
  steps.resize(static_cast<size_t>(GetParam()));
  steps.push_back(Keys({kbEsc}));
  Run(steps);
  EXPECT_FALSE(LeftOpen);
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(Dir.Path()))
    files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"old.grf"});
  ExpectOldDocument();
}

INSTANTIATE_TEST_SUITE_P(Steps, ExportCancelled, testing::Values(1, 2));

}  // namespace
