#include "shell/desktop_main.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "codepage/printable_text.h"
#include "present/presenter_choice.h"
#include "shell/graph_app.h"
#include "shell/program_start.h"
#include "term/linux_terminal.h"
#include "tv/globals.h"
#include "tv/palettes.h"

namespace {

constexpr const char* NoTerminalText =
    "vorna: the desktop needs a terminal; for batch work see 'vorna --help'\n";

int NoTerminal() {
  std::fputs(NoTerminalText, stderr);
  return 2;
}

}  // namespace

int RunDesktop(const char* programPath, const std::vector<std::string>& arguments,
               const std::string& presenter) {
  const std::optional<TPresenterOption> presenterChoice =
      presenter.empty() ? TPresenterOption::Auto : ParsePresenterOption(presenter);
  if (!presenterChoice) {
    std::fprintf(stderr, "vorna: unknown presenter '%s' (auto, kitty, sixel or blocks)\n",
                 PrintableText(presenter).c_str());
    return 2;
  }
  if (!PrepareProgram(ExpandExeName(programPath))) {
    std::fputs(ResourceErrorText, stdout);
    std::fflush(stdout);
    return 1;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return NoTerminal();
  // The graphics screen's questions go with the terminal's own, in the one
  // batch it answers at start-up.
  TLinuxTerminalOptions options;
  options.ExtraQueries = PresenterQueries(ProcessPresenterEnvironment());
  std::unique_ptr<TLinuxTerminal> terminal = TLinuxTerminal::Open(options);
  if (!terminal) return NoTerminal();
  AppPalette = AppPaletteFor(terminal->ColourMode());

  std::optional<TInputEnded> end;
  {
    TGraphApp app(*terminal, arguments);
    app.PresenterChoice = *presenterChoice;
    app.Colours = terminal->ColourMode();
    end = RunUntilInputEnds(app);
    if (end) app.KeepForRecovery();
    app.Done();
  }
  terminal.reset();
  if (end) EndLikeSignal(end->Signal());
  return 0;
}

std::optional<TInputEnded> RunUntilInputEnds(TGraphApp& app) {
  try {
    app.Init();
    app.Run();
  } catch (const TInputEnded& end) {
    return end;
  }
  return std::nullopt;
}
