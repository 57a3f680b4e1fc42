// zlib streams, as kitty's o=z and PNG's image data carry them.
#pragma once

#include <string>
#include <string_view>

// The bytes compressed into one zlib stream: small inputs (a patch) as
// small as zlib can, a whole screen fast.
std::string ZlibCompress(std::string_view bytes);
