// What a user gets from an install: the program, its help file, the manual
// page, the examples and the README in their places under the prefix, and a
// stripped program that still finds its resources and its help. Checked for
// each way of laying the tree: `cmake --install --strip` into a scratch
// prefix and, in static builds, the Debian package unpacked into a scratch
// root.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "package_build.h"
#include "test_support/files.h"
#include "test_support/process.h"
#include "test_support/tmux_session.h"
#include "tv/resource_append.h"

namespace fs = std::filesystem;

namespace {

// Lays the installed tree under `root` and gives its prefix, or empty after
// a failed expectation.
using TLayTree = fs::path (*)(const fs::path& root);

fs::path InstallIntoPrefix(const fs::path& root) {
  const TProcessResult run = RunProcess(
      CMAKE_COMMAND, {"--install", VORNA_BINARY_DIR, "--prefix", root.string(), "--strip"}, root);
  EXPECT_EQ(run.ExitStatus, 0) << run.Out << run.Err;
  return run.ExitStatus == 0 ? root : fs::path();
}

#ifdef VORNA_PACKAGE_TESTS
// The package as `make deb` builds it, unpacked as dpkg would lay it.
fs::path UnpackPackage(const fs::path& root) {
  const fs::path package = BuildPackage(root / "package");
  if (package.empty()) return {};
  const TProcessResult run =
      RunProcess("/usr/bin/dpkg-deb", {"-x", package.string(), (root / "root").string()}, root);
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  return run.ExitStatus == 0 ? root / "root" / "usr" : fs::path();
}
#endif

struct TInstallWay {
  const char* Name;
  TLayTree Lay;
};

void PrintTo(const TInstallWay& way, std::ostream* os) { *os << way.Name; }

const TInstallWay InstallWays[] = {
    {"CmakeInstallStrip", InstallIntoPrefix},
#ifdef VORNA_PACKAGE_TESTS
    {"DebianPackage", UnpackPackage},
#endif
};

class InstalledTree : public testing::TestWithParam<TInstallWay> {
 protected:
  void SetUp() override {
    Prefix = GetParam().Lay(Root.Path());
    ASSERT_FALSE(Prefix.empty());
  }
  fs::path Program() const { return Prefix / "bin" / "vorna"; }
  TTempDir Root;
  TTempDir Work;  // an empty current directory: no VORNA.TVR, no help file
  fs::path Prefix;
};

TEST_P(InstalledTree, PutsEachFileInItsPlace) {
  const char* files[] = {
      "bin/vorna",
      "share/vorna/VORNA.TVH",
      "share/man/man1/vorna.1.gz",
      "share/doc/vorna/README.md",
      "share/doc/vorna/examples/weighted.grf",
      "share/doc/vorna/examples/tree.grf",
      "share/doc/vorna/examples/dag.grf",
      "share/doc/vorna/examples/circle.grf",
      "share/doc/vorna/examples/complete.grf",
  };
  for (const char* file : files) EXPECT_TRUE(fs::is_regular_file(Prefix / file)) << file;
  EXPECT_EQ(ReadWholeFile(Prefix / "share/doc/vorna/examples/dag.grf"),
            ReadWholeFile(ExamplePath("dag.grf")));
}

// Stripping drops what is appended to an executable; the install appends
// the resource store again.
TEST_P(InstalledTree, ProgramIsStrippedAndKeepsItsResources) {
  const TProcessResult sections = RunProcess(READELF_COMMAND, {"-S", Program().string()}, Work.Path());
  ASSERT_EQ(sections.ExitStatus, 0) << sections.Err;
  EXPECT_EQ(sections.Out.find(".symtab"), std::string::npos) << "the program is not stripped";
  const auto store = ReadAppendedStore(Program().string());
  ASSERT_TRUE(store) << "no resource store at the end of the installed program";
  const std::string built = ReadWholeFile(fs::path(VORNA_BINARY_DIR) / "app" / "VORNA.TVR");
  EXPECT_EQ(std::string(store->begin(), store->end()), built);
}

TEST_P(InstalledTree, ProgramReportsAnInstalledExample) {
  const TProcessResult version = RunProcess(Program(), {"--version"}, Work.Path());
  EXPECT_EQ(version.ExitStatus, 0);
  EXPECT_EQ(version.Out, "vorna 1.0a\n");
  const TProcessResult report = RunProcess(
      Program(),
      {"--report", "--analyses=components,degrees,strong,topological",
       "--input=adjacency,nodeweights", "--output=-",
       (Prefix / "share/doc/vorna/examples/circle.grf").string()},
      Work.Path());
  EXPECT_EQ(report.ExitStatus, 0) << report.Err;
  EXPECT_EQ(report.Out, ReadWholeFile(fs::path(VORNA_SOURCE_DIR) / "tests/cli/golden/circle.txt"));
}

// `man vorna` finds the page under the prefix's share/man and formats it
// without a warning, with its sections and every option of the program.
TEST_P(InstalledTree, ManualPageShowsEverySectionAndOption) {
  const TProcessResult page = RunProcess(
      MAN_COMMAND, {"--warnings", "-M", (Prefix / "share/man").string(), "vorna"}, Work.Path());
  ASSERT_EQ(page.ExitStatus, 0) << page.Err;
  EXPECT_EQ(page.Err, "");
  const char* expected[] = {
      "NAME",          "SYNOPSIS",    "THE DESKTOP", "BATCH COMMANDS", "EXIT STATUS",
      "ENVIRONMENT",   "FILES",       "EXAMPLES",    "--report",       "--lang=",
      "--analyses=",   "--input=",    "--output=",   "--encoding=",    "--render",
      "--presenter",   "--help",      "--version",   "--export=",      "--import=",
      "--directed",    "VORNA_PRINTER", "NO_COLOR",  "VORNA.TVR",      "VORNA.TVH",
      "xargs",         "--compare",   "--format=",   "--from=",        "--to=",
      "JSON OUTPUT",   "extra",
  };
  for (const char* text : expected) EXPECT_NE(page.Out.find(text), std::string::npos) << text;
}

// The desktop started from the installed tree in an empty directory: its
// resources come from the stripped program, its help from share/vorna.
TEST_P(InstalledTree, DesktopFindsItsResourcesAndItsHelp) {
  if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TTmuxSession session;
  ASSERT_TRUE(session.Started());
  session.TypeLine(Program().string() + "; echo EXIT-$((40+2))-$?");
  ASSERT_TRUE(session.WaitFor("About Vorna"));
  session.Keys({"Enter"});
  ASSERT_TRUE(session.WaitGone("About Vorna"));
  session.Keys({"M-g"});
  ASSERT_TRUE(session.WaitFor("Create a new, empty graph"));
  for (int i = 0; i < 6; ++i) session.Keys({"Down"});
  ASSERT_TRUE(session.WaitFor("Analyse current graph and create a reportfile"));
  session.Keys({"F1"});
  EXPECT_TRUE(session.WaitFor("Analyses the current graph and creates a report"));
  session.Keys({"Escape"});
  session.Keys({"Escape"});
  session.Keys({"Escape"});
  session.Keys({"M-x"});
  EXPECT_TRUE(session.WaitFor("EXIT-42-0"));
}

std::string WayName(const testing::TestParamInfo<TInstallWay>& param) { return param.param.Name; }

INSTANTIATE_TEST_SUITE_P(Ways, InstalledTree, testing::ValuesIn(InstallWays), WayName);

}  // namespace
