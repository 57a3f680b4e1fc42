// Which presenter shows the graphics screen, chosen once per run from what
// the terminal answered to one batch of queries sent at start-up, from the
// environment, and from the user's option (auto, kitty, sixel, blocks).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "present/frame_encoder.h"
#include "term/glyph_set.h"
#include "term/screen_encoder.h"
#include "term/terminal.h"

enum class TPresenterKind : uint8_t { Kitty, Sixel, Blocks };
enum class TPresenterOption : uint8_t { Auto, Kitty, Sixel, Blocks };

// "auto", "kitty", "sixel" or "blocks"; nothing for anything else.
std::optional<TPresenterOption> ParsePresenterOption(std::string_view text);

// What of the environment matters: TERM, and whether TMUX or STY is set
// (the program runs inside tmux or screen).
struct TPresenterEnvironment {
  std::string Term;
  bool Tmux = false;
  bool Screen = false;
};
TPresenterEnvironment ProcessPresenterEnvironment();

// The queries to send with the terminal's start-up batch, before its
// device-attributes request: kitty graphics support, then the cell size in
// pixels, or else the text area in pixels and in cells, and (but of kitty)
// the largest sixel image. The Linux console is asked nothing: it would
// print the graphics query as text; tmux and screen are asked for the cell
// size alone: they would show the kitty graphics query as the window's
// title, and they show no sixel.
std::string PresenterQueries(const TPresenterEnvironment& environment);

// The option when it names a presenter. Else: inside tmux or screen the
// blocks (they swallow kitty graphics and answer the device attributes
// themselves); kitty where the graphics query was answered OK; sixel where
// the device attributes include 4; the blocks everywhere else.
TPresenterKind ChoosePresenter(const TTerminalReplies& replies,
                               const TPresenterEnvironment& environment, TPresenterOption option);

// The encoder of a presenter: the blocks in the text screen's colour mode
// and glyph set (characters in a locale without UTF-8), with half blocks on
// the Linux console, whose font has no quadrants; sixel within the largest
// image the terminal's replies allow.
std::unique_ptr<TFrameEncoder> MakeFrameEncoder(TPresenterKind kind,
                                                const TPresenterEnvironment& environment,
                                                TColourMode colours, const TGlyphSet& glyphs,
                                                const TTerminalReplies& replies);
