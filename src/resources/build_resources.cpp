#include "resources/build_resources.h"

#include "resources/program_codes.h"
#include "resources/string_table.h"
#include "tv/stream_types.h"

bool BuildResources(TResourceFile& store) {
  TStrListMaker strings;
  PutProgramStrings(strings);
  return store.Put(strings, rkStrings);
}

void RegisterResourceTypes() { RegisterPersistenceTypes(); }
