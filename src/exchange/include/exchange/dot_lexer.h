// The tokens of the Graphviz language: IDs (names, numerals, quoted and
// HTML strings), punctuation and edge operators, with comments and '#'
// lines passed over.
#pragma once

#include <string>
#include <string_view>

enum class TDotTokenKind { End, Id, Punctuation, EdgeOperator };

struct TDotToken {
  TDotTokenKind Kind = TDotTokenKind::End;
  std::string Text;     // an ID's value (quotes removed), or the punctuation
  bool Quoted = false;  // a quoted or HTML ID is never a keyword
  int Line = 1;
};

class TDotLexer {
 public:
  explicit TDotLexer(std::string_view text) : Rest(text) {}
  // The next token; End at the end of the text. Throws TImportRefusal for a
  // character that starts no token or a string that is not closed.
  TDotToken Next();

 private:
  void SkipBlanksAndComments();
  std::string QuotedString();
  std::string HtmlString();
  std::string Take(size_t count);

  std::string_view Rest;
  int Line = 1;
  bool AtLineStart = true;
};
