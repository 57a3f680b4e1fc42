#include "term/esc_prefix_modes.h"

#include <array>

namespace {

// metaSendsEscape, then altSendsEscape: xterm honours both, mlterm the first.
constexpr std::array<int, 2> EscPrefixModes = {1036, 1039};
// DECRPM's state of a mode that is known and can be set.
constexpr int ModeReset = 2;

}  // namespace

TEscPrefixRequests EscPrefixRequests(const TTerminalReplies& replies) {
  TEscPrefixRequests requests;
  for (int mode : EscPrefixModes) {
    const auto reply = replies.PrivateModes.find(mode);
    if (reply == replies.PrivateModes.end() || reply->second != ModeReset) continue;
    const std::string number = std::to_string(mode);
    requests.Setup += "\x1b[?" + number + "h";
    requests.Restore += "\x1b[?" + number + "l";
  }
  return requests;
}
