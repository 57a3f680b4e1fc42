// Writes the corpus of hard graphs as .GRF files into a folder, so that
// whole runs of the program can be timed on them.
#include <cstdio>
#include <string>

#include "graph/graph_file.h"
#include "hard_graphs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_hard_graphs FOLDER\n");
    return 2;
  }
  for (const THardGraph& hard : MakeHardGraphs()) {
    const std::string path = std::string(argv[1]) + "/" + hard.Name + ".grf";
    if (!WriteGraphFile(*hard.Graph, path)) {
      std::fprintf(stderr, "write_hard_graphs: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
