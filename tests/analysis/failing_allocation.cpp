#include "failing_allocation.h"

#include <new>

namespace {
int AllowedAllocations = -1;  // -1: no failure armed
}

void FailAllocationsAfter(int allowed) { AllowedAllocations = allowed; }
void RestoreAllocations() { AllowedAllocations = -1; }

// Replaces the non-throwing forms only; memory still comes from the ordinary
// operator new, so the ordinary delete releases it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (AllowedAllocations == 0) return nullptr;
  if (AllowedAllocations > 0) --AllowedAllocations;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (AllowedAllocations == 0) return nullptr;
  if (AllowedAllocations > 0) --AllowedAllocations;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}
