// The Debian package's own description: its name and version, as
// `vorna --version` gives them, and what it needs of the system it goes on.
#include <gtest/gtest.h>

#include <string>

#include "package_build.h"
#include "test_support/files.h"
#include "test_support/process.h"

namespace fs = std::filesystem;

namespace {

std::string ControlField(const fs::path& package, const std::string& field) {
  const TProcessResult run =
      RunProcess("/usr/bin/dpkg-deb", {"--field", package.string(), field}, package.parent_path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  return run.Out;
}

TEST(DebianPackage, IsNamedAndVersionedAsTheProgramAndNeedsOnlyTheCLibrary) {
  TTempDir dir;
  const fs::path package = BuildPackage(dir.Path());
  ASSERT_FALSE(package.empty());
  EXPECT_EQ(package.filename(), "vorna_1.0a_amd64.deb");
  EXPECT_EQ(ControlField(package, "Package"), "vorna\n");
  EXPECT_EQ(ControlField(package, "Version"), "1.0a\n");
  EXPECT_EQ(ControlField(package, "Architecture"), "amd64\n");
  // The program is static: no C++ runtime, PNG or zlib package is needed.
  EXPECT_EQ(ControlField(package, "Depends"), "libc6\n");
}

}  // namespace
