/*
 * Registers view classes for streaming, one RegisterStreamable call per class, in three separate
 * sets: general views and windows, menu and status lines, and dialogs with their controls. No set
 * calls another, so a program has to call each one whose classes it streams.
 */
#include "tv/view_types.h"

#include "tv/button.h"
#include "tv/chdir_dialog.h"
#include "tv/cluster.h"
#include "tv/color_dialog.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/dir_list_box.h"
#include "tv/file_dialog.h"
#include "tv/file_info_pane.h"
#include "tv/file_input_line.h"
#include "tv/file_list.h"
#include "tv/frame.h"
#include "tv/history.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/list_box.h"
#include "tv/menu_bar.h"
#include "tv/scroll_bar.h"
#include "tv/scroller.h"
#include "tv/static_text.h"
#include "tv/status_line.h"
#include "tv/stream.h"
#include "tv/window.h"

void RegisterViewTypes() {
  RegisterStreamable<TView>();
  RegisterStreamable<TGroup>();
  RegisterStreamable<TFrame>();
  RegisterStreamable<TScrollBar>();
  RegisterStreamable<TScroller>();
  RegisterStreamable<TWindow>();
  RegisterStreamable<TBackground>();
}

void RegisterMenuTypes() {
  RegisterStreamable<TMenuBar>();
  RegisterStreamable<TStatusLine>();
}

// TFrame and TScrollBar are not in this set; they come from RegisterViewTypes, which is needed as
// well for dialogs stored with a frame.
void RegisterDialogTypes() {
  RegisterStreamable<TDialog>();
  RegisterStreamable<TButton>();
  RegisterStreamable<TStaticText>();
  RegisterStreamable<TLabel>();
  RegisterStreamable<TInputLine>();
  RegisterStreamable<TCheckBoxes>();
  RegisterStreamable<TRadioButtons>();
  RegisterStreamable<TListViewer>();
  RegisterStreamable<TListBox>();
  RegisterStreamable<TDirListBox>();
  RegisterStreamable<TChDirDialog>();
  RegisterStreamable<THistory>();
  RegisterStreamable<TFileList>();
  RegisterStreamable<TFileInputLine>();
  RegisterStreamable<TFileInfoPane>();
  RegisterStreamable<TFileDialog>();
  // The color dialog's classes are registered by their own function, so this call completes the
  // dialog set.
  RegisterColorDialogTypes();
}
