// Registration of the persistence library's own stream types.
#pragma once

// Registers TCollection and TStringList; calling it again is harmless.
void RegisterPersistenceTypes();
