// Registration of the program's own stream types: 1001 THintStatusLine,
// 1002 TClickTestText and 1003 TMouseOptionsDialog. The framework's types
// are registered by the framework's own calls.
#pragma once

void RegisterProgramTypes();
