// libFuzzer entry: the whole desktop driven by arbitrary terminal input.
// The bytes go through the real decoder into the real application over an
// in-memory terminal. A byte 0xFF splits the input into pieces fed one after
// the other once the program has read the previous one; a piece that starts
// with 0xFE and two more bytes first resizes the screen. When the input is
// used up the terminal's input ends for good, as a terminal that goes away
// or a hang-up ends it: by the end of input, a failed read (EIO) or SIGHUP,
// the input's length choosing which. The program must then end from
// wherever it waits, as the desktop does (a changed graph kept for
// recovery, then removed); a view that reads on after the end aborts the
// run as a finding. Typed input can save graphs and reports
// under any name and change the directory, so the runs happen in a scratch
// directory of their own and, when started as root, as the unprivileged user
// nobody: no file outside the scratch directory can be replaced.
#include <grp.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "resources/build_resources.h"
#include "shell/desktop_main.h"
#include "shell/graph_app.h"
#include "shell/program_start.h"
#include "shell/shell_globals.h"
#include "term/keys.h"
#include "term/memory_terminal.h"
#include "tv/globals.h"
#include "tv/resource_file.h"

namespace {

constexpr uint8_t PieceEnd = 0xFF;
constexpr uint8_t ResizeMark = 0xFE;

const std::vector<uint8_t>& StoreBytes() {
  static const std::vector<uint8_t> bytes = [] {
    RegisterResourceTypes();
    TResourceFile built;
    if (!BuildResources(built)) std::abort();
    return built.Bytes();
  }();
  return bytes;
}

constexpr TInputEnd Ends[] = {TInputEnd::EndOfFile, TInputEnd::ReadError, TInputEnd::HangUp};

class TFuzzApp : public TGraphApp {
 public:
  TFuzzApp(TMemoryTerminal& terminal, std::vector<std::string_view> pieces, TInputEnd end)
      : TGraphApp(terminal, {}, [this] { return NowMs; }),
        Term(terminal),
        Pieces(std::move(pieces)),
        End(end) {
    RecoveryDir.clear();  // no graph kept by another run is offered
  }

  void Idle() override {
    // Time passes while the program waits: held buttons repeat, clicks far
    // apart are no double clicks.
    NowMs += 30;
    TGraphApp::Idle();
    if (!Term.InputEmpty()) return;
    Present();
    if (Next < Pieces.size()) {
      Feed(Pieces[Next++]);
      return;
    }
    // The input is used up, and so is the terminal's for good: the next
    // read must end the program, not come back here.
    if (Ended) {
      std::fputs("the program went on waiting after its input ended\n", stderr);
      std::abort();
    }
    Ended = true;
    Term.EndInput(End);
  }

  // Never hands the terminal to a real shell.
  void DosShell() override {}

 private:
  void Feed(std::string_view piece) {
    if (piece.size() >= 3 && static_cast<uint8_t>(piece[0]) == ResizeMark) {
      const auto columns = static_cast<uint8_t>(piece[1]), rows = static_cast<uint8_t>(piece[2]);
      Term.Resize({1 + columns % 160, 1 + rows % 70});
      piece.remove_prefix(3);
    }
    Term.FeedBytes(piece);
  }

  TMemoryTerminal& Term;
  std::vector<std::string_view> Pieces;
  size_t Next = 0;
  TInputEnd End;
  bool Ended = false;
  uint64_t NowMs = 1000;
};

std::vector<std::string_view> Pieces(const uint8_t* data, size_t size) {
  std::vector<std::string_view> pieces;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const size_t end = rest.find(static_cast<char>(PieceEnd));
    pieces.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return pieces;
}

constexpr uid_t NobodyId = 65534;

// The runs' directory, removed with what they wrote when the fuzzer ends.
char Scratch[] = "/tmp/vorna-fuzz-desktop-XXXXXX";

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(Scratch, ignored);
}

// A changed graph is kept as the desktop keeps it at its end, in the
// scratch directory, and removed again so that runs stay independent.
void KeepAndRemove(TGraphApp& app) {
  app.RecoveryDir = std::string(Scratch) + "/kept";
  const std::string kept = app.KeepForRecovery();
  if (app.Modified && kept.empty()) {
    std::fputs("a changed graph was not kept\n", stderr);
    std::abort();
  }
  if (!kept.empty()) std::remove(kept.c_str());
}

void EnterScratchDirectory() {
  char* scratch = Scratch;
  if (!mkdtemp(scratch) || chdir(scratch) != 0) std::abort();
  std::atexit(RemoveScratch);
  if (geteuid() != 0) return;
  if (chown(scratch, NobodyId, NobodyId) != 0 || setgroups(0, nullptr) != 0 ||
      setgid(NobodyId) != 0 || setuid(NobodyId) != 0) {
    std::fputs("cannot drop root for the desktop fuzzer\n", stderr);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterScratchDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t>& store = StoreBytes();
  ExeName = "/nonexistent/vorna";
  HelpFileName = "/nonexistent/VORNA.TVH";
  ResFile = TResourceFile();
  if (!ResFile.Load(std::span<const uint8_t>(store)) || !LoadAppStrings()) std::abort();
  TMemoryTerminal terminal({80, 25});
  {
    TFuzzApp app(terminal, Pieces(data, size), Ends[size % std::size(Ends)]);
    if (RunUntilInputEnds(app)) KeepAndRemove(app);
    app.Done();
  }
  return 0;
}
