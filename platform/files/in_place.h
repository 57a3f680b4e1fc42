// Rewriting a file where it stands, for a directory that takes no new file.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Rewrites the regular file `path` with `bytes`. A complete copy of the old
// content goes to the program's state directory first and stays there until
// the new content is on disk; the room the new content needs is taken before
// a byte of the old one changes. A rewrite that fails part-way puts the old
// content back; where even that fails, `keptCopy` names the copy that still
// holds it (empty otherwise).
std::error_code WriteInPlace(const std::string& path, std::string_view bytes,
                             std::string& keptCopy);
