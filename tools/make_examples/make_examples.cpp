// Writes the sample graphs into the directory named by its one argument.
#include <cstdio>
#include <string>

#include "graph/graph_file.h"
#include "make_examples/example_graphs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_examples DIRECTORY\n", stderr);
    return 2;
  }
  const std::string directory = argv[1];
  int status = 0;
  for (const TExampleGraph& example : MakeExampleGraphs()) {
    const std::string path = directory + "/" + example.FileName;
    if (!WriteGraphFile(*example.Graph, path)) {
      std::fprintf(stderr, "make_examples: cannot write %s\n", path.c_str());
      status = 1;
    }
  }
  return status;
}
