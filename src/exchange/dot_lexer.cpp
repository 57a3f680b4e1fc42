/*
 * Cuts DOT text into tokens by consuming Rest, the unread tail, from the front. Next passes blanks
 * and comments, then chooses the token kind from the first character left. Line counts the
 * newlines consumed so far and gives tokens and refusals their line, while AtLineStart decides
 * whether a '#' opens a comment. Malformed input leaves as a thrown TImportRefusal.
 */
#include "exchange/dot_lexer.h"

#include "exchange/graph_builder.h"

namespace {

// Letters, digits, '_' and every byte of a UTF-8 sequence may make a name.
bool IsNameCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         byte >= 0x80;
}

bool IsNumeralCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

constexpr std::string_view Punctuation = "{}[];,=:";

}  // namespace

std::string TDotLexer::Take(size_t count) {
  std::string taken(Rest.substr(0, count));
  for (char c : taken) Line += c == '\n';
  Rest.remove_prefix(count);
  // Cleared for whatever was taken; the newline case in SkipBlanksAndComments sets it again after
  // its call.
  AtLineStart = false;
  return taken;
}

void TDotLexer::SkipBlanksAndComments() {
  while (!Rest.empty()) {
    const char c = Rest[0];
    if (c == '\n') {
      Take(1);
      AtLineStart = true;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      // AtLineStart is left alone here, so an indented '#' still opens a comment line.
      Rest.remove_prefix(1);
    } else if (Rest.starts_with("//") || (c == '#' && AtLineStart)) {
      // The newline stays in Rest for the next round to count. The minimum covers a comment that
      // ends the text, where find returns npos.
      Rest.remove_prefix(std::min(Rest.find('\n'), Rest.size()));
    } else if (Rest.starts_with("/*")) {
      const size_t end = Rest.find("*/", 2);
      if (end == std::string_view::npos) throw TImportRefusal{Line, "a comment is not closed"};
      Take(end + 2);
    } else {
      return;
    }
  }
}

// A "..." string: \" stands for a quote, a backslash before a line end
// joins the lines, every other backslash stays as it is.
std::string TDotLexer::QuotedString() {
  const int startLine = Line;
  std::string value;
  size_t at = 1;
  while (true) {
    if (at >= Rest.size()) throw TImportRefusal{startLine, "a quoted string is not closed"};
    const char c = Rest[at];
    if (c == '"') break;
    if (c == '\\' && at + 1 < Rest.size() && (Rest[at + 1] == '"' || Rest[at + 1] == '\n')) {
      // Only the quote yields a character; a joined line end yields nothing, though the Take below
      // still counts it in Line.
      if (Rest[at + 1] == '"') value.push_back('"');
      at += 2;
      continue;
    }
    value.push_back(c);
    ++at;
  }
  Take(at + 1);
  return value;
}

// An <...> string with its nested angle brackets.
std::string TDotLexer::HtmlString() {
  const int startLine = Line;
  int depth = 0;
  for (size_t at = 0; at < Rest.size(); ++at) {
    // For <a<b>c> the depth runs 1, 2, 1, 0 at the brackets, and the result is a<b>c.
    depth += Rest[at] == '<' ? 1 : Rest[at] == '>' ? -1 : 0;
    if (depth == 0) {
      const std::string whole = Take(at + 1);
      return whole.substr(1, whole.size() - 2);
    }
  }
  throw TImportRefusal{startLine, "an HTML string is not closed"};
}

TDotToken TDotLexer::Next() {
  SkipBlanksAndComments();
  TDotToken token;
  // Read after the blanks and before the text, so a string over several lines reports the line it
  // starts on.
  token.Line = Line;
  if (Rest.empty()) return token;
  const char c = Rest[0];
  // Tested before numerals, which may also start with '-': there "->" would be refused for want of
  // a digit.
  if (Rest.starts_with("--") || Rest.starts_with("->")) {
    token.Kind = TDotTokenKind::EdgeOperator;
    token.Text = Take(2);
  } else if (Punctuation.find(c) != std::string_view::npos) {
    token.Kind = TDotTokenKind::Punctuation;
    token.Text = Take(1);
  } else if (c == '"' || c == '<') {
    token.Kind = TDotTokenKind::Id;
    token.Quoted = true;
    token.Text = c == '"' ? QuotedString() : HtmlString();
    // "a" + "b" is one string.
    SkipBlanksAndComments();
    // c still holds the first character, so an HTML string is not joined; a '+' after one is
    // refused by the next call.
    while (c == '"' && Rest.starts_with('+')) {
      Take(1);
      SkipBlanksAndComments();
      if (!Rest.starts_with('"')) throw TImportRefusal{Line, "'+' not followed by a string"};
      token.Text += QuotedString();
      SkipBlanksAndComments();
    }
  } else if (c == '-' || IsNumeralCharacter(c)) {
    size_t end = 1;
    while (end < Rest.size() && IsNumeralCharacter(Rest[end])) ++end;
    // "-.5" passes, while "-", "." and "-." hold no digit and are refused.
    if (Rest.substr(0, end).find_first_of("0123456789") == std::string_view::npos) {
      throw TImportRefusal{Line, "unexpected character '" + std::string(1, c) + "'"};
    }
    token.Kind = TDotTokenKind::Id;
    token.Text = Take(end);
  } else if (IsNameCharacter(c)) {
    // A digit never starts a name here, as the branch above takes it: "3a" becomes the two tokens
    // "3" and "a".
    size_t end = 1;
    while (end < Rest.size() && IsNameCharacter(Rest[end])) ++end;
    token.Kind = TDotTokenKind::Id;
    token.Text = Take(end);
  } else {
    throw TImportRefusal{Line, "unexpected character '" + std::string(1, c) + "'"};
  }
  return token;
}
