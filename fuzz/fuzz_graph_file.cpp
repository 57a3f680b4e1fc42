// libFuzzer entry: arbitrary bytes as a graph file.
#include <cstddef>
#include <cstdint>

#include "graph_file_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckGraphFileBytes(data, size);
  return 0;
}
