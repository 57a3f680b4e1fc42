#include "term/pixel_mouse_mode.h"

namespace {

constexpr int PixelMouse = 1016;
// DECRPM's states of a mode that is known and can be changed.
constexpr int ModeSet = 1, ModeReset = 2;

constexpr std::string_view TurnOn = "\x1b[?1016h";
constexpr std::string_view TurnOff = "\x1b[?1016l";

}  // namespace

TPixelMouseMode PixelMouseModeOf(const TTerminalReplies& replies) {
  const auto reply = replies.PrivateModes.find(PixelMouse);
  TPixelMouseMode mode;
  if (reply == replies.PrivateModes.end()) return mode;
  mode.Exists = reply->second == ModeSet || reply->second == ModeReset;
  mode.WasSet = reply->second == ModeSet;
  return mode;
}

std::string TPixelMouseMode::Setup() const {
  if (!Exists) return {};
  return std::string(On ? TurnOn : TurnOff);
}

std::string TPixelMouseMode::Restore() const {
  if (!Exists) return {};
  return std::string(WasSet ? TurnOn : TurnOff);
}
