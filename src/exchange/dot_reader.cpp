#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exchange/dot_lexer.h"
#include "exchange/graph_builder.h"
#include "exchange/number_text.h"

namespace {

using TAttributes = std::map<std::string, std::string>;

// A name of the language, which may be written in any case.
bool IsKeyword(const TDotToken& token, std::string_view keyword) {
  // The size test must come first, because std::equal below reads as many characters of the token
  // as the keyword has. Only the token is folded, so keywords are passed in lower case. A quoted
  // "node" is a plain name.
  if (token.Kind != TDotTokenKind::Id || token.Quoted || token.Text.size() != keyword.size()) {
    return false;
  }
  return std::equal(keyword.begin(), keyword.end(), token.Text.begin(),
                    [](char k, char c) { return k == (c >= 'A' && c <= 'Z' ? c + 32 : c); });
}

bool IsPunctuation(const TDotToken& token, std::string_view text) {
  return token.Kind == TDotTokenKind::Punctuation && token.Text == text;
}

// One graph read statement by statement with one token of lookahead.
class TDotReader {
 public:
  explicit TDotReader(std::string_view text) : Lexer(text), Current(Lexer.Next()) {}
  TImportResult Read();

 private:
  TDotToken Advance() {
    TDotToken token = std::move(Current);
    Current = Lexer.Next();
    return token;
  }
  [[noreturn]] void Refuse(const std::string& reason) const {
    throw TImportRefusal{Current.Line, reason};
  }
  void Expect(std::string_view punctuation);
  std::string Id(const char* what);
  TAttributes AttributeLists();
  void Statement();
  int NodeFrom(const TDotToken& name);
  void EdgeStatement(int first, int line);
  void ApplyNodeAttributes(int node, const TAttributes& attributes, int line);
  static std::optional<int16_t> EdgeWeight(const TAttributes& attributes, int line);

  // Declared before Current, since members are initialised in this order and Current takes its
  // first token from Lexer.
  TDotLexer Lexer;
  TDotToken Current;
  TGraphBuilder Builder{false};
  TAttributes NodeDefaults;
  TAttributes EdgeDefaults;
  std::vector<bool> Seen;  // by node number: defaults go to new nodes only
};

void TDotReader::Expect(std::string_view punctuation) {
  if (!IsPunctuation(Current, punctuation)) {
    Refuse("expected '" + std::string(punctuation) + "'" +
           (Current.Kind == TDotTokenKind::End ? " before the end" : " at '" + Current.Text + "'"));
  }
  Advance();
}

std::string TDotReader::Id(const char* what) {
  if (Current.Kind != TDotTokenKind::Id) Refuse(std::string("expected ") + what);
  return Advance().Text;
}

// [a=b, c=d; e=f][...]: the later of two settings wins, as in Graphviz.
TAttributes TDotReader::AttributeLists() {
  TAttributes attributes;
  while (IsPunctuation(Current, "[")) {
    Advance();
    // Separators are optional, so [a=1 b=2] gives two settings. At the end of the text Id refuses,
    // which ends the loop.
    while (!IsPunctuation(Current, "]")) {
      const std::string name = Id("an attribute name");
      Expect("=");
      attributes[name] = Id("an attribute value");
      if (IsPunctuation(Current, ",") || IsPunctuation(Current, ";")) Advance();
    }
    Advance();
  }
  return attributes;
}

// A position in points, y upwards, optionally pinned with '!'; fractions of a
// point are rounded to the pixel.
void SetPinnedPosition(TGraphBuilder& builder, int node, std::string_view pos, int line) {
  if (pos.ends_with('!')) pos.remove_suffix(1);
  const size_t comma = pos.find(',');
  int x = 0, y = 0;
  const bool twoNumbers = comma != std::string_view::npos &&
                     ParseCoordinate(TrimBlanks(pos.substr(0, comma)), x) &&
                     ParseCoordinate(TrimBlanks(pos.substr(comma + 1)), y);
  if (!twoNumbers) {
    throw TImportRefusal{line, "pos '" + std::string(pos) + "' is not two numbers 'x,y'"};
  }
  builder.SetPosition(node, {x, LastNodeY - y}, line);
}

// Runs for the defaults and again for the node's own list, the later call overwriting the earlier.
// Attributes other than weight and pos are ignored.
void TDotReader::ApplyNodeAttributes(int node, const TAttributes& attributes, int line) {
  if (const auto weight = attributes.find("weight"); weight != attributes.end()) {
    Builder.SetNodeWeight(node, ReadWeight(weight->second, line));
  }
  if (const auto pos = attributes.find("pos"); pos != attributes.end()) {
    SetPinnedPosition(Builder, node, pos->second, line);
  }
}

std::optional<int16_t> TDotReader::EdgeWeight(const TAttributes& attributes, int line) {
  const auto weight = attributes.find("weight");
  // No weight is kept apart from weight 0: the builder treats the two as different when an edge is
  // repeated.
  if (weight == attributes.end()) return std::nullopt;
  return ReadWeight(weight->second, line);
}

// The node a name token names; a port after it (":p" or ":p:compass") is
// passed over. A node met for the first time takes the node defaults.
int TDotReader::NodeFrom(const TDotToken& name) {
  const int line = name.Line;
  const int node = Builder.AddNode(name.Text, line);
  // Two rounds cover the port and the compass point; a third ':' stays in Current and is refused
  // as the next statement.
  for (int port = 0; port < 2 && IsPunctuation(Current, ":"); ++port) {
    Advance();
    Id("a port");
  }
  if (Seen.size() <= static_cast<size_t>(node)) Seen.resize(static_cast<size_t>(node) + 1, false);
  // In "a; node [weight=5]; b -- a" only b gets weight 5, since a was seen before the default was
  // set.
  if (!Seen[static_cast<size_t>(node)]) ApplyNodeAttributes(node, NodeDefaults, line);
  Seen[static_cast<size_t>(node)] = true;
  return node;
}

// The attribute list at the end holds for the whole chain: "a -- b -- c [weight=2]" collects nodes
// 1, 2, 3 and adds the edges 1-2 and 2-3, both with weight 2.
void TDotReader::EdgeStatement(int first, int line) {
  std::vector<int> chain{first};
  const std::string_view arrow = Builder.Directed() ? "->" : "--";
  while (Current.Kind == TDotTokenKind::EdgeOperator) {
    // The lexer gives both operators the same kind, so the match with the graph's direction is
    // checked here.
    if (Current.Text != arrow) {
      Refuse("'" + Current.Text + "' in a " + (Builder.Directed() ? "digraph" : "graph"));
    }
    Advance();
    // An unquoted subgraph is an Id token and would otherwise be taken for a node name.
    if (IsKeyword(Current, "subgraph") || IsPunctuation(Current, "{"))
      Refuse("subgraphs are not read");
    if (Current.Kind != TDotTokenKind::Id) Refuse("expected a node name");
    // Advance runs before NodeFrom is entered, so Current is already the token after the name,
    // where a port would stand.
    chain.push_back(NodeFrom(Advance()));
  }
  // A copy, so that the edge's own settings override the defaults for this statement alone.
  TAttributes attributes = EdgeDefaults;
  for (auto& [name, value] : AttributeLists()) attributes[name] = value;
  const std::optional<int16_t> weight = EdgeWeight(attributes, line);
  for (size_t i = 1; i < chain.size(); ++i) Builder.AddEdge(chain[i - 1], chain[i], weight, line);
}

void TDotReader::Statement() {
  const int line = Current.Line;
  if (IsKeyword(Current, "subgraph") || IsPunctuation(Current, "{"))
    Refuse("subgraphs are not read");
  const bool isNode = IsKeyword(Current, "node"), isEdge = IsKeyword(Current, "edge");
  if (isNode || isEdge || IsKeyword(Current, "graph")) {
    Advance();
    TAttributes& defaults = isNode ? NodeDefaults : EdgeDefaults;
    for (auto& [name, value] : AttributeLists()) {
      // A "graph [...]" list is read and dropped. The reference above then names EdgeDefaults, and
      // this test keeps it unchanged.
      if (isNode || isEdge) defaults[name] = value;
    }
    return;
  }
  if (Current.Kind != TDotTokenKind::Id) Refuse("expected a statement");
  const TDotToken first = Advance();
  // Tested before NodeFrom, or "rankdir=LR" would add a node called rankdir.
  if (IsPunctuation(Current, "=")) {  // a graph attribute
    Advance();
    Id("a value");
    return;
  }
  const int node = NodeFrom(first);
  if (Current.Kind == TDotTokenKind::EdgeOperator) {
    EdgeStatement(node, line);
  } else {
    // NodeFrom has applied the defaults by now, so the node's own attributes win.
    ApplyNodeAttributes(node, AttributeLists(), line);
  }
}

TImportResult TDotReader::Read() {
  if (IsKeyword(Current, "strict")) Advance();
  if (IsKeyword(Current, "digraph")) {
    // Must precede the statements: both the operator check and the builder's search for repeated
    // edges depend on the direction.
    Builder.SetDirected(true);
  } else if (!IsKeyword(Current, "graph")) {
    Refuse("expected 'graph' or 'digraph'");
  }
  Advance();
  if (Current.Kind == TDotTokenKind::Id) Advance();  // the graph's name
  Expect("{");
  while (!IsPunctuation(Current, "}")) {
    if (Current.Kind == TDotTokenKind::End) Refuse("expected '}' before the end");
    Statement();
    if (IsPunctuation(Current, ";")) Advance();
  }
  Advance();
  if (Current.Kind != TDotTokenKind::End) Refuse("text after the graph");
  return Builder.Finish();
}

}  // namespace

TImportResult ReadDot(std::string_view text) {
  // Building the reader already lexes the first token and may refuse it, so that too happens
  // inside the lambda.
  return RefusingImport([&] { return TDotReader(WithoutByteOrderMark(text)).Read(); });
}
