// Which links a write follows and which files it may touch, where other
// users can plant them: the rules the kernel's protected_symlinks,
// protected_hardlinks, protected_fifos and protected_regular settings make,
// kept here whether the system turns them on or not.
#pragma once

#include <sys/stat.h>

#include <string>
#include <system_error>

// True for a file (`info`, as lstat gives it) of the directory `dir` that
// another user may have planted there: the directory is sticky and
// world-writable (as /tmp) and the file's owner is neither the user nor the
// directory's owner; or it is a regular file of more names than this one
// that the user does not own, whose rewriting would change another file.
bool IsPlanted(const std::string& dir, const struct stat& info);

// The path with every symbolic link on the way followed, of the directories
// and of the last part alike, so that a link's target is what gets
// replaced. The parts that do not exist yet are kept as they are. A link
// planted by another user (IsPlanted) is not followed: EACCES; more than 40
// links on the way give ELOOP.
std::error_code ResolveLinks(const std::string& path, std::string& resolved);
