/*
 * Registers the collection and string list types so that streams can rebuild them.
 */
#include "tv/stream_types.h"

#include "tv/collection.h"
#include "tv/string_list.h"

void RegisterPersistenceTypes() {
  RegisterStreamable<TCollection>();
  RegisterStreamable<TStringList>();
}
