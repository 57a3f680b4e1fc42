// Alt+letter as an Esc prefix. Some terminals (xterm, mlterm) send Alt+o as
// the letter "ï", the very character a user types with a dead key, unless
// they are told to send Esc and the letter: DEC private modes 1036
// (metaSendsEscape) and 1039 (altSendsEscape). A DECRQM query tells whether
// a terminal knows a mode and how it stands, so only a terminal that
// understands the request is asked, and on leaving exactly what was off is
// turned off again. Elsewhere an 8-bit letter stays the letter typed.
#pragma once

#include <string>
#include <string_view>

#include "term/input_decoder.h"

// Asks how both modes stand; sent with the start-up queries, before the
// device-attributes request that every terminal answers.
inline constexpr std::string_view EscPrefixQuery = "\x1b[?1036$p\x1b[?1039$p";

struct TEscPrefixRequests {
  std::string Setup;    // turns on the modes the terminal has off
  std::string Restore;  // turns the same modes off again
};

// What to send, from the terminal's replies to the query: nothing for a
// mode it does not know, did not answer, or already has on.
TEscPrefixRequests EscPrefixRequests(const TTerminalReplies& replies);
