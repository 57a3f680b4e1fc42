#include "resources/program_codes.h"
#include "shell/app_palettes.h"
#include "shell/graph_app.h"
#include "shell/option_commands.h"
#include "tv/globals.h"
#include "tv/program.h"

void ColorOptions() {
  // The dialog edits its own copy; ExecuteDialog writes it back only when
  // the dialog is not cancelled.
  std::string& palette = GraphAppPalette(AppPalette);
  if (ExecuteResourceDialog(rkColorSelectDialog, &palette) == cmCancel) return;
  // Every view takes its colours from the palette as it draws, so drawing
  // the whole program again shows the new ones everywhere.
  if (Application) Application->DrawView();
}
