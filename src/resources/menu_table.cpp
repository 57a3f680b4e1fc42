#include "resources/menu_table.h"

#include "resources/program_codes.h"

namespace {

// The null text alone makes this a separator; the other fields are just fillers.
constexpr TMenuEntryData Separator = {nullptr, 0, kbNoKey, nullptr, 0, false};

constexpr TMenuEntryData FileMenu[] = {
    {"~O~pen Textfile...", cmOpenText, kbNoKey, nullptr, hcOpenText, false},
    {"~P~rint", cmPrint, kbNoKey, nullptr, hcPrint, false},
    Separator,
    {"~I~mport graph...", cmImportGraph, kbNoKey, nullptr, hcImportGraph, false},
    {"~E~xport graph...", cmExportGraph, kbNoKey, nullptr, hcExportGraph, false},
    Separator,
    {"~C~hange dir...", cmChangeDir, kbNoKey, nullptr, 0xFF06, false},
    {"~D~os shell", cmDosShell, kbNoKey, nullptr, 0xFF07, false},
    {"E~x~it", cmQuit, kbAltX, "Alt+X", 0xFF08, false},
};

constexpr TMenuEntryData GraphMenu[] = {
    {"~N~ew", cmNew, kbNoKey, nullptr, 0xFF01, false},
    {"~O~pen...", cmOpen, kbF3, "F3", 0xFF02, false},
    {"~S~ave", cmSave, kbF2, "F2", 0xFF03, false},
    {"Save ~a~s...", cmSaveAs, kbNoKey, nullptr, 0xFF04, false},
    Separator,
    {"~V~iew", cmViewGraph, kbF7, "F7", hcViewGraph, false},
    {"~E~dit", cmEditGraph, kbF4, "F4", hcEditGraph, false},
    Separator,
    {"~R~eport...", cmReport, kbF9, "F9", hcReport, false},
    {"S~h~ow...", cmShow, kbF8, "F8", hcShow, false},
    Separator,
    {"Ana~l~yses...", cmMoreAnalyses, kbNoKey, nullptr, hcMoreAnalyses, false},
    {"Show ~m~ore...", cmShowResult, kbNoKey, nullptr, hcShowResult, false},
    {"Ste~p~ through...", cmStepThrough, kbNoKey, nullptr, hcStepThrough, false},
    Separator,
    {"~G~enerate...", cmGenerate, kbNoKey, nullptr, hcGenerate, false},
};

constexpr TMenuEntryData OptionsMenu[] = {
    {"~M~ouse...", cmMouse, kbNoKey, nullptr, hcMouse, false},
    {"~C~olors...", cmColors, kbNoKey, nullptr, hcColors, false},
};

// The first three commands start enabled. The five below the separator act on a window, so they
// are stored disabled until one can take them.
constexpr TMenuEntryData WindowMenu[] = {
    {"~T~ile", cmTile, kbNoKey, nullptr, 0xFF20, false},
    {"C~a~scade", cmCascade, kbNoKey, nullptr, 0xFF21, false},
    {"Cl~o~se all", cmCloseAll, kbNoKey, nullptr, 0xFF22, false},
    Separator,
    {"~S~ize/Move", cmResize, kbCtrlF5, "Ctrl+F5", 0xFF23, true},
    {"~Z~oom", cmZoom, kbF5, "F5", 0xFF24, true},
    {"~N~ext", cmNext, kbF6, "F6", 0xFF25, true},
    {"~P~revious", cmPrev, kbShiftF6, "Shift+F6", 0xFF26, true},
    {"~C~lose", cmClose, kbAltF3, "Alt+F3", 0xFF27, true},
};

constexpr TMenuEntryData HelpMenu[] = {
    {"~C~ontents", cmHelpContents, kbNoKey, nullptr, hcHelpContents, false},
    {"Using ~h~elp", cmHelpUsing, kbNoKey, nullptr, hcHelpUsing, false},
    Separator,
    {"~A~bout...", cmAbout, kbNoKey, nullptr, hcAbout, false},
};

constexpr TSubMenuData Menus[] = {
    {"~F~ile", hcFileMenu, FileMenu},       {"~G~raph", hcGraphMenu, GraphMenu},
    {"~O~ptions", hcOptionsMenu, OptionsMenu}, {"~W~indow", hcWindowMenu, WindowMenu},
    {"~H~elp", hcHelpMenu, HelpMenu},
};

// The first seven items are visible. The last seven have null text and just bind keys, so they
// take no room on the line; F10 for the menu is bound here and has no menu entry.
constexpr TStatusItemData DesktopItems[] = {
    {"~F1~ Help", kbF1, cmHelp},         {"~F2~ Save", kbF2, cmSave},
    {"~F3~ Open", kbF3, cmOpen},         {"~F4~ Edit", kbF4, cmEditGraph},
    {"~F7~ View", kbF7, cmViewGraph},        {"~F8~ Show", kbF8, cmShow},
    {"~F9~ Report", kbF9, cmReport},         {nullptr, kbAltX, cmQuit},
    {nullptr, kbF10, cmMenu},            {nullptr, kbAltF3, cmClose},
    {nullptr, kbF5, cmZoom},             {nullptr, kbCtrlF5, cmResize},
    {nullptr, kbF6, cmNext},             {nullptr, kbShiftF6, cmPrev},
};

constexpr TStatusItemData BusyItems[] = {
    {"Please wait...", kbNoKey, cmBusy},
};

constexpr TStatusItemData HelpOnlyItems[] = {
    {"~F1~ Help", kbF1, cmHelp},
};

// The ranges must not overlap, so that each context has one line. Context 10 of a text window gets
// the desktop items, 101 the busy text, and 1203 or 0xFF06 (65286) just the help key. Contexts 102
// to 999 match no definition, so a new context belongs inside one of the ranges.
constexpr TStatusDefData StatusDefs[] = {
    {0, 100, DesktopItems},
    {hcBusy, hcBusy, BusyItems},
    {1000, 65535, HelpOnlyItems},
};

}  // namespace

std::span<const TSubMenuData> ProgramMenus() { return Menus; }
std::span<const TStatusDefData> ProgramStatusDefs() { return StatusDefs; }
