// Unpacking zlib streams in the tests, to read back what the presenters sent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes of one complete zlib stream; nothing when it is broken or cut.
std::optional<std::string> ZlibInflate(std::string_view stream);
