// The framework's standard command codes, broadcasts and help contexts.
// Commands and help contexts are 16-bit numbers shared with the resources.
#pragma once

#include <cstdint>

// Standard commands.
constexpr uint16_t cmValid = 0;
constexpr uint16_t cmQuit = 1;
constexpr uint16_t cmError = 2;
constexpr uint16_t cmMenu = 3;
constexpr uint16_t cmClose = 4;
constexpr uint16_t cmZoom = 5;
constexpr uint16_t cmResize = 6;
constexpr uint16_t cmNext = 7;
constexpr uint16_t cmPrev = 8;
constexpr uint16_t cmHelp = 9;
constexpr uint16_t cmOK = 10;
constexpr uint16_t cmCancel = 11;
constexpr uint16_t cmYes = 12;
constexpr uint16_t cmNo = 13;
constexpr uint16_t cmDefault = 14;
constexpr uint16_t cmTile = 25;
constexpr uint16_t cmCascade = 26;
constexpr uint16_t cmNew = 30;
constexpr uint16_t cmOpen = 31;
constexpr uint16_t cmSave = 32;
constexpr uint16_t cmSaveAs = 33;
constexpr uint16_t cmSaveAll = 34;
constexpr uint16_t cmChangeDir = 35;
constexpr uint16_t cmDosShell = 36;
constexpr uint16_t cmCloseAll = 37;

// Broadcasts the framework's views send each other.
constexpr uint16_t cmReceivedFocus = 50;
constexpr uint16_t cmReleasedFocus = 51;
constexpr uint16_t cmCommandSetChanged = 52;
constexpr uint16_t cmScrollBarChanged = 53;
constexpr uint16_t cmScrollBarClicked = 54;
constexpr uint16_t cmSelectWindowNum = 55;
constexpr uint16_t cmListItemSelected = 56;
constexpr uint16_t cmRecordHistory = 60;
constexpr uint16_t cmGrabDefault = 61;
constexpr uint16_t cmReleaseDefault = 62;
// A file list tells its dialog's name line and information pane of the
// entry that took the focus (info: the TFileEntry, or null).
constexpr uint16_t cmFileFocused = 63;
// Broadcasts among the colour dialog's views; a colour travels in the info
// pointer as a number.
constexpr uint16_t cmColorForegroundChanged = 71;
constexpr uint16_t cmColorBackgroundChanged = 72;
// An attribute for the pickers and the sample to show.
constexpr uint16_t cmColorSet = 73;
// A group chosen in the group list (info: its TColorGroup).
constexpr uint16_t cmNewColorItem = 74;
// A palette entry chosen in the item list (info: its 1-based number).
constexpr uint16_t cmNewColorIndex = 75;

// Commands of the standard file and directory dialogs.
constexpr uint16_t cmFileOpen = 800;
constexpr uint16_t cmFileReplace = 801;
constexpr uint16_t cmFileClear = 802;
constexpr uint16_t cmFileInit = 803;
constexpr uint16_t cmRevert = 805;

// Help contexts of the framework itself.
constexpr uint16_t hcNoContext = 0;
constexpr uint16_t hcDragging = 1;
