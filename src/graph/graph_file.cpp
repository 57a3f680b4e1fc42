#include "graph/graph_file.h"

#include <system_error>

#include "files/safe_file.h"

namespace {

// The largest file that holds anything the reader looks at: every block of a
// 26-node graph. Bytes after the last block are never read.
constexpr size_t LargestGraphFile = 2 * (3 + 3 * MaxNodes * MaxNodes + 3 * MaxNodes);

void PutWord(std::string& out, int16_t value) {
  // Unsigned, so the shift brings in no sign bits: 1974 is 0x07B6 and goes out as B6 07.
  auto bits = static_cast<uint16_t>(value);
  out.push_back(static_cast<char>(bits & 0xFF));
  out.push_back(static_cast<char>(bits >> 8));
}

void PutMatrix(std::string& out, const TNodeMatrix& matrix, int n) {
  // Writes the n by n corner, not the 26-wide storage, so the reader needs the same n to find the
  // next block.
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
    // A single byte left over counts as a missing word.
    if (Position + 2 > Bytes.size()) return false;
    // Through uint8_t because plain char may be signed: 0xB6 would widen to a negative number and
    // overwrite the high byte.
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

// What is wrong with bytes that were read but hold no graph, as far as the
// reader tells on its way through them.
enum class TGraphFileFault { Empty = 1, NotAGraphFile, NodeCountOutOfRange, TooShort };

class TGraphFileCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "graph file"; }
  std::string message(int fault) const override {
    switch (static_cast<TGraphFileFault>(fault)) {
      case TGraphFileFault::Empty: return "file is empty";
      case TGraphFileFault::NotAGraphFile: return "not a graph file";
      case TGraphFileFault::NodeCountOutOfRange: return "node count out of range";
      case TGraphFileFault::TooShort: return "file is too short";
    }
    return "bad graph file";
  }
};

std::error_code Fault(TGraphFileFault fault) {
  // Static because an error_code holds only a pointer to its category. The faults count from 1
  // since 0 means no error.
  static const TGraphFileCategory category;
  return {static_cast<int>(fault), category};
}

// Makes the block the flags announce and reads it with `read`.
template <class T, class TRead>
std::error_code DecodeBlock(TBlock<T>& block, TRead read) {
  // A new block is zero-filled, so entries beyond node n stay 0 after the read.
  if (!EnsureBlock(block)) return std::make_error_code(std::errc::not_enough_memory);
  return read(*block) ? std::error_code() : Fault(TGraphFileFault::TooShort);
}

std::error_code DecodeInto(TGraph& graph, const std::string& bytes) {
  if (bytes.empty()) return Fault(TGraphFileFault::Empty);
  TWordReader reader(bytes);
  int16_t magic = 0, nodeCount = 0, flags = 0;
  // A file of one byte also ends here, as it has no whole first word; one that stops after the
  // magic is too short instead.
  if (!reader.Read(magic) || magic != GraphFileMagic) return Fault(TGraphFileFault::NotAGraphFile);
  if (!reader.Read(nodeCount) || !reader.Read(flags)) return Fault(TGraphFileFault::TooShort);
  // Must come before any block is read: n bounds the indexes into arrays made for 26 nodes.
  if (nodeCount < 0 || nodeCount > MaxNodes) return Fault(TGraphFileFault::NodeCountOutOfRange);
  graph.NodeCount = nodeCount;
  graph.Directed = (flags & GraphFlagDirected) ? 1 : 0;
  const int n = nodeCount;
  // Both lambdas share the one reader, so each block starts where the previous one ended.
  auto matrix = [&](TNodeMatrix& block) { return reader.ReadMatrix(block, n); };
  auto array = [&](TNodeArray& block) { return reader.ReadArray(block, n); };
  auto bits = static_cast<uint16_t>(flags);
  std::error_code error;
  // The first error skips all later blocks and is the one returned. Flag bits not tested here are
  // ignored.
  if (!error && (bits & GraphFlagAdjacency)) error = DecodeBlock(graph.Adjacency, matrix);
  if (!error && (bits & GraphFlagNodeWeights)) error = DecodeBlock(graph.NodeWeights, array);
  if (!error && (bits & GraphFlagEdgeWeights)) error = DecodeBlock(graph.EdgeWeights, matrix);
  if (!error && (bits & GraphFlagNodeX)) error = DecodeBlock(graph.NodeX, array);
  if (!error && (bits & GraphFlagNodeY)) error = DecodeBlock(graph.NodeY, array);
  return error;
}

// Decodes into a new record, an empty default one when the bytes hold no graph.
std::error_code DecodeReplacing(std::unique_ptr<TGraph>& graph, const std::string& bytes) {
  // The caller's old graph is gone from here on, even if decoding fails.
  graph = CreateGraph();
  const std::error_code error = DecodeInto(*graph, bytes);
  if (!error) return error;
  // The failed record may already hold a node count and some blocks, so it is dropped whole.
  DisposeGraph(graph);
  graph = CreateGraph();
  return error;
}

}  // namespace

std::string EncodeGraphFile(const TGraph& graph) {
  // Must be 0..26, as it bounds the block indexes; WriteGraphFile checks this before it calls.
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
  // A directed graph of 3 nodes with adjacency and edge weights has flags 1 + 2 + 8 = 11 and takes
  // 2 * (3 + 9 + 9) = 42 bytes.
  PutWord(out, static_cast<int16_t>(flags));
  if (graph.Adjacency) PutMatrix(out, *graph.Adjacency, n);
  if (graph.NodeWeights) PutArray(out, *graph.NodeWeights, n);
  if (graph.EdgeWeights) PutMatrix(out, *graph.EdgeWeights, n);
  if (graph.NodeX) PutArray(out, *graph.NodeX, n);
  if (graph.NodeY) PutArray(out, *graph.NodeY, n);
  return out;
}

bool DecodeGraphFile(std::unique_ptr<TGraph>& graph, const std::string& bytes) {
  // An error code is true when it holds an error, hence the negation.
  return !DecodeReplacing(graph, bytes);
}

bool WriteGraphFile(const TGraph& graph, const std::string& fileName, TStreamWait wait) {
  TWriteFailure ignored;
  return WriteGraphFile(graph, fileName, wait, ignored);
}

bool WriteGraphFile(const TGraph& graph, const std::string& fileName, TStreamWait wait,
                    TWriteFailure& failure) {
  if (graph.NodeCount < 0 || graph.NodeCount > MaxNodes) {
    failure = {std::make_error_code(std::errc::invalid_argument), {}};
    return false;
  }
  return WriteFileSafely(fileName, EncodeGraphFile(graph), wait, failure);
}

bool ReadGraphFile(std::unique_ptr<TGraph>& graph, const std::string& fileName,
                   TStreamWait wait) {
  std::error_code ignored;
  return ReadGraphFile(graph, fileName, wait, ignored);
}

bool ReadGraphFile(std::unique_ptr<TGraph>& graph, const std::string& fileName,
                   TStreamWait wait, std::error_code& error) {
  std::string bytes;
  if (!ReadFileStart(fileName, bytes, LargestGraphFile, wait, error)) {
    // Keeps the promise of DecodeGraphFile when there are no bytes to decode: the caller gets an
    // empty graph, not its old one.
    graph = CreateGraph();
    return false;
  }
  // Success assigns an empty code, which clears an error left over from an earlier call.
  error = DecodeReplacing(graph, bytes);
  return !error;
}
