// A small program that shows a test picture on the real terminal through
// the presenter the terminal calls for (or the one named by
// --presenter=NAME), for the end-to-end tests and for trying terminals by
// hand: "m" moves the editor's cursor, "t" adds a text, "f" paints most of
// the screen anew, a mouse button puts the cursor on the pixel under it,
// "q" leaves. With --log FILE it writes the choice, each frame's byte count
// and each press's framebuffer pixel there.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "present/presenter_choice.h"
#include "present/terminal_presenter.h"
#include "term/linux_terminal.h"
#include "test_pictures.h"

namespace {

const char* KindName(TPresenterKind kind) {
  switch (kind) {
    case TPresenterKind::Kitty: return "kitty";
    case TPresenterKind::Sixel: return "sixel";
    case TPresenterKind::Blocks: return "blocks";
  }
  return "?";
}

struct TDemoOptions {
  TPresenterOption Presenter = TPresenterOption::Auto;
  std::string LogPath;
};

bool ParseArguments(int argc, char** argv, TDemoOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.starts_with("--presenter=")) {
      const auto option = ParsePresenterOption(argument.substr(12));
      if (!option) return false;
      options.Presenter = *option;
    } else if (argument == "--log" && i + 1 < argc) {
      options.LogPath = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TDemoOptions options;
  if (!ParseArguments(argc, argv, options)) {
    std::fprintf(stderr, "usage: present_demo [--presenter=auto|kitty|sixel|blocks] [--log FILE]\n");
    return 2;
  }
  const TPresenterEnvironment environment = ProcessPresenterEnvironment();
  TLinuxTerminalOptions terminalOptions;
  terminalOptions.ExtraQueries = PresenterQueries(environment);
  auto terminal = TLinuxTerminal::Open(terminalOptions);
  if (!terminal) {
    std::fprintf(stderr, "present_demo: not on a terminal\n");
    return 2;
  }
  const TPresenterKind kind = ChoosePresenter(terminal->Replies(), environment, options.Presenter);
  std::ofstream log;
  if (!options.LogPath.empty()) log.open(options.LogPath);
  const TTerminalGeometry geometry = GeometryOf(*terminal);
  const TTerminalReplies& replies = terminal->Replies();
  log << "presenter " << KindName(kind) << " cells " << geometry.Columns << "x" << geometry.Rows
      << " cell " << geometry.CellWidth << "x" << geometry.CellHeight << "\n"
      << "replies: kitty " << replies.KittyGraphics.value_or("-") << ", attributes "
      << replies.DeviceAttributeParams << ", 16t " << (replies.CellPixels ? "yes" : "no")
      << ", 14t " << (replies.TextAreaPixels ? "yes" : "no") << ", window pixels "
      << (terminal->WindowPixels() ? "yes" : "no") << ", pixel mouse "
      << (replies.PrivateModes.contains(1016) ? std::to_string(replies.PrivateModes.at(1016)) : "-")
      << std::endl;
  TTerminalPresenter presenter(*terminal, MakeFrameEncoder(kind, environment, terminal->ColourMode(),
                                                           terminal->Glyphs(), terminal->Replies()));
  TFrameBuffer frame;
  DrawGraphPicture(frame);
  DrawText(frame, 8, 8, "present_demo", 15);
  int cursorX = 400, cursorY = 235;
  DrawCursor(frame, cursorX, cursorY);
  presenter.Present(frame);
  log << "frame " << presenter.LastWrite().size() << std::endl;
  const auto moveCursor = [&](int x, int y) {
    DrawCursor(frame, cursorX, cursorY);
    cursorX = x;
    cursorY = y;
    DrawCursor(frame, cursorX, cursorY);
  };
  for (;;) {
    const TScreenEvent event = presenter.ReadEvent();
    if (event.IsPress()) {
      const std::optional<TPixelPoint> pixel = event.Mouse.Pixel;
      log << "press " << (pixel ? std::to_string(pixel->X) + "," + std::to_string(pixel->Y) : "off")
          << std::endl;
      if (pixel) moveCursor(pixel->X, pixel->Y);
    }
    if (!event.IsKey() && !event.IsPress()) continue;
    const uint8_t key = event.IsKey() && !event.Key.Extended ? event.Key.Code : 0;
    if (key == 'q' || key == 27) break;
    if (key == 'm') {
      moveCursor(cursorX + 20, cursorY);
    } else if (key == 't') {
      DrawText(frame, 24, 460, "TEXT", 14);
    } else if (key == 'f') {
      frame.Fill({0, 0, ScreenWidth - 1, 400}, 1);
      DrawGraphPicture(frame);
    }
    presenter.Present(frame);
    log << "frame " << presenter.LastWrite().size() << std::endl;
  }
  presenter.Leave();
  return 0;
}
