// Real files for the tests: scratch directories and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>

// A fresh directory of its own under the system's temporary directory,
// removed with everything in it when the object goes.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::filesystem::path& Path() const { return Root; }
  // The path of a file inside the directory.
  std::string File(const std::string& name) const { return (Root / name).string(); }

 private:
  std::filesystem::path Root;
};

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);

// A sample graph of examples/ in the source tree.
std::filesystem::path ExamplePath(const std::string& name);

// A small tmpfs mounted over a scratch directory, for a full disk or a
// read-only directory that even root cannot write. Mounting needs root;
// Mounted tells whether it worked, so a test can skip without it.
class TSmallDisk {
 public:
  explicit TSmallDisk(const std::string& options);
  ~TSmallDisk();
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;
  bool MakeReadOnly();
  TTempDir Dir;
  bool Mounted = false;
};

// An ext2 file system, which has no fallocate, in an image file of `size`
// (as mkfs.ext2 reads it: "1M") mounted by loop over a scratch directory.
// Needs root; Mounted tells whether it worked.
class TExt2Disk {
 public:
  explicit TExt2Disk(const std::string& size);
  ~TExt2Disk();
  TExt2Disk(const TExt2Disk&) = delete;
  TExt2Disk& operator=(const TExt2Disk&) = delete;
  TTempDir Dir;
  bool Mounted = false;

 private:
  TTempDir Image;
};
