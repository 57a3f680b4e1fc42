// One fuzz input: graph file bytes decoded, analysed and reported in memory.
#pragma once

#include <cstddef>
#include <cstdint>

// Decodes `data` as a graph file, runs every analysis and builds the report
// in both languages with every section. Aborts when a property that must
// hold for any input is broken, so that the fuzzer reports it.
void CheckGraphFileBytes(const uint8_t* data, size_t size);
