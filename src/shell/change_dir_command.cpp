// Change dir: the stored change-directory dialog, after which a graph named
// relative to the old directory still names the same file.
#include <filesystem>
#include <system_error>

#include "resources/program_codes.h"
#include "shell/graph_app.h"

namespace fs = std::filesystem;

void TGraphApp::ChangeDirectory() {
  std::error_code error;
  const fs::path before = fs::current_path(error);
  ExecuteResourceDialog(rkChDirDialog, nullptr);
  if (error || !FileName || fs::path(*FileName).is_absolute()) return;
  // Save and Report would otherwise write a new file in the new directory,
  // and the file the user opened would stay as it was.
  const fs::path after = fs::current_path(error);
  if (error || after == before) return;
  SetFileName((before / *FileName).lexically_normal().string());
}
