#include "present/presenter_choice.h"

#include <cstdlib>

#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"

namespace {

// A 1 x 1 image that kitty checks and forgets (a=q), with an id of its own,
// so that the answer can be told from any other.
constexpr std::string_view KittyGraphicsQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr std::string_view KittyGraphicsOk = "i=31;OK";
// The cell size (CSI 16 t); where that is not answered, the text area in
// pixels (CSI 14 t) and in cells (CSI 18 t).
constexpr std::string_view CellSizeQueries = "\x1b[16t\x1b[14t\x1b[18t";
// The largest sixel image the terminal draws (xterm draws none wider than
// 1000 pixels unless told otherwise). Not asked of kitty, which draws no
// sixel and logs the question as an error.
constexpr std::string_view LargestGraphicQuery = "\x1b[?2;1;0S";

bool LinuxConsole(const TPresenterEnvironment& environment) { return environment.Term == "linux"; }

// TERM is checked too because TMUX and STY can be absent, for instance after ssh from inside a
// multiplexer, which normally passes on only TERM.
bool InMultiplexer(const TPresenterEnvironment& environment) {
  const std::string_view term = environment.Term;
  return environment.Tmux || environment.Screen || term.starts_with("screen") ||
         term.starts_with("tmux");
}

// The attributes after the terminal's class: "?63;1;2;4;6" has 1, 2, 4, 6.
bool HasSixel(std::string_view params) {
  if (params.starts_with('?')) params.remove_prefix(1);
  // Starting at the first semicolon skips the class, so a class of 4 is not mistaken for sixel
  // support. For "63;1;4" the fields compared are "1" and then "4".
  size_t at = params.find(';');
  while (at != std::string_view::npos) {
    const size_t next = params.find(';', at + 1);
    // Whole fields are compared, so 14 or 46 does not match. For the last field next is npos, and
    // substr runs to the end.
    if (params.substr(at + 1, next == std::string_view::npos ? next : next - at - 1) == "4")
      return true;
    at = next;
  }
  return false;
}

}  // namespace

std::optional<TPresenterOption> ParsePresenterOption(std::string_view text) {
  if (text == "auto") return TPresenterOption::Auto;
  if (text == "kitty") return TPresenterOption::Kitty;
  if (text == "sixel") return TPresenterOption::Sixel;
  if (text == "blocks") return TPresenterOption::Blocks;
  return std::nullopt;
}

TPresenterEnvironment ProcessPresenterEnvironment() {
  const char* term = std::getenv("TERM");
  return {term ? term : "", std::getenv("TMUX") != nullptr, std::getenv("STY") != nullptr};
}

// tmux and screen take an application program command (the kitty query's
// ESC _) for a title of their own and keep showing it after the program
// ends; they would swallow a kitty picture anyway. Kitty, which draws no
// sixel, logs the largest-image query as a mistake.
std::string PresenterQueries(const TPresenterEnvironment& environment) {
  if (LinuxConsole(environment)) return {};
  if (InMultiplexer(environment)) return std::string(CellSizeQueries);
  std::string queries = std::string(KittyGraphicsQuery) + std::string(CellSizeQueries);
  if (environment.Term != "xterm-kitty") queries += LargestGraphicQuery;
  return queries;
}

TPresenterKind ChoosePresenter(const TTerminalReplies& replies,
                               const TPresenterEnvironment& environment, TPresenterOption option) {
  // An explicit option wins over the replies and the environment, even when the terminal reported
  // no support for it.
  switch (option) {
    case TPresenterOption::Kitty: return TPresenterKind::Kitty;
    case TPresenterOption::Sixel: return TPresenterKind::Sixel;
    case TPresenterOption::Blocks: return TPresenterKind::Blocks;
    case TPresenterOption::Auto: break;
  }
  // Tested before the replies, so an answer promising images still leads to blocks inside a
  // multiplexer.
  if (InMultiplexer(environment)) return TPresenterKind::Blocks;
  // A terminal that reports both protocols gets kitty, since it is tested first.
  if (replies.KittyGraphics == KittyGraphicsOk) return TPresenterKind::Kitty;
  if (replies.DeviceAttributes && HasSixel(replies.DeviceAttributeParams))
    return TPresenterKind::Sixel;
  return TPresenterKind::Blocks;
}

std::unique_ptr<TFrameEncoder> MakeFrameEncoder(TPresenterKind kind,
                                                const TPresenterEnvironment& environment,
                                                TColourMode colours, const TGlyphSet& glyphs,
                                                const TTerminalReplies& replies) {
  switch (kind) {
    case TPresenterKind::Kitty: return std::make_unique<TKittyEncoder>();
    case TPresenterKind::Sixel: return std::make_unique<TSixelEncoder>(replies.LargestGraphic);
    case TPresenterKind::Blocks: break;
  }
  const TBlockGlyphs blocks = LinuxConsole(environment) ? TBlockGlyphs::HalfBlocks
                                                        : TBlockGlyphs::Quadrants;
  return std::make_unique<TBlocksEncoder>(TBlocksOptions{colours, blocks, glyphs});
}
