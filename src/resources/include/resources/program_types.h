// Registration of the program's own stream types: 1001 THintStatusLine, and
// 1002 TClickTestText and 1003 TMouseOptionsDialog once they exist. The
// framework's types are registered by the framework's own calls first.
#pragma once

void RegisterProgramTypes();
