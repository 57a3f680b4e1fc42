// libFuzzer entry: arbitrary bytes as a resource store, as a VORNA.TVR in the
// current directory could hold. Every key the program uses is fetched, so
// that each stored type is read from whatever the bytes say.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "resources/build_resources.h"
#include "tv/resource_file.h"

namespace {

std::vector<std::string> ProgramKeys() {
  RegisterResourceTypes();
  TResourceFile built;
  BuildResources(built);
  return built.Keys();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> keys = ProgramKeys();
  TResourceFile store;
  if (!store.Load(std::span<const uint8_t>(data, size))) return 0;
  for (const std::string& key : keys) (void)store.Get(key);
  for (const std::string& key : store.Keys()) (void)store.Get(key);
  return 0;
}
