// MessageBox: a modal dialog with a text and up to four buttons, sized to
// its text and centred on the desktop. Returns the command of the button
// that closed it (cmCancel for Esc or the close icon).
#pragma once

#include <cstdint>
#include <string>

// Box kinds (the title) and buttons, combined into the flags.
enum : uint16_t {
  mfWarning = 0x0000,
  mfError = 0x0001,
  mfInformation = 0x0002,
  mfConfirmation = 0x0003,
  mfYesButton = 0x0100,
  mfNoButton = 0x0200,
  mfOKButton = 0x0400,
  mfCancelButton = 0x0800,
  mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
  mfOKCancel = mfOKButton | mfCancelButton,
};

// params is accepted for the callers' sake and not used: the texts shown
// are complete already.
uint16_t MessageBox(const std::string& text, const void* params, uint16_t flags);

class TDialog;
// The dialog MessageBox runs, for callers that need it unrun (tests).
TDialog* MakeMessageBox(const std::string& text, uint16_t flags, int deskWidth, int deskHeight);
