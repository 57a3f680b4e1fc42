// The names of the temporary files a save makes beside the file it
// replaces, and the removal of those that killed saves left.
#pragma once

#include <string>

// The start of the temporary names of `path`: ".NAME.vorna-" in its
// directory, six random letters or digits to follow. Only the start of the
// name is taken, so that the temporary name fits wherever the name does.
std::string TemporaryPrefix(const std::string& path);

// Marks the open temporary file `fd` as one a save still holds, until it is
// closed: RemoveLeftTemporaries leaves it alone.
void HoldTemporary(int fd);

// Removes the temporary files of `path` that saves killed before their end
// left behind: the user's own, of one name only, and held by no save.
void RemoveLeftTemporaries(const std::string& path);
