// Registration of the framework's view types with the stream registry, so
// that stored menus, status lines, dialogs and windows can be read back.
// Calling them again is harmless.
#pragma once

// TView, TGroup, TFrame, TScrollBar, TScroller, TWindow, TBackground.
void RegisterViewTypes();
// TMenuBar, TStatusLine.
void RegisterMenuTypes();
// TDialog, TButton, TStaticText, TLabel, TInputLine, TCheckBoxes,
// TRadioButtons, the list viewers, THistory, the file dialog with its
// controls and the colour dialog's views.
void RegisterDialogTypes();
