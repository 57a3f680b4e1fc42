// The names the file dialog works with: wildcards matched without regard to
// case, paths made absolute, the wildcard's extension added to a bare name,
// and long texts shortened in the middle for the screen.
#pragma once

#include <string>
#include <string_view>

// `*` matches any run of characters, `?` any one; ASCII letters match in
// either case, so "*.GRF" takes net.grf and NET.GRF alike.
bool WildcardMatch(std::string_view pattern, std::string_view name);
bool HasWildcard(std::string_view text);

// A name relative to a directory (or an absolute one) as an absolute path
// without "." or ".." steps and without a trailing slash.
std::string JoinPath(const std::string& directory, const std::string& name);
// The directory part of an absolute path ("/" for "/name").
std::string ParentPath(const std::string& path);
// The last part of a path.
std::string BaseName(const std::string& path);

// The path with the wildcard's extension added when its base name has
// none; the extension is in small letters only when the name has small
// letters and no capitals. A wildcard extension ("*.*") adds nothing.
std::string WithDefaultExtension(const std::string& path, std::string_view wildCard);

// The text itself when it fits into width, else its start and end with a
// mark between them; the whole text stays wherever it is used.
std::string ShortenMiddle(std::string_view text, size_t width, std::string_view mark);
