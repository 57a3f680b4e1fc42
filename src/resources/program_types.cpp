#include "resources/program_types.h"

#include "resources/hint_status_line.h"

void RegisterProgramTypes() { RegisterStreamable<THintStatusLine>(); }
