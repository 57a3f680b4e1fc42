// A complete copy of a file's old content, kept in the program's state
// directory while the file is rewritten in place.
#pragma once

#include <sys/types.h>

#include <string>
#include <system_error>

struct TKeptCopy {
  std::string Path;  // where the copy is, once it is complete
  int Fd = -1;       // open for reading, to put the old content back
};

// Copies the first `size` bytes of the open file `fd` into a new file of
// the program's state directory, mode 0600, named after `name` (the name,
// a dot and six letters), and flushes it to disk under that name. Where the
// file system allows, the copy is made unnamed and named only once it is
// complete, so that a copy cut short is never left behind.
std::error_code KeepCopy(int fd, off_t size, const std::string& name, TKeptCopy& copy);

// Removes the copy, once the file it was made of is whole again.
void DropCopy(TKeptCopy& copy);

// Closes the copy and leaves it where it is, for the user to take back.
void LeaveCopy(TKeptCopy& copy);
