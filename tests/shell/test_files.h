// The built program and its compiled store, for the shell's tests.
#pragma once

#include <filesystem>

#include "test_support/files.h"
#include "test_support/process.h"

// The program's compiled store, as the build wrote it beside the program.
std::filesystem::path CompiledStore();

// The program's compiled help file, as the build wrote it beside the program.
std::filesystem::path CompiledHelpFile();

// Copies the program without the store appended to it, as an executable.
void CopyProgramWithoutStore(const std::filesystem::path& target);
