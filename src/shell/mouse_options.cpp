#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/option_commands.h"
#include "tv/globals.h"

void MouseOptions() {
  // The check box's word: bit 0 is "Reverse mouse buttons". ExecuteDialog
  // writes it back only when the dialog is not cancelled.
  uint16_t reverse = MouseReverse ? 1 : 0;
  ExecuteResourceDialog(rkMouseDialog, &reverse);
  MouseReverse = (reverse & 1) != 0;
}
