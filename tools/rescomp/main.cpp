// rescomp STORE [EXECUTABLE]: compiles the program's resources into the store
// file STORE and, when given, appends the same store to EXECUTABLE (replacing
// a store appended before). Every resource is read back before anything is
// written, so a resource that could not be loaded fails the build.
#include <cstdio>
#include <string>

#include "resources/build_resources.h"
#include "tv/resource_append.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "rescomp: %s\n", message.c_str());
  return 1;
}

// The first key whose object does not load back, or empty when all do.
std::string FirstUnreadableKey(const TResourceFile& store) {
  TResourceFile readBack;
  if (!readBack.Load(store.Bytes())) return "(the store itself)";
  for (const std::string& key : readBack.Keys())
    if (!readBack.Get(key)) return key;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return Fail("usage: rescomp STORE [EXECUTABLE]");
  RegisterResourceTypes();
  TResourceFile store;
  if (!BuildResources(store)) return Fail("a resource was refused");
  std::string unreadable = FirstUnreadableKey(store);
  if (!unreadable.empty()) return Fail("resource " + unreadable + " does not read back");
  if (!store.Save(argv[1])) return Fail(std::string("cannot write ") + argv[1]);
  if (argc == 3 && !AppendStore(argv[2], store.Bytes()))
    return Fail(std::string("cannot append the resources to ") + argv[2]);
  return 0;
}
