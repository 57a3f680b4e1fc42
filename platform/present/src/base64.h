// Base64 (RFC 4648, with padding), the transport encoding of kitty graphics.
#pragma once

#include <string>
#include <string_view>

void AppendBase64(std::string_view bytes, std::string& out);
