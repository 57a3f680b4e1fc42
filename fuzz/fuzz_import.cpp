// libFuzzer entry: arbitrary bytes imported in the format the build names
// (VORNA_FUZZ_FORMAT, a TExchangeFormat enumerator).
#include <cstddef>
#include <cstdint>

#include "exchange_import_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckImportBytes(TExchangeFormat::VORNA_FUZZ_FORMAT, data, size);
  return 0;
}
