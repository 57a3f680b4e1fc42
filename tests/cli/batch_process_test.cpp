// The batch command run as the real `vorna` program on real files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "test_support/files.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

// The banner ends in CR LF, so a report must keep DOS line ends even when it goes to a pipe or to
// standard output. Tests compare it with substr(0, Banner.size()), which gives a shorter string
// for a short or empty report; such a report fails as a mismatch instead of throwing.
const std::string Banner = "V O R N A   v1.0a\r\n";

// The tests name their files relative to this directory, so "net.grf" in the arguments and in the
// expected messages means the copy inside the test's own directory. With an empty stdoutPath the
// output is captured in Out; a path sends it there instead.
TProcessResult RunVorna(const std::vector<std::string>& arguments, const fs::path& directory,
                        const std::string& stdoutPath = "") {
  return RunProcess(VORNA_PATH, arguments, directory, stdoutPath);
}

// GoogleTest builds a new fixture object for each test, so each one starts with a Dir of its own
// and reports from one test cannot satisfy or upset another.
class BatchReport : public testing::Test {
 protected:
  // Copies an example into the test's own directory under a new name.
  void CopyExample(const std::string& example, const std::string& name) {
    // copy_file throws when the target already exists or its parent directory does not, so a name
    // with a subdirectory needs that directory made first.
    fs::copy_file(ExamplePath(example), Dir.Path() / name);
  }
  TTempDir Dir;
};

TEST_F(BatchReport, WritesTheReportNextToTheGraphFile) {
  CopyExample("weighted.grf", "net.grf");
  const TProcessResult run = RunVorna({"--report", "net.grf"}, Dir.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "");
  // The report's name comes from the graph's: net.grf gives net.txt in the same directory.
  const std::string report = ReadWholeFile(Dir.Path() / "net.txt");
  EXPECT_EQ(report.substr(0, Banner.size()), Banner);
  // The searched text spans two lines, so it also proves that the node count directly follows the
  // direction, with CR LF between them.
  EXPECT_NE(report.find("Undirected.\r\nNumber of nodes: 7\r\n"), std::string::npos);
}

// The extension follows the case of the graph's name: NET.GRF gives NET.TXT. The two negative
// checks tell these names apart only on a case-sensitive file system, where NET.TXT, NET.txt and
// net.txt are three different files.
TEST_F(BatchReport, UpperCaseNameGivesUpperCaseReportName) {
  fs::create_directory(Dir.Path() / "sub");
  CopyExample("tree.grf", "sub/NET.GRF");
  const TProcessResult run = RunVorna({"--report", "sub/NET.GRF"}, Dir.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_TRUE(fs::exists(Dir.Path() / "sub" / "NET.TXT"));
  EXPECT_FALSE(fs::exists(Dir.Path() / "sub" / "NET.txt"));
  EXPECT_FALSE(fs::exists(Dir.Path() / "sub" / "net.txt"));
}

TEST_F(BatchReport, ReplacesAnEarlierReport) {
  CopyExample("tree.grf", "net.grf");
  WriteWholeFile(Dir.Path() / "net.txt", "old report\r\n");
  ASSERT_EQ(RunVorna({"--report", "net.grf"}, Dir.Path()).ExitStatus, 0);
  // The banner at offset 0 shows that the old text was replaced; a report appended to it would
  // start with "old report".
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.txt").substr(0, Banner.size()), Banner);
}

TEST_F(BatchReport, OutputOptionChoosesTheFile) {
  CopyExample("tree.grf", "net.grf");
  // Here the value of --output is the next argument; other tests join it with an equals sign, so
  // both spellings are covered.
  const TProcessResult run = RunVorna({"--report", "--output", "other.txt", "net.grf"}, Dir.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "other.txt").substr(0, Banner.size()), Banner);
  EXPECT_FALSE(fs::exists(Dir.Path() / "net.txt"));
}

TEST_F(BatchReport, DashOutputGoesToStandardOutputOnly) {
  CopyExample("circle.grf", "net.grf");
  const TProcessResult run = RunVorna({"--report", "--output=-", "net.grf"}, Dir.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  // The second run, without --output, supplies the reference file, and the captured output must
  // equal it byte for byte, line ends included.
  const TProcessResult toFile = RunVorna({"--report", "net.grf"}, Dir.Path());
  ASSERT_EQ(toFile.ExitStatus, 0);
  EXPECT_EQ(run.Out, ReadWholeFile(Dir.Path() / "net.txt"));
  EXPECT_EQ(run.Out.substr(0, Banner.size()), Banner);
}

// Golden report of the circle example with a part of the sections, checked
// by hand line by line.
TEST_F(BatchReport, SelectedSectionsMatchTheCheckedReport) {
  CopyExample("circle.grf", "circle.grf");
  const TProcessResult run =
      RunVorna({"--report", "--analyses=components,degrees,strong,topological",
                "--input=adjacency,nodeweights", "--output=-", "circle.grf"},
               Dir.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  // The whole output is compared, so a change to any byte of these sections, even a line end,
  // needs the golden file changed with it.
  EXPECT_EQ(run.Out, ReadWholeFile(fs::path(VORNA_SOURCE_DIR) / "tests/cli/golden/circle.txt"));
}

// The same report is produced twice, and only --encoding differs. Without that option the bytes
// are code page 437, where 0xA0 is á, 0xA1 is í and 0xEC is the infinity sign.
TEST_F(BatchReport, Utf8EncodingConvertsTheHungarianReport) {
  CopyExample("dag.grf", "dag.grf");
  const TProcessResult cp437 =
      RunVorna({"--report", "--lang=hu", "--output=-", "dag.grf"}, Dir.Path());
  const TProcessResult utf8 =
      RunVorna({"--report", "--lang=hu", "--encoding=utf8", "--output=-", "dag.grf"}, Dir.Path());
  ASSERT_EQ(cp437.ExitStatus, 0) << cp437.Err;
  ASSERT_EQ(utf8.ExitStatus, 0) << utf8.Err;
  // A hex escape in a string literal runs on as long as hex digits follow. Here n and t end the
  // escapes, so the literal needs no splitting; a letter from a to f in that place would be
  // swallowed.
  EXPECT_NE(cp437.Out.find("Ir\xA0ny\xA1tott.\r\n"), std::string::npos);
  EXPECT_NE(utf8.Out.find("Irányított.\r\n"), std::string::npos);
  // Nodes that reach not every other node have an unbounded eccentricity.
  EXPECT_NE(cp437.Out.find("    +\xEC"), std::string::npos);
  EXPECT_NE(utf8.Out.find("    +∞"), std::string::npos);
  // In UTF-8 á is C3 A1 and í is C3 AD, so a byte A0 here would be an á left unconverted. The
  // check holds as long as the report has no character whose UTF-8 form contains A0, such as à (C3
  // A0).
  EXPECT_EQ(utf8.Out.find('\xA0'), std::string::npos);
}

// The further analyses add their section after the report, which stays
// byte for byte what it is without them, in either language and encoding.
TEST_F(BatchReport, FurtherAnalysesFollowTheUnchangedReport) {
  CopyExample("weighted.grf", "net.grf");
  struct TLanguageCase {
    std::vector<std::string> Settings;
    std::string Title;
  };
  const TLanguageCase cases[] = {
      {{"--lang=en"}, "FURTHER ANALYSES\r\n================\r\n"},
      {{"--lang=hu"}, "TOV\x8F" "BBI ELEMZ\x90SEK\r\n=================\r\n"},
      {{"--lang=hu", "--encoding=utf8"}, "TOVÁBBI ELEMZÉSEK\r\n=================\r\n"},
  };
  for (const TLanguageCase& c : cases) {
    std::vector<std::string> plain{"--report", "--output=-", "net.grf"};
    plain.insert(plain.end(), c.Settings.begin(), c.Settings.end());
    std::vector<std::string> extra = plain;
    extra.push_back("--analyses=all,extra");
    const TProcessResult report = RunVorna(plain, Dir.Path());
    const TProcessResult withExtra = RunVorna(extra, Dir.Path());
    ASSERT_EQ(report.ExitStatus, 0) << report.Err;
    ASSERT_EQ(withExtra.ExitStatus, 0) << withExtra.Err;
    ASSERT_GT(withExtra.Out.size(), report.Out.size());
    EXPECT_EQ(withExtra.Out.substr(0, report.Out.size()), report.Out);
    const std::string rest = withExtra.Out.substr(report.Out.size());
    EXPECT_TRUE(rest.starts_with(c.Title) || rest.starts_with("\r\n" + c.Title)) << rest;
  }
}

// A node the flow's option names outside the graph fails that file alone.
TEST_F(BatchReport, FlowNodeOutsideTheGraphFailsItsFileAlone) {
  CopyExample("tree.grf", "small.grf");      // 8 nodes
  CopyExample("complete.grf", "large.grf");  // 26 nodes
  const TProcessResult run =
      RunVorna({"--report", "--analyses=flow", "--to=x", "small.grf", "large.grf"}, Dir.Path());
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err,
            "vorna: small.grf: --to=X names no node of the graph (its nodes are A to H)\n");
  EXPECT_FALSE(fs::exists(Dir.Path() / "small.txt"));
  const std::string large = ReadWholeFile(Dir.Path() / "large.txt");
  EXPECT_NE(large.find("\r\nMaximum flow ("), std::string::npos);
}

// What stands at net.grf before a read that fails.
enum class TGraphEntry { Nothing, Directory, File, LinkToItself };

// One way for reading to fail: what to put at net.grf, the path to ask for, and the exact message
// expected. Bytes is a std::string because graph data contains zero bytes, at which a plain C
// string would end.
struct TReadFailureCase {
  const char* Name;
  TGraphEntry Entry;
  std::string Bytes;      // of the file
  const char* GraphFile;  // as named on the command line
  const char* Err;
};

// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of a dump of the struct's bytes.
void PrintTo(const TReadFailureCase& testCase, std::ostream* os) { *os << testCase.Name; }

class BatchReadFailure : public testing::TestWithParam<TReadFailureCase> {
 protected:
  TTempDir Dir;
};

// The desktop's message, after the file and before the cause, as GNU tools
// give them; nothing is written.
TEST_P(BatchReadFailure, NamesTheFileAndTheCause) {
  const TReadFailureCase& c = GetParam();
  const fs::path graph = Dir.Path() / "net.grf";
  // At most one of these three conditions holds. For Nothing none does, and the path stays
  // missing.
  if (c.Entry == TGraphEntry::Directory) fs::create_directory(graph);
  if (c.Entry == TGraphEntry::File) WriteWholeFile(graph, c.Bytes);
  // A relative link target is resolved from the link's own directory, so this link leads back to
  // itself and opening it fails with ELOOP.
  if (c.Entry == TGraphEntry::LinkToItself) fs::create_symlink("net.grf", graph);
  const TProcessResult run = RunVorna({"--report", c.GraphFile}, Dir.Path());
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, c.Err);
  EXPECT_EQ(run.Out, "");
  EXPECT_FALSE(fs::exists(Dir.Path() / "net.txt"));
}

// The causes fall into two groups: the system's own error texts for paths that cannot be read, and
// the program's texts for contents it rejects. Binary contents are built with an explicit length,
// since a string made from the bare literal would stop at the first zero byte: the six bytes of
// WrongMagic would shrink to two. GoogleTest uses the names as parts of test names, so they must
// be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Causes, BatchReadFailure,
    testing::Values(
        TReadFailureCase{"Missing", TGraphEntry::Nothing, "", "net.grf",
                         "vorna: net.grf: Error reading file. (No such file or directory)\n"},
        TReadFailureCase{"Directory", TGraphEntry::Directory, "", "net.grf",
                         "vorna: net.grf: Error reading file. (Is a directory)\n"},
        TReadFailureCase{"PathThroughAFile", TGraphEntry::File, "x", "net.grf/inner.grf",
                         "vorna: net.grf/inner.grf: Error reading file. (Not a directory)\n"},
        TReadFailureCase{
            "LinkToItself", TGraphEntry::LinkToItself, "", "net.grf",
            "vorna: net.grf: Error reading file. (Too many levels of symbolic links)\n"},
        TReadFailureCase{"Empty", TGraphEntry::File, "", "net.grf",
                         "vorna: net.grf: Error reading file. (file is empty)\n"},
        TReadFailureCase{"OneByte", TGraphEntry::File, "\xB6", "net.grf",
                         "vorna: net.grf: Error reading file. (not a graph file)\n"},
        TReadFailureCase{"WrongMagic", TGraphEntry::File,
                         std::string("\xB7\x07\x00\x00\x00\x00", 6), "net.grf",
                         "vorna: net.grf: Error reading file. (not a graph file)\n"},
        TReadFailureCase{"CutInsideTheHeader", TGraphEntry::File,
                         std::string("\xB6\x07\x02\x00", 4), "net.grf",
                         "vorna: net.grf: Error reading file. (file is too short)\n"},
        TReadFailureCase{"TwentySevenNodes", TGraphEntry::File,
                         std::string("\xB6\x07\x1B\x00\x00\x00", 6), "net.grf",
                         "vorna: net.grf: Error reading file. (node count out of range)\n"},
        TReadFailureCase{"CutInsideTheMatrix", TGraphEntry::File,
                         std::string("\xB6\x07\x02\x00\x02\x00\x00\x00\x01", 9), "net.grf",
                         "vorna: net.grf: Error reading file. (file is too short)\n"}),
    [](const testing::TestParamInfo<TReadFailureCase>& caseInfo) { return caseInfo.param.Name; });

// One way for writing to fail. The arguments vary because the failing target may be the default
// report path, the value of --output or standard output itself.
struct TWriteFailureCase {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* StandardOutput;  // where standard output leads, or "" to capture it
  const char* Err;
};

void PrintTo(const TWriteFailureCase& testCase, std::ostream* os) { *os << testCase.Name; }

class BatchWriteFailure : public testing::TestWithParam<TWriteFailureCase> {
 protected:
  TTempDir Dir;
};

// A good graph whose report cannot be written: the report's path, --output
// or standard output named, with the cause.
TEST_P(BatchWriteFailure, NamesTheFileAndTheCause) {
  const TWriteFailureCase& c = GetParam();
  fs::copy_file(ExamplePath("tree.grf"), Dir.Path() / "net.grf");
  // This directory makes the default path fail with EISDIR. In the cases that give --output, the
  // message must name that target instead, which shows that the option was followed.
  fs::create_directory(Dir.Path() / "net.txt");  // where the report would go by default
  const TProcessResult run = RunVorna(c.Arguments, Dir.Path(), c.StandardOutput);
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, c.Err);
  EXPECT_EQ(run.Out, "");
}

// Some targets already fail when opened, such as a directory or a path through a regular file.
// /dev/full opens normally and refuses the data with ENOSPC, so those two cases need the result of
// the writing itself to be checked. The expected causes are the system's English error texts.
INSTANTIATE_TEST_SUITE_P(
    Causes, BatchWriteFailure,
    testing::Values(
        TWriteFailureCase{"ReportPathIsADirectory", {"--report", "net.grf"}, "",
                          "vorna: net.txt: Error writing file. (Is a directory)\n"},
        TWriteFailureCase{"OutputIsADirectory", {"--report", "--output=.", "net.grf"}, "",
                          "vorna: .: Error writing file. (Is a directory)\n"},
        TWriteFailureCase{
            "OutputInAMissingDirectory",
            {"--report", "--output=nowhere/net.txt", "net.grf"},
            "",
            "vorna: nowhere/net.txt: Error writing file. (No such file or directory)\n"},
        TWriteFailureCase{"OutputThroughAFile",
                          {"--report", "--output=net.grf/net.txt", "net.grf"},
                          "",
                          "vorna: net.grf/net.txt: Error writing file. (Not a directory)\n"},
        TWriteFailureCase{
            "OutputIsAFullDevice",
            {"--report", "--output=/dev/full", "net.grf"},
            "",
            "vorna: /dev/full: Error writing file. (No space left on device)\n"},
        TWriteFailureCase{
            "FullStandardOutput",
            {"--report", "--output=-", "net.grf"},
            "/dev/full",
            "vorna: standard output: Error writing file. (No space left on device)\n"}),
    [](const testing::TestParamInfo<TWriteFailureCase>& caseInfo) { return caseInfo.param.Name; });

TEST_F(BatchReport, NeverReplacesTheGraphFileWithItsReport) {
  CopyExample("tree.grf", "net.txt");
  CopyExample("tree.grf", "net.grf");
  const std::string graphBytes = ReadWholeFile(ExamplePath("tree.grf"));
  // The graph is itself called net.txt, so the report name derived from it is the same name, and
  // writing would destroy the input.
  const TProcessResult sameName = RunVorna({"--report", "net.txt"}, Dir.Path());
  EXPECT_EQ(sameName.ExitStatus, 1);
  EXPECT_EQ(sameName.Err,
            "vorna: net.txt: Error writing file. (it is the graph file; choose another with "
            "--output)\n");
  // "./net.grf" and "net.grf" differ as text but lead to the same file, so comparing the two names
  // as strings would not be enough to refuse this.
  const TProcessResult sameOutput =
      RunVorna({"--report", "--output=./net.grf", "net.grf"}, Dir.Path());
  EXPECT_EQ(sameOutput.ExitStatus, 1);
  // Both graphs must still hold the example's bytes after the two refused runs.
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.txt"), graphBytes);
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.grf"), graphBytes);
}

// Runs a shell command line in the test's directory; its exit status.
int RunShell(const fs::path& directory, const std::string& line) {
  // The quotes keep a path with spaces in one piece. A pipe binds tighter than &&, so the cd
  // covers every command of a pipeline in the line, and redirections such as "> piped" land in the
  // test's directory too.
  const std::string command = "cd '" + directory.string() + "' && " + line;
  const int status = std::system(command.c_str());
  // Exit statuses run from 0 to 255, so -1 for a shell that did not exit normally cannot match an
  // expected one.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Standard output named as a file is written where it already leads: into
// a pipe, or at the end of a file the shell opened for appending.
TEST_F(BatchReport, StandardOutputNamedAsAFileIsWrittenWhereItLeads) {
  CopyExample("circle.grf", "net.grf");
  const std::string vorna = std::string("'") + VORNA_PATH + "'";
  // This plain run makes the reference report that both redirected runs are compared with, so it
  // has to come first.
  ASSERT_EQ(RunShell(Dir.Path(), vorna + " --report net.grf"), 0);
  const std::string report = ReadWholeFile(Dir.Path() / "net.txt");
  // The shell returns the status of the last command in a pipeline, here that of cat; the
  // comparison of the piped text is what checks the program's output.
  EXPECT_EQ(RunShell(Dir.Path(), vorna + " --report --output=/dev/stdout net.grf | cat > piped"), 0);
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "piped"), report);
  WriteWholeFile(Dir.Path() / "log", "first\n");
  // The line "first" must survive: truncating the log, or replacing it with a new file, would lose
  // it.
  EXPECT_EQ(RunShell(Dir.Path(), vorna + " --report --output=/dev/fd/1 net.grf >> log"), 0);
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "log"), "first\n" + report);
}

// Under a file-size limit the write fails as on a full disk: the message,
// exit status 1, the old report kept and no temporary file left.
TEST_F(BatchReport, FileSizeLimitIsAWriteErrorNotADeath) {
  // The report of this graph has to be larger than the one block that ulimit allows, or the write
  // would succeed.
  CopyExample("complete.grf", "net.grf");
  WriteWholeFile(Dir.Path() / "net.txt", "old report\r\n");
  const std::string vorna = std::string("'") + VORNA_PATH + "'";
  // The parentheses keep the limit inside a subshell, and exec puts the program in its place.
  // Writing past the limit raises SIGXFSZ, which ends a process by default; the shell would then
  // report 128 plus the signal number instead of 1.
  EXPECT_EQ(RunShell(Dir.Path(), "(ulimit -f 1; exec " + vorna + " --report net.grf 2> err)"), 1);
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "err"),
            "vorna: net.txt: Error writing file. (File too large)\n");
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.txt"), "old report\r\n");
  size_t entries = 0;
  // Existing entries count as one each, so a leftover temporary file would make four.
  for (const auto& entry : fs::directory_iterator(Dir.Path())) entries += entry.exists();
  EXPECT_EQ(entries, 3u);  // net.grf, net.txt, err
}

// A graph piped in by a slow producer is waited for, as any filter waits;
// the producer here starts after the desktop's two-second bound.
TEST_F(BatchReport, GraphFromASlowPipeIsWaitedFor) {
  CopyExample("circle.grf", "net.grf");
  const std::string vorna = std::string("'") + VORNA_PATH + "'";
  ASSERT_EQ(RunShell(Dir.Path(), vorna + " --report --output=direct net.grf"), 0);
  // The subshell holds the write end of the pipe open while it sleeps, so the reader sees an empty
  // pipe and not its end. The program comes last in the pipeline, so the status is its own.
  EXPECT_EQ(RunShell(Dir.Path(), "(sleep 2.5; cat net.grf) | " + vorna +
                                     " --report --output=piped /dev/stdin"),
            0);
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "piped"), ReadWholeFile(Dir.Path() / "direct"));
}

// A named pipe is read as `cat` reads it: the program waits for a writer
// that opens it a moment after the program started, and reads to its end.
TEST_F(BatchReport, NamedPipeWaitsForItsWriter) {
  CopyExample("circle.grf", "circle.grf");
  // The same graph read from a regular file gives circle.txt as the reference; the pipe is called
  // net.grf so that its report gets another name.
  ASSERT_EQ(RunVorna({"--report", "circle.grf"}, Dir.Path()).ExitStatus, 0);
  const fs::path fifo = Dir.Path() / "net.grf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string graph = ReadWholeFile(ExamplePath("circle.grf"));
  // The lambda uses fifo and graph by reference, so both must outlive the thread; the join below
  // ensures it.
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int fd = ::open(fifo.c_str(), O_WRONLY);  // waits for a reader
    ASSERT_GE(fd, 0);
    // A blocking write returns once the pipe has taken all the bytes. The close after it gives the
    // reader its end of file.
    EXPECT_EQ(::write(fd, graph.data(), graph.size()), static_cast<ssize_t>(graph.size()));
    ::close(fd);
  });
  const TProcessResult run = RunVorna({"--report", "net.grf"}, Dir.Path());
  // A program that gave up early would leave the writer waiting in its open
  // for ever: a reader of the test's own lets it finish either way.
  const int lateReader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // The join comes before lateReader is closed, so a writer still waiting in its open finds a
  // reader. Destroying a thread that was not joined would end the whole test program.
  writer.join();
  ::close(lateReader);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadWholeFile(Dir.Path() / "net.txt"), ReadWholeFile(Dir.Path() / "circle.txt"));
}

// A wrong command line and the whole text expected on standard error.
struct TUsageCase {
  std::vector<std::string> Arguments;
  const char* Err;
};

TEST(BatchUsage, ErrorsExitWithTwoAndAOneLineHint) {
  // None of the named graph files exists, yet the errors are about usage and the status is 2, not
  // the 1 of a failed read: the command line is judged before any file is opened.
  const TUsageCase cases[] = {
      {{"--bogus"}, "vorna: unknown option '--bogus'; try 'vorna --help'\n"},
      {{"--report"}, "vorna: no graph file given; try 'vorna --help'\n"},
      {{"--report", "--output=-", "a.grf", "b.grf"},
       "vorna: --output=- names the result of one graph file, and 2 are given; try 'vorna "
       "--help'\n"},
      {{"--report", "--analyses=cycles", "a.grf"},
       "vorna: unknown analysis 'cycles'; try 'vorna --help'\n"},
      {{"--report", "a.grf", "--output"},
       "vorna: option '--output' needs a value; try 'vorna --help'\n"},
      {{"--render"}, "vorna: no graph file given; try 'vorna --help'\n"},
  };
  TTempDir dir;
  for (const TUsageCase& c : cases) {
    const TProcessResult run = RunVorna(c.Arguments, dir.Path());
    EXPECT_EQ(run.ExitStatus, 2) << c.Err;
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(run.Out, "");
  }
  // The cases share one directory, so a single check at the end shows that none of them wrote a
  // file there.
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(BatchUsage, HelpPrintsTheUsageOnStandardOutput) {
  TTempDir dir;
  const TProcessResult run = RunVorna({"--help"}, dir.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out.rfind("Usage: vorna [FILE.GRF]\n", 0), 0u);
  for (const char* option : {"--analyses=LIST", "--from=X, --to=Y", "--format=text|json",
                             "--compare", "coloring, cuts, flow, matching, clique",
                             "--steps=ALGORITHM", "dijkstra, prim, bfs, dfs (from --from)"}) {
    EXPECT_NE(run.Out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(run.Err, "");
}

TEST(BatchUsage, HelpIntoAFullOutputFails) {
  TTempDir dir;
  // /dev/full accepts the open and refuses the data, so a program that ignored the result of its
  // output would still exit with 0.
  const TProcessResult run = RunVorna({"--help"}, dir.Path(), "/dev/full");
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, "vorna: standard output: Error writing file. (No space left on device)\n");
}

TEST(BatchUsage, VersionPrintsOneLine) {
  TTempDir dir;
  const TProcessResult run = RunVorna({"--version"}, dir.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out, "vorna 1.0a\n");
  EXPECT_EQ(run.Err, "");
}

}  // namespace
