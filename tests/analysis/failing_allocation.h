// Makes the non-throwing allocations the analyses use fail on demand, so
// the out-of-memory paths can be driven for real.
#pragma once

// After `allowed` more successful non-throwing allocations, every further
// one returns null until RestoreAllocations is called.
void FailAllocationsAfter(int allowed);
void RestoreAllocations();
