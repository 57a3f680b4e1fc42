#include "graph/graph_file.h"

#include "graph/safe_file.h"

namespace {

// The largest file that holds anything the reader looks at: every block of a
// 26-node graph. Bytes after the last block are never read.
constexpr size_t LargestGraphFile = 2 * (3 + 3 * MaxNodes * MaxNodes + 3 * MaxNodes);

void PutWord(std::string& out, int16_t value) {
  auto bits = static_cast<uint16_t>(value);
  out.push_back(static_cast<char>(bits & 0xFF));
  out.push_back(static_cast<char>(bits >> 8));
}

void PutMatrix(std::string& out, const TNodeMatrix& matrix, int n) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) PutWord(out, matrix.At(i, j));
}

void PutArray(std::string& out, const TNodeArray& array, int n) {
  for (int i = 1; i <= n; ++i) PutWord(out, array[i]);
}

// Reads words in order; the first word missing makes every later read fail.
class TWordReader {
 public:
  explicit TWordReader(const std::string& bytes) : Bytes(bytes) {}
  bool Read(int16_t& value) {
    if (Position + 2 > Bytes.size()) return false;
    auto low = static_cast<uint8_t>(Bytes[Position]);
    auto high = static_cast<uint8_t>(Bytes[Position + 1]);
    Position += 2;
    value = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    return true;
  }
  bool ReadMatrix(TNodeMatrix& matrix, int n) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (!Read(matrix.At(i, j))) return false;
    return true;
  }
  bool ReadArray(TNodeArray& array, int n) {
    for (int i = 1; i <= n; ++i)
      if (!Read(array[i])) return false;
    return true;
  }

 private:
  const std::string& Bytes;
  size_t Position = 0;
};

bool DecodeInto(TGraph& graph, const std::string& bytes) {
  TWordReader reader(bytes);
  int16_t magic = 0, nodeCount = 0, flags = 0;
  if (!reader.Read(magic) || magic != GraphFileMagic) return false;
  if (!reader.Read(nodeCount) || !reader.Read(flags)) return false;
  if (nodeCount < 0 || nodeCount > MaxNodes) return false;
  graph.NodeCount = nodeCount;
  graph.Directed = (flags & GraphFlagDirected) ? 1 : 0;
  const int n = nodeCount;
  auto bits = static_cast<uint16_t>(flags);
  if ((bits & GraphFlagAdjacency) &&
      !(EnsureBlock(graph.Adjacency) && reader.ReadMatrix(*graph.Adjacency, n)))
    return false;
  if ((bits & GraphFlagNodeWeights) &&
      !(EnsureBlock(graph.NodeWeights) && reader.ReadArray(*graph.NodeWeights, n)))
    return false;
  if ((bits & GraphFlagEdgeWeights) &&
      !(EnsureBlock(graph.EdgeWeights) && reader.ReadMatrix(*graph.EdgeWeights, n)))
    return false;
  if ((bits & GraphFlagNodeX) && !(EnsureBlock(graph.NodeX) && reader.ReadArray(*graph.NodeX, n)))
    return false;
  if ((bits & GraphFlagNodeY) && !(EnsureBlock(graph.NodeY) && reader.ReadArray(*graph.NodeY, n)))
    return false;
  return true;
}

}  // namespace

std::string EncodeGraphFile(const TGraph& graph) {
  const int n = graph.NodeCount;
  uint16_t flags = graph.Directed ? GraphFlagDirected : 0;
  if (graph.Adjacency) flags |= GraphFlagAdjacency;
  if (graph.NodeWeights) flags |= GraphFlagNodeWeights;
  if (graph.EdgeWeights) flags |= GraphFlagEdgeWeights;
  if (graph.NodeX) flags |= GraphFlagNodeX;
  if (graph.NodeY) flags |= GraphFlagNodeY;

  std::string out;
  out.reserve(LargestGraphFile);
  PutWord(out, GraphFileMagic);
  PutWord(out, graph.NodeCount);
  PutWord(out, static_cast<int16_t>(flags));
  if (graph.Adjacency) PutMatrix(out, *graph.Adjacency, n);
  if (graph.NodeWeights) PutArray(out, *graph.NodeWeights, n);
  if (graph.EdgeWeights) PutMatrix(out, *graph.EdgeWeights, n);
  if (graph.NodeX) PutArray(out, *graph.NodeX, n);
  if (graph.NodeY) PutArray(out, *graph.NodeY, n);
  return out;
}

bool DecodeGraphFile(std::unique_ptr<TGraph>& graph, const std::string& bytes) {
  graph = CreateGraph();
  if (DecodeInto(*graph, bytes)) return true;
  DisposeGraph(graph);
  graph = CreateGraph();
  return false;
}

bool WriteGraphFile(const TGraph& graph, const std::string& fileName) {
  if (graph.NodeCount < 0 || graph.NodeCount > MaxNodes) return false;
  return WriteFileSafely(fileName, EncodeGraphFile(graph));
}

bool ReadGraphFile(std::unique_ptr<TGraph>& graph, const std::string& fileName,
                   TStreamWait wait) {
  std::string bytes;
  if (!ReadFileStart(fileName, bytes, LargestGraphFile, wait)) {
    graph = CreateGraph();
    return false;
  }
  return DecodeGraphFile(graph, bytes);
}
