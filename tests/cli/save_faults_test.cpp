// A report's save broken at each of its file calls by strace (an I/O error,
// or a kill), and killed at random moments: whatever happens, the report is
// the old one or the complete new one, or, rewritten in place, its old
// content is kept whole in the state directory; and nothing is left beside
// it. A planted link in a directory open to all is refused.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "test_support/files.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

const fs::path Strace = "/usr/bin/strace";
const fs::path Env = "/usr/bin/env";
const fs::path Setpriv = "/usr/bin/setpriv";

// The file calls a save may make; each one it makes is broken in turn.
const char* const FileCalls =
    "openat,read,pread64,write,pwrite64,fsync,fdatasync,linkat,rename,renameat,renameat2,"
    "unlink,unlinkat,ftruncate,fallocate,fchmod,fchown,mkdir,newfstatat,faccessat2,close,flock,"
    "getdents64";

// What `WhatIsWrong` reads in a message that names the kept copy.
const std::string KeptInText = "; the old content is kept in ";

enum class TOldReport { None, Replaced, InPlace };

struct TScene {
  const char* Name;
  TOldReport Old;
  size_t OldSize;  // of the old report; the new one has 3122 bytes
};

void PrintTo(const TScene& scene, std::ostream* out) { *out << scene.Name; }

const TScene Scenes[] = {
    {"NewReport", TOldReport::None, 0},
    {"ReplacedReport", TOldReport::Replaced, 6000},
    {"RewrittenInPlaceShorter", TOldReport::InPlace, 6000},
    {"RewrittenInPlaceLonger", TOldReport::InPlace, 100},
};

std::string SceneName(const testing::TestParamInfo<TScene>& param) { return param.param.Name; }

// The report of net.grf, as a save that nothing breaks writes it.
const std::string& NewReport() {
  static const std::string report = [] {
    TTempDir dir;
    fs::copy_file(ExamplePath("weighted.grf"), dir.Path() / "net.grf");
    return RunProcess(VORNA_PATH, {"--report", "--output=-", "net.grf"}, dir.Path()).Out;
  }();
  return report;
}

// One save of net.txt, the report of net.grf: the directory, the old
// report, and a state directory for the copy a rewrite in place keeps. In
// place, the directory is read-only and the save runs as nobody (when the
// tests run as root).
class TSaveRun {
 public:
  explicit TSaveRun(const TScene& scene) : InPlace(scene.Old == TOldReport::InPlace) {
    fs::copy_file(ExamplePath("weighted.grf"), Dir.Path() / "net.grf");
    ::chmod(State.Path().c_str(), 01777);
    for (size_t line = 0; Old.size() < scene.OldSize; ++line)
      Old += "old line " + std::to_string(line) + "\r\n";
    Old.resize(scene.OldSize);
    if (scene.Old != TOldReport::None) WriteWholeFile(Report(), Old);
    if (InPlace) {
      ::chmod(Report().c_str(), 0666);
      ::chmod(Dir.Path().c_str(), 0555);
    }
  }
  ~TSaveRun() { ::chmod(Dir.Path().c_str(), 0755); }
  TSaveRun(const TSaveRun&) = delete;
  TSaveRun& operator=(const TSaveRun&) = delete;

  std::string Report() const { return Dir.File("net.txt"); }
  bool AsNobody() const { return InPlace && ::geteuid() == 0; }

  // `vorna --report net.grf` with the state directory, after `prefix` (a
  // tracer and its options).
  std::vector<std::string> Command(std::vector<std::string> prefix) const {
    std::vector<std::string> words = {"XDG_STATE_HOME=" + State.Path().string()};
    words.insert(words.end(), prefix.begin(), prefix.end());
    words.insert(words.end(), {VORNA_PATH, "--report", "net.grf"});
    return words;
  }
  // The same under strace. A sanitizer's leak check cannot work there.
  std::vector<std::string> Traced(const std::vector<std::string>& options) const {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> prefix = {
        "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0",
        Strace.string(), "-f", "-qq"};
    if (AsNobody()) prefix.insert(prefix.end(), {"-u", "nobody"});
    prefix.insert(prefix.end(), options.begin(), options.end());
    return Command(prefix);
  }
  std::vector<std::string> Untraced() const {
    if (!AsNobody()) return Command({});
    return Command({Setpriv.string(), "--reuid=65534", "--regid=65534", "--clear-groups"});
  }

  // The names beside the graph and its report.
  std::vector<std::string> Beside() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Dir.Path())) {
      const std::string name = entry.path().filename().string();
      if (name != "net.grf" && name != "net.txt") names.push_back(name);
    }
    return names;
  }
  // The contents of the copies kept in the state directory.
  std::vector<std::string> Copies() const {
    std::vector<std::string> copies;
    std::error_code none;
    for (const fs::directory_entry& entry : fs::directory_iterator(State.Path() / "vorna", none))
      copies.push_back(ReadWholeFile(entry.path()));
    return copies;
  }

  TTempDir Dir;
  TTempDir State;
  const bool InPlace;
  std::string Old;
};

// What is wrong with what a broken save left; "" when nothing is. A save
// that ended by itself must also have said how it ended. The one file a
// kill may leave beside the report is the complete new report under its
// temporary name (killed between naming it and renaming it over the old
// one), and the next save must take it away.
std::string WhatIsWrong(const TSaveRun& run, const TProcessResult& result, bool killed) {
  const bool exists = fs::exists(run.Report());
  const std::string report = exists ? ReadWholeFile(run.Report()) : "";
  const bool asBefore = run.Old.empty() ? !exists : report == run.Old;
  const bool complete = exists && report == NewReport();
  const std::vector<std::string> copies = run.Copies();
  std::string wrong;
  const std::vector<std::string> left = run.Beside();
  for (const std::string& name : left)
    if (!killed || ReadWholeFile(run.Dir.Path() / name) != NewReport())
      wrong += " left " + name + ";";
  for (const std::string& copy : copies)
    if (copy != run.Old) wrong += " a copy that is not the old content;";
  if (!asBefore && !complete && std::find(copies.begin(), copies.end(), run.Old) == copies.end())
    wrong += " a torn report and no copy of the old one;";
  if (killed) {
    if (!left.empty() && RunProcess(Env, run.Untraced(), run.Dir.Path()).ExitStatus != 0)
      wrong += " the next save failed;";
    if (!run.Beside().empty()) wrong += " a file left beside outlived the next save;";
    return wrong;
  }
  const size_t kept = result.Err.find(KeptInText);
  if (result.ExitStatus == 0 && !complete) wrong += " success without the new report;";
  if (result.ExitStatus == 1 && !result.Err.starts_with("vorna: net.txt: Error writing file. ("))
    wrong += " the message " + result.Err + ";";
  if (result.ExitStatus == 1 && kept == std::string::npos && (!asBefore || !copies.empty()))
    wrong += " a failure that changed the report or kept a copy unnamed;";
  if (result.ExitStatus == 1 && kept != std::string::npos) {
    const size_t start = kept + KeptInText.size();
    const std::string named = result.Err.substr(start, result.Err.rfind(")\n") - start);
    if (ReadWholeFile(named) != run.Old) wrong += " the copy named is not the old content;";
  }
  if (result.ExitStatus != 0 && result.ExitStatus != 1)
    wrong += " exit status " + std::to_string(result.ExitStatus) + ";";
  return wrong;
}

// The Nth call of a system call in one run.
struct TCall {
  std::string Name;
  int Occurrence;
};

// The file calls of the save in a strace log written with -y: those from
// the first that names the report on, but none on a pipe (a sanitizer's
// runtime has one of its own).
std::vector<TCall> SaveCalls(const std::string& trace) {
  std::istringstream lines(trace);
  std::map<std::string, int> seen;
  std::vector<TCall> calls;
  bool saving = false;
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of("0123456789 ");
    const size_t open = line.find('(', start);
    if (start == std::string::npos || open == std::string::npos) continue;
    const std::string name = line.substr(start, open - start);
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
      continue;
    const int occurrence = ++seen[name];
    saving = saving || line.find("net.txt") != std::string::npos;
    if (saving && line.find("<pipe:[") == std::string::npos) calls.push_back({name, occurrence});
  }
  return calls;
}

// Whether strace can trace a program here (a container may forbid it).
bool TracingWorks() {
  TTempDir dir;
  return RunProcess(Strace, {"-o", "/dev/null", "/bin/true"}, dir.Path()).ExitStatus == 0;
}

// How a call is broken: strace's fault, and the test name's word for it.
struct TFault {
  const char* Name;
  const char* Inject;
};

void PrintTo(const TFault& fault, std::ostream* out) { *out << fault.Name; }

const TFault Faults[] = {{"Error", "error=EIO"}, {"Kill", "signal=KILL"}};

class SaveFaults : public testing::TestWithParam<std::tuple<TScene, TFault>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(Strace)) << "strace is missing: run scripts/setup.sh";
    if (!TracingWorks()) GTEST_SKIP() << "strace cannot trace programs here (ptrace refused)";
  }

  // The file calls of a save that nothing breaks.
  std::vector<TCall> CallsOfACleanSave() {
    TSaveRun run(std::get<TScene>(GetParam()));
    const std::string trace = run.State.File("trace");
    const TProcessResult result =
        RunProcess(Env, run.Traced({"-y", "-o", trace, "-e", std::string("trace=") + FileCalls}),
                   run.Dir.Path());
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(ReadWholeFile(run.Report()), NewReport());
    return SaveCalls(ReadWholeFile(trace));
  }
};

TEST_P(SaveFaults, AtAnyFileCallLeaveTheOldReportOrTheNew) {
  const auto& [scene, fault] = GetParam();
  const std::vector<TCall> calls = CallsOfACleanSave();
  ASSERT_GE(calls.size(), 8u) << "the save's calls were not found in the trace";
  std::vector<std::string> problems;
  for (const TCall& call : calls) {
    TSaveRun run(scene);
    const std::string inject = "inject=" + call.Name + ":" + fault.Inject +
                               ":when=" + std::to_string(call.Occurrence);
    const TProcessResult result =
        RunProcess(Env, run.Traced({"-o", "/dev/null", "-e", inject}), run.Dir.Path());
    const std::string wrong = WhatIsWrong(run, result, fault.Inject == std::string("signal=KILL"));
    if (!wrong.empty()) problems.push_back(inject + ":" + wrong);
  }
  EXPECT_EQ(problems, std::vector<std::string>()) << "of " << calls.size() << " broken saves";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveFaults, testing::Combine(testing::ValuesIn(Scenes), testing::ValuesIn(Faults)),
    [](const testing::TestParamInfo<std::tuple<TScene, TFault>>& param) {
      return std::string(std::get<TFault>(param.param).Name) + "In" +
             std::get<TScene>(param.param).Name;
    });

// A rewrite in place whose truncation fails, and the writes that would put
// the old content back: the report is torn, and the message names the copy
// that holds the old content.
TEST(SaveFaultsInPlace, AFailedRewriteThatCannotBeUndoneNamesTheCopy) {
  ASSERT_TRUE(fs::exists(Strace)) << "strace is missing: run scripts/setup.sh";
  if (!TracingWorks()) GTEST_SKIP() << "strace cannot trace programs here (ptrace refused)";
  const TScene scene{"RewrittenInPlaceShorter", TOldReport::InPlace, 6000};
  TSaveRun run(scene);
  // The copy and the new content are the first two positioned writes.
  const TProcessResult result =
      RunProcess(Env,
                 run.Traced({"-o", "/dev/null", "-e", "inject=ftruncate:error=EIO:when=1", "-e",
                             "inject=pwrite64:error=EIO:when=3+"}),
                 run.Dir.Path());
  EXPECT_EQ(result.ExitStatus, 1);
  const std::string report = ReadWholeFile(run.Report());
  EXPECT_EQ(report, NewReport() + run.Old.substr(NewReport().size())) << "torn as expected";
  const std::string start = "vorna: net.txt: Error writing file. (Input/output error" + KeptInText;
  ASSERT_TRUE(result.Err.starts_with(start)) << result.Err;
  ASSERT_TRUE(result.Err.ends_with(")\n")) << result.Err;
  const std::string named = result.Err.substr(start.size(), result.Err.size() - start.size() - 2);
  EXPECT_EQ(fs::path(named).parent_path(), run.State.Path() / "vorna");
  EXPECT_TRUE(fs::path(named).filename().string().starts_with("net.txt."));
  EXPECT_EQ(ReadWholeFile(named), run.Old);
  EXPECT_TRUE(run.Beside().empty());
}

class SaveKills : public testing::TestWithParam<TScene> {};

// The short version of scripts/kill_saves.sh: saves killed after a random
// delay, up to a little longer than a whole save takes.
TEST_P(SaveKills, ASaveKilledAtRandomLeavesTheOldReportOrTheNew) {
  using TClock = std::chrono::steady_clock;
  TClock::duration whole{};
  for (int run = 0; run < 3; ++run) {
    TSaveRun save(GetParam());
    const TClock::time_point start = TClock::now();
    const pid_t child = StartProcess(Env, save.Untraced(), save.Dir.Path());
    ::waitpid(child, nullptr, 0);
    whole = std::max(whole, TClock::now() - start);
    ASSERT_EQ(ReadWholeFile(save.Report()), NewReport());
  }
  const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(whole) * 5 / 4;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delays(0, longest.count());
  std::vector<std::string> problems;
  for (int kill = 0; kill < 40; ++kill) {
    TSaveRun save(GetParam());
    const pid_t child = StartProcess(Env, save.Untraced(), save.Dir.Path());
    std::this_thread::sleep_for(std::chrono::microseconds(delays(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string wrong = WhatIsWrong(save, {}, true);
    if (!wrong.empty()) problems.push_back("kill " + std::to_string(kill) + ":" + wrong);
  }
  EXPECT_EQ(problems, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveKills, testing::ValuesIn(Scenes), SceneName);

// A link another user planted in a directory open to all, leading to a
// victim's file: root's report refuses it and says why.
TEST(SavePlantedLink, ALinkOfAnotherUserInAStickyDirectoryIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting a link of another user needs root";
  TTempDir open;
  TTempDir victim;
  WriteWholeFile(victim.File("passwd"), "the victim's");
  fs::copy_file(ExamplePath("weighted.grf"), open.Path() / "g.grf");
  ASSERT_EQ(::symlink(victim.File("passwd").c_str(), open.File("g.txt").c_str()), 0);
  ASSERT_EQ(::lchown(open.File("g.txt").c_str(), 65534, 65534), 0);
  ::chmod(open.Path().c_str(), 01777);
  const TProcessResult result = RunProcess(VORNA_PATH, {"--report", "g.grf"}, open.Path());
  EXPECT_EQ(result.ExitStatus, 1);
  EXPECT_EQ(result.Err, "vorna: g.txt: Error writing file. (Permission denied)\n");
  EXPECT_EQ(ReadWholeFile(victim.File("passwd")), "the victim's");
  EXPECT_TRUE(fs::is_symlink(open.File("g.txt")));
}

}  // namespace
