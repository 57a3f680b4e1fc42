/*
 * Registers the program's three own stream types, so objects of these types can be loaded.
 */
#include "resources/program_types.h"

#include "resources/click_test_text.h"
#include "resources/hint_status_line.h"
#include "resources/mouse_options_dialog.h"

void RegisterProgramTypes() {
  RegisterStreamable<THintStatusLine>();
  RegisterStreamable<TClickTestText>();
  RegisterStreamable<TMouseOptionsDialog>();
}
