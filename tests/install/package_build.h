// The Debian package built for a test, as `make deb` builds it.
#pragma once

#include <filesystem>

// Runs CPack on the build tree with `directory` as its output; the path of
// the package made, or empty after a failed expectation.
std::filesystem::path BuildPackage(const std::filesystem::path& directory);
