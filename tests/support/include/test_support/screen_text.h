// Reading a presented screen line, which holds UTF-8, by its columns.
#pragma once

#include <string>

// The columns [from, from + count) of a screen line, one character each.
std::string LineSlice(const std::string& line, int from, int count);
