#include "test_support/files.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "test_support/process.h"

namespace fs = std::filesystem;

TTempDir::TTempDir() {
  std::string pattern = (fs::temp_directory_path() / "vorna-test-XXXXXX").string();
  // mkdtemp fills in the X's in place. On failure Root stays empty, and the destructor then
  // removes nothing.
  if (mkdtemp(pattern.data()) != nullptr) Root = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ignored;
  if (Root.empty()) return;
  // A test may have taken away the write permission that deleting the entries needs.
  fs::permissions(Root, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(Root, ignored);
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path ExamplePath(const std::string& name) {
  return fs::path(VORNA_SOURCE_DIR) / "examples" / name;
}

TSmallDisk::TSmallDisk(const std::string& options) {
  Mounted = ::mount("tmpfs", Dir.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
}

TSmallDisk::~TSmallDisk() {
  // This runs before Dir is destroyed, so the mount is detached, even if busy, before the
  // directory is removed.
  if (Mounted) ::umount2(Dir.Path().c_str(), MNT_DETACH);
}

bool TSmallDisk::MakeReadOnly() {
  return ::mount("tmpfs", Dir.Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TExt2Disk::TExt2Disk(const std::string& size) {
  if (::geteuid() != 0) return;
  const std::string image = Image.File("ext2.img");
  const std::vector<std::string> make = {"-q", "-F", image, size};
  const std::vector<std::string> mount = {"-o", "loop", image, Dir.Path().string()};
  Mounted = RunProcess("/usr/sbin/mkfs.ext2", make, Image.Path()).ExitStatus == 0 &&
            RunProcess("/usr/bin/mount", mount, Image.Path()).ExitStatus == 0;
}

TExt2Disk::~TExt2Disk() {
  // The loop device goes with the last use of the file system.
  if (Mounted) ::umount2(Dir.Path().c_str(), MNT_DETACH);
}
