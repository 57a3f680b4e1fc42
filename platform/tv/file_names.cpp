/*
 * Works on paths and file names as text: wildcard matching, joining and splitting, adding a
 * default extension and shortening for display. The functions keep no state and don't look at the
 * disk, so a path need not exist.
 */
#include "tv/file_names.h"

#include <cctype>
#include <filesystem>

#include "codepage/letter_case.h"

namespace {

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

// Greedy matching with one backtrack point, the last `*`: linear in practice
// and never exponential.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && SameLetter(pattern[p], name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // The last star takes one more character and matching restarts behind it: with "*.c" and
      // "a.c.c" the first ".c" matches too early, so the star grows until the second ".c" ends the
      // name.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::string JoinPath(const std::string& directory, const std::string& name) {
  std::filesystem::path path = !name.empty() && name[0] == '/' ? std::filesystem::path(name)
                                                               : std::filesystem::path(directory) / name;
  // This resolves ".." by text alone: "/usr/lib" and ".." give "/usr/", whose closing slash the
  // loop then drops, sparing the root's.
  std::string joined = path.lexically_normal().string();
  while (joined.size() > 1 && joined.back() == '/') joined.pop_back();
  return joined;
}

std::string ParentPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithDefaultExtension(const std::string& path, std::string_view wildCard) {
  const size_t wildDot = ExtensionStart(wildCard);
  if (wildDot == std::string_view::npos) return path;
  const std::string_view extension = wildCard.substr(wildDot + 1);
  const std::string base = BaseName(path);
  // A wildcard such as "*.*" offers no usable extension, and a name that already has one keeps it.
  if (extension.empty() || HasWildcard(extension) || ExtensionStart(base) != std::string::npos) return path;
  std::string added = ".";
  const bool lower = WantsLowerExtension(base);
  for (char c : extension)
    added += static_cast<char>(lower ? std::tolower(static_cast<unsigned char>(c))
                                     : std::toupper(static_cast<unsigned char>(c)));
  return path + added;
}

std::string ShortenMiddle(std::string_view text, size_t width, std::string_view mark) {
  if (text.size() <= width) return std::string(text);
  if (width <= mark.size()) return std::string(text.substr(0, width));
  const size_t kept = width - mark.size();
  // An odd cell goes to the head: width 16 and a one-character mark keep 15 characters, 8 in front
  // and 7 behind.
  const size_t head = (kept + 1) / 2;
  std::string out(text.substr(0, head));
  out += mark;
  out += text.substr(text.size() - (kept - head));
  return out;
}
