/*
 * Runs CPack on the configured build tree and hands back the first .deb found in the output
 * directory.
 */
#include "package_build.h"

#include <gtest/gtest.h>

#include "test_support/process.h"

namespace fs = std::filesystem;

fs::path BuildPackage(const fs::path& directory) {
  fs::create_directories(directory);
  const TProcessResult run = RunProcess(
      CPACK_COMMAND,
      {"--config", (fs::path(VORNA_BINARY_DIR) / "CPackConfig.cmake").string(), "-B",
       directory.string()},
      directory);
  EXPECT_EQ(run.ExitStatus, 0) << run.Out << run.Err;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    // Directory order is unspecified, so a fresh directory makes the choice certain.
    if (entry.path().extension() == ".deb") return entry.path();
  }
  ADD_FAILURE() << "no package in " << directory << "\n" << run.Out;
  return {};
}
