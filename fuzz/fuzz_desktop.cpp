// libFuzzer entry: the whole desktop driven by arbitrary terminal input.
// The bytes go through the real decoder into the real application over an
// in-memory terminal. A byte 0xFF splits the input into pieces fed one after
// the other once the program has read the previous one; a piece that starts
// with 0xFE and two more bytes first resizes the screen. When the input is
// used up, the mouse buttons are let go, open modal views are cancelled and
// the program quits, so every run ends; a view that will not let the program
// end aborts the run as a finding. Typed input can save graphs and reports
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
#include <span>
#include <string_view>
#include <vector>

#include "resources/build_resources.h"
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

class TFuzzApp : public TGraphApp {
 public:
  TFuzzApp(TMemoryTerminal& terminal, std::vector<std::string_view> pieces)
      : TGraphApp(terminal, {}, [this] { return NowMs; }),
        Term(terminal),
        Pieces(std::move(pieces)) {}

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
    // The input is used up: the buttons are let go, as a user does in the
    // end, modal views are cancelled, and the program quits.
    if (++EndTries > 100) std::abort();  // a view that never lets the program end
    ReleaseButtons();
    if (TheTopView && TheTopView != this) {
      TheTopView->EndModal(cmCancel);
      Term.PushKey(kbEsc);
      return;
    }
    EndModal(cmQuit);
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

  void ReleaseButtons() {
    TInputEvent release;
    release.Kind = TInputKind::MouseUp;
    Term.PushEvent(release);
  }

  TMemoryTerminal& Term;
  std::vector<std::string_view> Pieces;
  size_t Next = 0;
  int EndTries = 0;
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
    TFuzzApp app(terminal, Pieces(data, size));
    app.Init();
    app.Run();
    app.Done();
  }
  return 0;
}
