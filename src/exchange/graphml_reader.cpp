#include <expat.h>

#include <map>
#include <optional>
#include <string>

#include "exchange/graph_builder.h"
#include "exchange/number_text.h"

namespace {

// What a declared key carries for us; every other key is passed over.
enum class TKeyMeaning { Other, NodeWeight, NodeX, NodeY, EdgeWeight };

// The element or attribute name without a namespace prefix.
std::string_view LocalName(const XML_Char* name) {
  // The parser is created without namespace handling, so prefixes arrive as written: "g:node"
  // becomes "node".
  std::string_view whole(name);
  const size_t colon = whole.rfind(':');
  return colon == std::string_view::npos ? whole : whole.substr(colon + 1);
}

// Expat passes names and values alternately, ended by a null pointer, hence the step of two. The
// views point into expat's memory and hold only during the callback.
std::optional<std::string_view> Attribute(const XML_Char** attributes, std::string_view name) {
  for (int i = 0; attributes[i]; i += 2) {
    if (LocalName(attributes[i]) == name) return std::string_view(attributes[i + 1]);
  }
  return std::nullopt;
}

TKeyMeaning MeaningOf(std::string_view domain, std::string_view name) {
  const bool forNodes = domain == "node" || domain == "all";
  const bool forEdges = domain == "edge" || domain == "all";
  if (forNodes && name == "weight") return TKeyMeaning::NodeWeight;
  if (forNodes && name == "x") return TKeyMeaning::NodeX;
  if (forNodes && name == "y") return TKeyMeaning::NodeY;
  if (forEdges && name == "weight") return TKeyMeaning::EdgeWeight;
  return TKeyMeaning::Other;
}

// The reader's state between expat's calls. A refusal stops the parser and
// is kept, since exceptions must not cross the C library.
class TGraphMlReader {
 public:
  explicit TGraphMlReader(XML_Parser parser) : Parser(parser) {}
  XML_Parser ParserHandle() const { return Parser; }
  TGraphBuilder Builder{true};
  std::optional<TImportRefusal> Refusal;
  // Stays true after the graph ends, unlike InGraph, so a later graph is refused too and a
  // document without one can be told apart.
  bool SawGraph = false;

  void Start(std::string_view element, const XML_Char** attributes);
  void End(std::string_view element);
  void Text(std::string_view text) {
    // Appends because expat may deliver one run of text in several calls. Text outside a data
    // element is dropped.
    if (Data) Data->Value.append(text);
  }

 private:
  struct TData {
    TKeyMeaning Meaning;
    std::string Value;
  };
  struct TEdgeInProgress {
    int From;
    int To;
    std::optional<int16_t> Weight;
  };
  struct TNodeInProgress {
    int Node;
    // x and y come in separate data elements, so they wait here until the node ends.
    std::optional<int> X, Y;
  };

  // This is expat's current position, so it is meaningful only while a callback runs.
  int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(Parser)); }
  std::string_view Required(const XML_Char** attributes, std::string_view name,
                            std::string_view element) const;
  void StartGraph(const XML_Char** attributes);
  void StartEdge(const XML_Char** attributes);
  void EndData();
  int Coordinate(const std::string& value) const;

  XML_Parser Parser;
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, TKeyMeaning, std::less<>> Keys;
  bool InGraph = false;
  std::optional<TNodeInProgress> CurrentNode;
  std::optional<TEdgeInProgress> CurrentEdge;
  std::optional<TData> Data;
};

std::string_view TGraphMlReader::Required(const XML_Char** attributes, std::string_view name,
                                          std::string_view element) const {
  const std::optional<std::string_view> value = Attribute(attributes, name);
  if (!value) {
    throw TImportRefusal{Line(), "a " + std::string(element) + " without " + std::string(name)};
  }
  return *value;
}

void TGraphMlReader::StartGraph(const XML_Char** attributes) {
  if (InGraph || SawGraph) throw TImportRefusal{Line(), "more than one graph"};
  InGraph = SawGraph = true;
  // GraphML's schema makes a graph directed unless it says otherwise.
  Builder.SetDirected(Attribute(attributes, "edgedefault").value_or("directed") != "undirected");
}

void TGraphMlReader::StartEdge(const XML_Char** attributes) {
  const std::optional<std::string_view> directed = Attribute(attributes, "directed");
  // An edge may repeat the graph's direction but not contradict it, since the graph holds one
  // direction for all its edges.
  if (directed && (*directed == "true") != Builder.Directed()) {
    throw TImportRefusal{Line(), "directed and undirected edges in one graph"};
  }
  // An edge may come before its nodes: AddNode creates an unknown end and returns the number of a
  // known one.
  const int from = Builder.AddNode(Required(attributes, "source", "edge"), Line());
  const int to = Builder.AddNode(Required(attributes, "target", "edge"), Line());
  // The weight comes in a data element inside the edge, so the edge reaches the builder only when
  // it ends.
  CurrentEdge = TEdgeInProgress{from, to, std::nullopt};
}

void TGraphMlReader::Start(std::string_view element, const XML_Char** attributes) {
  if (element == "key") {
    const std::string_view name = Attribute(attributes, "attr.name").value_or("");
    Keys[std::string(Required(attributes, "id", "key"))] =
        MeaningOf(Attribute(attributes, "for").value_or("all"), name);
  } else if (element == "graph") {
    StartGraph(attributes);
  } else if (element == "hyperedge") {
    throw TImportRefusal{Line(), "a hyperedge"};
  } else if (element == "node" && InGraph) {
    CurrentNode = TNodeInProgress{Builder.AddNode(Required(attributes, "id", "node"), Line()),
                                  std::nullopt, std::nullopt};
  } else if (element == "edge" && InGraph) {
    StartEdge(attributes);
  } else if (element == "data" && (CurrentNode || CurrentEdge)) {
    const auto key = Keys.find(Required(attributes, "key", "data"));
    // An undeclared key counts as Other, whose text is gathered and then discarded by EndData.
    Data = TData{key == Keys.end() ? TKeyMeaning::Other : key->second, ""};
  }
}

// A coordinate in pixels, fractions rounded; the builder checks that it lies
// in the drawing area.
int TGraphMlReader::Coordinate(const std::string& value) const {
  int coordinate = 0;
  if (!ParseCoordinate(TrimBlanks(value), coordinate)) {
    throw TImportRefusal{Line(), "position '" + value + "' is not a number of pixels"};
  }
  return coordinate;
}

void TGraphMlReader::EndData() {
  const TData data = *Data;
  // From here on, Text ignores the characters between this data element and the next.
  Data.reset();
  const bool isWeight =
      data.Meaning == TKeyMeaning::NodeWeight || data.Meaning == TKeyMeaning::EdgeWeight;
  // Only weights are parsed as such; text under any other key would be refused by ReadWeight.
  const int16_t weight = isWeight ? ReadWeight(TrimBlanks(data.Value), Line()) : 0;
  if (CurrentNode && data.Meaning == TKeyMeaning::NodeWeight) {
    Builder.SetNodeWeight(CurrentNode->Node, weight);
  } else if (CurrentNode && data.Meaning == TKeyMeaning::NodeX) {
    CurrentNode->X = Coordinate(data.Value);
  } else if (CurrentNode && data.Meaning == TKeyMeaning::NodeY) {
    CurrentNode->Y = Coordinate(data.Value);
  } else if (CurrentEdge && data.Meaning == TKeyMeaning::EdgeWeight) {
    CurrentEdge->Weight = weight;
  }
}

void TGraphMlReader::End(std::string_view element) {
  if (element == "data" && Data) {
    EndData();
  } else if (element == "node" && CurrentNode) {
    const TNodeInProgress node = *CurrentNode;
    CurrentNode.reset();
    if (node.X.has_value() != node.Y.has_value()) {
      throw TImportRefusal{Line(), "a node with only one of x and y"};
    }
    if (node.X) Builder.SetPosition(node.Node, {*node.X, *node.Y}, Line());
  } else if (element == "edge" && CurrentEdge) {
    const TEdgeInProgress edge = *CurrentEdge;
    CurrentEdge.reset();
    Builder.AddEdge(edge.From, edge.To, edge.Weight, Line());
  } else if (element == "graph") {
    InGraph = false;
  }
}

// Runs `step` unless an earlier one refused; a refusal stops the parser.
template <class TStep>
void Guarded(void* data, TStep step) {
  auto* reader = static_cast<TGraphMlReader*>(data);
  // Expat may still make some calls after XML_StopParser, and these must neither change the
  // builder nor replace the first refusal.
  if (reader->Refusal) return;
  try {
    step(*reader);
  } catch (TImportRefusal& refusal) {
    reader->Refusal = std::move(refusal);
    // XML_FALSE ends parsing for good rather than suspending it, and XML_Parse then returns an
    // error status.
    XML_StopParser(reader->ParserHandle(), XML_FALSE);
  }
}

}  // namespace

TImportResult ReadGraphMl(std::string_view text) {
  return RefusingImport([&] {
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) throw TImportRefusal{0, "not enough memory"};
    TGraphMlReader reader(parser);
    // Expat hands this pointer to each handler, whose lambdas capture nothing so that they convert
    // to C function pointers. The reader must outlive XML_Parse.
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
          Guarded(data, [&](TGraphMlReader& r) { r.Start(LocalName(name), attributes); });
        },
        [](void* data, const XML_Char* name) {
          Guarded(data, [&](TGraphMlReader& r) { r.End(LocalName(name)); });
        });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* chars, int length) {
      Guarded(data, [&](TGraphMlReader& r) {
        r.Text(std::string_view(chars, static_cast<size_t>(length)));
      });
    });
    // XML_TRUE marks the text as complete, so an element left open at the end is an error.
    const XML_Status status =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
    // The line and the error must be read before the parser is freed. Afterwards the reader's own
    // handle is dead, and only Refusal, SawGraph and Builder are used.
    const int line = static_cast<int>(XML_GetCurrentLineNumber(parser));
    const XML_LChar* xmlError = XML_ErrorString(XML_GetErrorCode(parser));
    const std::string why = xmlError ? xmlError : "";
    XML_ParserFree(parser);
    // Checked before the status, because a stopped parse also reports an error and would hide the
    // real reason behind a message about malformed XML.
    if (reader.Refusal) throw TImportRefusal(*reader.Refusal);
    if (status != XML_STATUS_OK) throw TImportRefusal{line, "not well-formed XML: " + why};
    if (!reader.SawGraph) throw TImportRefusal{0, "no graph element"};
    return reader.Builder.Finish();
  });
}
