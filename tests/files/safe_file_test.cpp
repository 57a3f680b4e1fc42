#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <ostream>
#include <thread>

#include "files/safe_file.h"
#include "ordinary_user.h"
#include "test_support/files.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

size_t EntriesIn(const std::string& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(SafeFile, CreatesANewFileWithTheUsualPermissions) {
  TTempDir dir;
  mode_t old = ::umask(022);
  ASSERT_TRUE(WriteFileSafely(dir.File("new.txt"), "hello"));
  ::umask(old);
  EXPECT_EQ(ReadWholeFile(dir.File("new.txt")), "hello");
  EXPECT_EQ(ModeOf(dir.File("new.txt")), 0644u);
  EXPECT_EQ(EntriesIn(dir.Path().string()), 1u);
}

TEST(SafeFile, ReplacesAFileKeepingItsPermissionsAndLeavingNoTemporary) {
  TTempDir dir;
  WriteWholeFile(dir.File("old.txt"), "a much longer old content");
  ::chmod(dir.File("old.txt").c_str(), 0640);
  ASSERT_TRUE(WriteFileSafely(dir.File("old.txt"), "new"));
  EXPECT_EQ(ReadWholeFile(dir.File("old.txt")), "new");
  EXPECT_EQ(ModeOf(dir.File("old.txt")), 0640u);
  EXPECT_EQ(EntriesIn(dir.Path().string()), 1u);
}

TEST(SafeFile, ReplacesTheTargetOfASymbolicLink) {
  TTempDir dir;
  fs::create_directory(dir.File("real"));
  WriteWholeFile(dir.File("real/target.grf"), "old");
  fs::create_symlink("real/target.grf", dir.File("link.grf"));
  ASSERT_TRUE(WriteFileSafely(dir.File("link.grf"), "new"));
  EXPECT_TRUE(fs::is_symlink(dir.File("link.grf")));
  EXPECT_EQ(ReadWholeFile(dir.File("real/target.grf")), "new");
  EXPECT_EQ(EntriesIn(dir.File("real")), 1u);
}

TEST(SafeFile, WritesDevicesAndPipesDirectly) {
  EXPECT_TRUE(WriteFileSafely("/dev/null", "discarded"));
  EXPECT_FALSE(WriteFileSafely("/dev/full", "no room"));

  TTempDir dir;
  std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadWholeFile(fifo); });
  EXPECT_TRUE(WriteFileSafely(fifo, "through the pipe"));
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// A named pipe with no reader, or with one that never reads, under a bounded
// wait: the write fails rather than hold the desktop, and the pipe stays.
struct TStuckPipe {
  const char* Name;
  bool Reader;   // a reader holds the pipe open but never reads
  size_t Bytes;  // more than a pipe buffers, where a reader is there
};

void PrintTo(const TStuckPipe& pipe, std::ostream* out) { *out << pipe.Name; }

const TStuckPipe StuckPipes[] = {
    {"NoReader", false, 16},
    {"ReaderThatNeverReads", true, 4 << 20},
};

class SafeFileStuckPipe : public ::testing::TestWithParam<TStuckPipe> {};

TEST_P(SafeFileStuckPipe, BoundedWriteFailsInsteadOfWaiting) {
  const TStuckPipe& c = GetParam();
  TTempDir dir;
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = c.Reader ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
  std::promise<bool> written;
  std::future<bool> result = written.get_future();
  std::thread writer([&] {
    written.set_value(WriteFileSafely(fifo, std::string(c.Bytes, 'x'), TStreamWait::Bounded));
  });
  // Only a guard against hanging for ever: a reader that drains the pipe
  // lets a waiting write end, so that the test can report it.
  const bool ended = result.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  std::thread drain;
  if (!ended) drain = std::thread([&] { ReadWholeFile(fifo); });
  writer.join();
  if (drain.joinable()) drain.join();
  if (reader >= 0) ::close(reader);
  ASSERT_TRUE(ended) << "the write waited for the pipe";
  EXPECT_FALSE(result.get());
  EXPECT_TRUE(fs::is_fifo(fifo));
}

INSTANTIATE_TEST_SUITE_P(Pipes, SafeFileStuckPipe, ::testing::ValuesIn(StuckPipes),
                         [](const ::testing::TestParamInfo<TStuckPipe>& param) {
                           return std::string(param.param.Name);
                         });

TEST(SafeFile, RefusesDirectoriesAndMissingDirectories) {
  TTempDir dir;
  EXPECT_FALSE(WriteFileSafely(dir.Path().string(), "x"));
  EXPECT_FALSE(WriteFileSafely(dir.File("missing/report.txt"), "x"));
  EXPECT_FALSE(WriteFileSafely("", "x"));
  EXPECT_EQ(EntriesIn(dir.Path().string()), 0u);
}

TEST(SafeFile, ALongNameGetsATemporaryThatFits) {
  TTempDir dir;
  const std::string path = dir.File(std::string(251, 'a') + ".txt");
  WriteWholeFile(path, "old");
  ASSERT_TRUE(WriteFileSafely(path, "new"));
  EXPECT_EQ(ReadWholeFile(path), "new");
  EXPECT_EQ(EntriesIn(dir.Path().string()), 1u);
}

// The program's own open files named as paths are written where they lead:
// a pipe stays a pipe, a file opened for appending gets the bytes at its end.
TEST(SafeFile, OwnOpenFilesNamedAsPathsAreWrittenWhereTheyLead) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ASSERT_TRUE(WriteFileSafely("/dev/fd/" + std::to_string(pipeEnds[1]), "piped"));
  ::close(pipeEnds[1]);
  char buffer[16] = {};
  EXPECT_EQ(::read(pipeEnds[0], buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "piped");
  ::close(pipeEnds[0]);

  TTempDir dir;
  WriteWholeFile(dir.File("log"), "first ");
  const int appending = ::open(dir.File("log").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(appending, 0);
  EXPECT_TRUE(WriteFileSafely("/proc/self/fd/" + std::to_string(appending), "second"));
  ::close(appending);
  EXPECT_EQ(ReadWholeFile(dir.File("log")), "first second");
  EXPECT_FALSE(WriteFileSafely("/dev/fd/999", "nothing open there"));
}

// The links under /proc report a size of 64 whatever their target's length;
// the file they lead to is replaced all the same, under its whole name.
TEST(SafeFile, ALinkThatUnderstatesItsLengthStillLeadsToItsTarget) {
  TTempDir dir;
  const std::string deep = dir.File(std::string(120, 'd'));
  fs::create_directory(deep);
  const std::string path = deep + "/" + std::string(80, 'f') + ".txt";
  WriteWholeFile(path, "old");
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const std::string link = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(fd);
  EXPECT_TRUE(WriteFileSafely(link, "new"));
  ::close(fd);
  EXPECT_EQ(ReadWholeFile(path), "new");
  EXPECT_EQ(EntriesIn(deep), 1u);
  EXPECT_EQ(EntriesIn(dir.Path().string()), 1u);
}

TEST(SafeFile, AWriteProtectedFileIsRefusedAndKept) {
  TTempDir dir;
  ::chmod(dir.Path().c_str(), 0777);  // the directory alone would allow a replacement
  const std::string path = dir.File("report.txt");
  WriteWholeFile(path, "protected");
  ::chmod(path.c_str(), 0444);
  EXPECT_FALSE(AsOrdinaryUser([&] { return WriteFileSafely(path, "new"); }));
  EXPECT_EQ(ReadWholeFile(path), "protected");
  EXPECT_EQ(EntriesIn(dir.Path().string()), 1u);
}

// A directory that takes no new file (read-only) or lets no other user's
// file be renamed over (sticky, as /tmp): a file the user may write is
// still written, in place, as the shell's ">" would.
TEST(SafeFile, AWritableFileIsRewrittenWhereTheDirectoryTakesNoReplacement) {
  struct TCase {
    const char* Name;
    mode_t DirectoryMode;
    bool NeedsRoot;  // to own the file as another user than the writer
  };
  for (const TCase& c : {TCase{"read-only directory", 0555, false},
                         TCase{"sticky directory", 01777, true}}) {
    if (c.NeedsRoot && ::geteuid() != 0) continue;
    TTempDir dir;
    TStateHome state;
    const std::string path = dir.File("report.txt");
    WriteWholeFile(path, "the old report, longer than the new");
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.Path().c_str(), c.DirectoryMode);
    EXPECT_TRUE(AsOrdinaryUser([&] { return WriteFileSafely(path, "new report"); }, state.Path()))
        << c.Name;
    EXPECT_EQ(ReadWholeFile(path), "new report") << c.Name;
    EXPECT_EQ(ModeOf(path), 0666u) << c.Name;
    EXPECT_EQ(EntriesIn(dir.Path().string()), 1u) << c.Name;
    // The copy of the old content went once the new one was on disk.
    EXPECT_TRUE(state.Kept().empty()) << c.Name;
    ::chmod(dir.Path().c_str(), 0755);
  }
}

TEST(SafeFile, AnOrdinaryUserKeepsTheSharedGroupOfTheFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving files to another user needs root";
  TTempDir dir;
  ::chmod(dir.Path().c_str(), 0777);
  const std::string path = dir.File("shared.grf");
  WriteWholeFile(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 65534, 4242), 0);
  ::chmod(path.c_str(), 0664);
  EXPECT_TRUE(AsOrdinaryUser([&] { return WriteFileSafely(path, "new"); }));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(ReadWholeFile(path), "new");
  EXPECT_EQ(info.st_gid, 4242u);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
}

TEST(SafeFile, AFullDiskLeavesTheOldFileIntact) {
  TSmallDisk disk("size=16k");
  if (!disk.Mounted) GTEST_SKIP() << "mounting a small tmpfs needs root";
  std::string path = disk.Dir.File("graph.grf");
  WriteWholeFile(path, "the old graph");
  EXPECT_FALSE(WriteFileSafely(path, std::string(64 * 1024, 'x')));
  EXPECT_EQ(ReadWholeFile(path), "the old graph");
  EXPECT_EQ(EntriesIn(disk.Dir.Path().string()), 1u);
}

TEST(SafeFile, AReadOnlyDirectoryLeavesTheOldFileIntact) {
  TSmallDisk disk("size=64k");
  if (!disk.Mounted) GTEST_SKIP() << "mounting a small tmpfs needs root";
  std::string path = disk.Dir.File("graph.grf");
  WriteWholeFile(path, "the old graph");
  ASSERT_TRUE(disk.MakeReadOnly());
  EXPECT_FALSE(WriteFileSafely(path, "the new graph"));
  EXPECT_EQ(ReadWholeFile(path), "the old graph");
}

// A file-size limit makes a write fail half-way, for any user.
TEST(SafeFile, AWriteFailingHalfWayLeavesTheOldFileIntact) {
  TTempDir dir;
  std::string path = dir.File("graph.grf");
  WriteWholeFile(path, "the old graph");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteFileSafely(path, std::string(100000, 'x')) ? 0 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(ReadWholeFile(path), "the old graph");
  EXPECT_EQ(EntriesIn(dir.Path().string()), 1u);
}

// Killed while it writes (by the size limit's signal, at the write that
// crosses it), a save leaves the old file as it was and no other file
// beside it: the new content had no name yet.
TEST(SafeFile, ASaveKilledWhileWritingLeavesNothingBehind) {
  for (const bool replacing : {false, true}) {
    TTempDir dir;
    const std::string path = dir.File("graph.grf");
    if (replacing) WriteWholeFile(path, "the old graph");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      struct rlimit limit {4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::_exit(WriteFileSafely(path, std::string(100000, 'x')) ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_EQ(EntriesIn(dir.Path().string()), replacing ? 1u : 0u) << "replacing " << replacing;
    EXPECT_EQ(ReadWholeFile(path), replacing ? "the old graph" : "");
  }
}

// A temporary file that a killed save left goes with the next save of the
// same file; one that a save still holds, another user's, or a name of
// another shape stays.
TEST(SafeFile, TemporariesThatKilledSavesLeftGoWithTheNextSave) {
  struct TCase {
    const char* Name;
    const char* Entry;
    bool Held;        // a save in progress holds it
    bool OtherOwner;  // another user's (tried as root only)
    bool Removed;
  };
  const TCase cases[] = {
      {"left", ".graph.grf.vorna-Ab12Cd", false, false, true},
      {"held", ".graph.grf.vorna-Ab12Cd", true, false, false},
      {"another user's", ".graph.grf.vorna-Ab12Cd", false, true, false},
      {"of another shape", ".graph.grf.Ab12Cd", false, false, false},
      {"of another file", ".other.grf.vorna-Ab12Cd", false, false, false},
  };
  for (const TCase& c : cases) {
    if (c.OtherOwner && ::geteuid() != 0) continue;
    TTempDir dir;
    WriteWholeFile(dir.File("graph.grf"), "the old graph");
    const std::string left = dir.File(c.Entry);
    WriteWholeFile(left, "a new graph, complete or not");
    if (c.OtherOwner) ::chown(left.c_str(), 65534, 65534);
    const int holder = c.Held ? ::open(left.c_str(), O_RDONLY) : -1;
    if (c.Held) ::flock(holder, LOCK_EX);
    EXPECT_TRUE(WriteFileSafely(dir.File("graph.grf"), "the new graph")) << c.Name;
    if (holder >= 0) ::close(holder);
    EXPECT_EQ(fs::exists(left), !c.Removed) << c.Name;
    EXPECT_EQ(ReadWholeFile(dir.File("graph.grf")), "the new graph") << c.Name;
  }
}

}  // namespace

// A graph named on the command line may be a pipe or a device: reading it
// must end, whatever is or is not at the other side.
TEST(SafeFileRead, PipesAndDevicesNeverMakeTheReaderWaitForever) {
  TTempDir dir;
  const std::string fifo = dir.File("pipe.grf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string bytes = "old";

  EXPECT_TRUE(ReadFileStart(fifo, bytes, 100)) << "no writer: an empty pipe";
  EXPECT_EQ(bytes, "");

  // A writer that sends its bytes, and ends a moment later.
  int keepOpen = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  int writeEnd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writeEnd, 0);
  ASSERT_EQ(::write(writeEnd, "graph", 5), 5);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::close(writeEnd);
  });
  EXPECT_TRUE(ReadFileStart(fifo, bytes, 100));
  writer.join();
  ::close(keepOpen);
  EXPECT_EQ(bytes, "graph");

  // A writer that holds the pipe open and sends nothing.
  int holder = ::open(fifo.c_str(), O_RDWR);
  ASSERT_GE(holder, 0);
  EXPECT_FALSE(ReadFileStart(fifo, bytes, 100));
  ::close(holder);

  EXPECT_TRUE(ReadFileStart("/dev/zero", bytes, 100));
  EXPECT_EQ(bytes, std::string(100, '\0'));
}

TEST(SafeFileRead, ATerminalIsNeverRead) {
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string slave = ::ptsname(master);
  ::write(master, "typed\n", 6);
  std::string bytes;
  EXPECT_FALSE(ReadFileStart(slave, bytes, 100));
  EXPECT_EQ(bytes, "");
  ::close(master);
}
