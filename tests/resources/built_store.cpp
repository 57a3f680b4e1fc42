/*
 * Serialises a freshly built store and parses those bytes into the caller's.
 */
#include "built_store.h"

#include "resources/build_resources.h"

bool LoadBuiltStore(TResourceFile& store) {
  RegisterResourceTypes();
  TResourceFile built;
  return BuildResources(built) && store.Load(built.Bytes());
}
