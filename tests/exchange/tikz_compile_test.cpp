// The TikZ export as the program writes it: a graph without positions placed
// where View shows it, and pictures compiled by pdflatex with TeX Live's
// TikZ package where both are installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "graph/graph_file.h"
#include "test_support/files.h"
#include "test_support/letter_graph.h"
#include "test_support/process.h"
#include "test_support/test_names.h"

namespace fs = std::filesystem;

namespace {

// The program of that name in a folder of PATH; empty when none has it.
fs::path FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const fs::path candidate = fs::path(folder) / name;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Why pictures cannot be compiled here; empty when they can.
std::string MissingTex(const fs::path& pdflatex, const fs::path& kpsewhich,
                       const fs::path& directory) {
  if (pdflatex.empty()) return "pdflatex is not installed (texlive-latex-base)";
  if (kpsewhich.empty()) return "kpsewhich is not installed (texlive-binaries)";
  if (RunProcess(kpsewhich, {"tikz.sty"}, directory).ExitStatus != 0) {
    return "TikZ is not installed (texlive-pictures)";
  }
  return {};
}

class TikzExport : public testing::Test {
 protected:
  TProcessResult Vorna(const std::vector<std::string>& arguments) {
    return RunProcess(VORNA_PATH, arguments, Dir.Path());
  }
  void WriteGraph(const TLetterGraph& sketch, const std::string& name) {
    ASSERT_TRUE(WriteGraphFile(*MakeLetterGraph(sketch), Dir.File(name)));
  }
  TTempDir Dir;
};

// Directed, weighted, without positions: a both-way pair, a loop, a
// negative weight and a node on no edge.
const TLetterGraph Unplaced{5, true, "AB-3 BA4 BC2 CA12 CC1", true};

// On the default circle, radius 210.5 about (230, 235), node 5 at the right
// end and the others clockwise after it: rounded to whole pixels, with y then
// turned upwards (471 - y). The graph file keeps having no positions.
TEST_F(TikzExport, PlacesAGraphWithoutPositionsAsViewDoes) {
  WriteGraph({4, false, "AB CD", false}, "net.grf");
  const std::string before = ReadWholeFile(Dir.Path() / "net.grf");
  const TProcessResult run = Vorna({"--export=tikz", "net.grf"});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  const std::string text = ReadWholeFile(Dir.Path() / "net.tex");
  for (const char* line : {"  \\node[vertex] (A) at (230,25) {A};\n",
                           "  \\node[vertex] (B) at (19,236) {B};\n",
                           "  \\node[vertex] (C) at (230,447) {C};\n",
                           "  \\node[vertex] (D) at (441,236) {D};\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.grf"), before);
}

TEST_F(TikzExport, IsNotReadBack) {
  WriteWholeFile(Dir.Path() / "net.tex", "\\begin{tikzpicture}\\end{tikzpicture}\n");
  const TProcessResult run = Vorna({"--import=tikz", "--output=net.grf", "net.tex"});
  EXPECT_EQ(run.ExitStatus, 2);
  EXPECT_NE(run.Err.find("'tikz' is written only"), std::string::npos) << run.Err;
  EXPECT_FALSE(fs::exists(Dir.Path() / "net.grf"));
}

struct TCompileCase {
  const char* Name;
  const char* Example;  // a graph of examples/, or empty for Unplaced
};

void PrintTo(const TCompileCase& c, std::ostream* os) { *os << c.Name; }

class TikzCompiles : public TikzExport, public testing::WithParamInterface<TCompileCase> {};

// The picture \input into the smallest document that loads TikZ.
TEST_P(TikzCompiles, WithPdflatexIntoAPdf) {
  const fs::path pdflatex = FindOnPath("pdflatex");
  const std::string missing = MissingTex(pdflatex, FindOnPath("kpsewhich"), Dir.Path());
  if (!missing.empty()) GTEST_SKIP() << missing;
  const TCompileCase& c = GetParam();
  if (*c.Example) {
    fs::copy_file(ExamplePath(c.Example), Dir.Path() / "net.grf");
  } else {
    WriteGraph(Unplaced, "net.grf");
  }
  const TProcessResult run = Vorna({"--export=tikz", "--output=out.tex", "net.grf"});
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  WriteWholeFile(Dir.Path() / "sheet.tex",
                 "\\documentclass{article}\\usepackage{tikz}\\begin{document}"
                 "\\input{out.tex}\\end{document}\n");
  const TProcessResult tex = RunProcess(
      pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "sheet.tex"},
      Dir.Path());
  EXPECT_EQ(tex.ExitStatus, 0) << tex.Out;
  EXPECT_TRUE(fs::exists(Dir.Path() / "sheet.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Graphs, TikzCompiles,
                         testing::Values(TCompileCase{"WeightedUndirected", "weighted.grf"},
                                         TCompileCase{"CompleteOfTwentySix", "complete.grf"},
                                         TCompileCase{"DirectedUnplacedWithLoop", ""}),
                         TPrintedName());

}  // namespace
