// The .GRF file: the input part of a graph as little-endian 16-bit words.
#pragma once

#include <memory>
#include <string>
#include <system_error>

#include "graph/graph.h"
#include "files/safe_file.h"

constexpr int16_t GraphFileMagic = 1974;

// Flag bits of the third word.
enum : uint16_t {
  GraphFlagDirected = 1,
  GraphFlagAdjacency = 2,
  GraphFlagNodeWeights = 4,
  GraphFlagEdgeWeights = 8,
  GraphFlagNodeX = 16,
  GraphFlagNodeY = 32,
};

// The bytes of the file that stores the graph's input data.
std::string EncodeGraphFile(const TGraph& graph);

// Builds a graph from file bytes. Always hands back a new record: the graph
// read on success, an empty default graph on failure (wrong magic, a node
// count outside 0..26, or bytes missing before the last block).
bool DecodeGraphFile(std::unique_ptr<TGraph>& graph, const std::string& bytes);

// Writes the graph's input data; the previous file survives a failure. A
// named pipe or device is waited for as `wait` says (WriteFileSafely).
bool WriteGraphFile(const TGraph& graph, const std::string& fileName,
                    TStreamWait wait = TStreamWait::Bounded);

// The same, and `failure` says why it failed (see WriteFileSafely); a graph
// too large for the file fails with EINVAL before anything is written.
bool WriteGraphFile(const TGraph& graph, const std::string& fileName, TStreamWait wait,
                    TWriteFailure& failure);

// Reads a graph file; see DecodeGraphFile for what `graph` holds afterwards,
// and ReadFileStart for how long a pipe may take.
bool ReadGraphFile(std::unique_ptr<TGraph>& graph, const std::string& fileName,
                   TStreamWait wait = TStreamWait::Bounded);

// The same, and `error` says why it failed: the error of the file step that
// failed (see ReadFileStart), or, for a file read that holds no graph, what
// is wrong with its bytes ("file is empty", "not a graph file", "node count
// out of range", "file is too short").
bool ReadGraphFile(std::unique_ptr<TGraph>& graph, const std::string& fileName,
                   TStreamWait wait, std::error_code& error);
