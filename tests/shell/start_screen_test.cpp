// The screens of the start: the About box over the bare desktop, the desktop
// once it is closed, and the Graph menu with the hints of its entries.
#include "shell_test_app.h"
#include "tv/globals.h"

namespace {

// Runs the application on an in-memory terminal and compares what it draws with screens stored as
// text. One step of a script sends keys, and the step after it looks at the screen they left. The
// application starts with its About box open, so the scripts close it with Enter before they go
// on. The stored screens begin with a newline and hold rows of 80 columns, trailing blanks
// included; trimming those blanks would break the comparisons.
const char* const AboutScreen =
R"screen(
  File  Graph  Options  Window  Help                                            
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═════════════ About Vorna ══════════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                   V O R N A                    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║       Graph Editor and Analyser Program        ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                  Version 1.0a                  ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║    Text-mode framework by the VORNA project    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                      Ok    ▄                   ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                    ▀▀▀▀▀▀▀▀▀                   ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚════════════════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 F1 Help │ Welcome to VORNA. Press Enter to close this dialog box               
)screen";

// Row 0 is the menu line, rows 1 to 23 are the desktop and row 24 is the status line. The graph
// indicator starts in column 38 and so has 42 columns; it and the function keys are absent from
// AboutScreen.
const char* const DesktopScreen =
R"screen(
  File  Graph  Options  Window  Help  │ Graph: <untitled>                       
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 F1 Help  F2 Save  F3 Open  F4 Edit  F7 View  F8 Show  F9 Report                
)screen";

const char* const GraphMenuOnReportScreen =
R"screen(
  File  Graph  Options  Window  Help  │ Graph: <untitled>                       
▒▒▒▒▒▒▒┌───────────────────┐▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ New               │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Open...        F3 │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Save           F2 │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Save as...        │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒├───────────────────┤▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ View           F7 │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Edit           F4 │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒├───────────────────┤▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Report...      F9 │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Show...        F8 │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒├───────────────────┤▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Analyses...       │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Show more...      │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Step through...   │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒├───────────────────┤▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒│ Generate...       │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒└───────────────────┘▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 F1 Help │ Analyse current graph and create a reportfile                        
)screen";

// A rectangle of one of the screens above, as ScreenRegion gives it.
std::string Region(const std::string& screen, int x, int y, int w, int h) {
  std::vector<std::string> rows;
  size_t start = 1;  // after the leading newline
  // A row ends at its newline, and what follows the last newline is dropped. With "\nab\ncd\n",
  // start goes from 1 to 4 to 7 and the rows are "ab" and "cd"; the next find gives npos and ends
  // the loop.
  for (size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1)
    rows.push_back(screen.substr(start, end - start));
  std::string out = "\n";
  // Here at() throws when y + h passes the last row, so a wrong rectangle fails the test and reads
  // nothing outside the vector.
  for (int row = y; row < y + h; ++row) out += LineSlice(rows.at(static_cast<size_t>(row)), x, w) + "\n";
  return out;
}

// Google Test builds a new fixture for each test, so the application starts afresh every time.
// Term stands before App because App is built on it and, as members are destroyed in reverse
// order, goes first.
class StartScreen : public ::testing::Test {
protected:
  TMemoryTerminal Term;
  TShellTestApp App{Term};
};

}  // namespace

// The box is 50 by 15 cells. Centred on the 80 by 23 desktop below the menu line, it starts in
// column (80 - 50) / 2 = 15 and row 1 + (23 - 15) / 2 = 5.
TEST_F(StartScreen, ShowsTheAboutBoxCentredWithTheWelcomeHint) {
  App.Script({[&] {
    EXPECT_EQ(Screen(Term), AboutScreen);
    App.Key(kbEnter);
  }});
}

TEST_F(StartScreen, EnterClosesTheAboutBoxAndShowsTheDesktop) {
  App.Script({[&] { App.Key(kbEnter); }, [&] { EXPECT_EQ(Screen(Term), DesktopScreen); }});
}

TEST_F(StartScreen, AltGOpensTheGraphMenuWithTheHintOfTheHighlightedEntry) {
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                App.Key(kbAltG);
                // The box opens with New highlighted, so six Downs pass Open, Save, Save as, View
                // and Edit to reach Report; the two separators take no step.
                for (int i = 0; i < 6; ++i) App.Key(kbDown);
              },
              [&] {
                EXPECT_EQ(Screen(Term), GraphMenuOnReportScreen);
                App.Key(kbEsc);
              },
              [&] { App.Key(kbEsc); }});
}

// F10 highlights the menu bar; Right moves to Graph, Down drops its menu on
// the first entry, and every further Down moves on, past the separators.
TEST_F(StartScreen, F10AndArrowsWalkTheGraphMenuShowingEachHint) {
  // These stand in menu order. The longest, for Save as, takes 65 columns after the 11 of " F1
  // Help │ ", 76 in all, so it fits uncut on the 80-column status line.
  const std::vector<std::string> hints = {
      "Create a new, empty graph",
      "Locate and open an existing graph",
      "Save the current graph",
      "Save the current graph under a different name, directory or drive",
      "View the current graph",
      "Edit the current graph",
      "Analyse current graph and create a reportfile",
      "Show analysis results on the graph",
  };
  std::vector<std::string> shown;
  std::vector<std::function<void()>> steps = {
      [&] { App.Key(kbEnter); },
      [&] { App.Key(kbF10); },
      [&] {
        EXPECT_EQ(TrimRight(Term.Line(24)), " F1 Help │ File management commands");
        App.Key(kbRight);
      },
      [&] {
        EXPECT_EQ(TrimRight(Term.Line(24)), " F1 Help │ Graph management commands");
        App.Key(kbDown);
      }};
  for (size_t i = 0; i < hints.size(); ++i) {
    // The step records the hint now shown and then moves on for the next step, so the first one
    // reads New, which the Down before the loop selected. Keep i out of the lambda: captured by
    // reference, it would be gone when the step runs.
    steps.push_back([&] {
      shown.push_back(Term.Line(24));
      App.Key(kbDown);
    });
  }
  steps.push_back([&] { App.Key(kbEsc); });
  steps.push_back([&] { App.Key(kbEsc); });
  App.Script(steps);
  // This has to be an ASSERT: had the script ended early, shown[i] below would read past the end
  // of the shorter vector.
  ASSERT_EQ(shown.size(), hints.size());
  for (size_t i = 0; i < hints.size(); ++i) {
    EXPECT_EQ(TrimRight(shown[i]), " F1 Help │ " + hints[i]) << "entry " << i;
  }
}

TEST_F(StartScreen, ResizedScreenKeepsTheIndicatorAtTheRightAndSmallOnesAreClipped) {
  App.Script({[&] { App.Key(kbEnter); },
              [&] { Term.Resize({100, 30}); },
              [&] {
                // The indicator keeps its 42 columns at the right edge, so it moves from column 80
                // - 42 = 38 to column 100 - 42 = 58.
                EXPECT_EQ(TrimRight(LineSlice(Term.Line(0), 58, 42)), "│ Graph: <untitled>");
                EXPECT_EQ(TrimRight(Term.Line(29)), " F1 Help  F2 Save  F3 Open  F4 Edit  F7 View  F8 Show  F9 Report");
                Term.Resize({20, 4});
              },
              [&] {
                // F1 Help takes columns 0 to 8 and F2 Save 9 to 17. F3 Open would reach column 26
                // of a 20-column screen, so it is left out whole and not cut.
                EXPECT_EQ(TrimRight(Term.Line(3)), " F1 Help  F2 Save");
                // Nothing is compared at 1 by 1. The application only has to get through it, and
                // the return to 80 by 25 must then bring back the full desktop.
                Term.Resize({1, 1});
              },
              [&] { Term.Resize({80, 25}); },
              [&] { EXPECT_EQ(Screen(Term), DesktopScreen); }});
}

// The box, 50 by 15, is larger than this 40 by 12 screen in both directions. The test makes its
// own terminal because the fixture's has the default size.
TEST(SmallScreen, StartsWithTheAboutBoxClipped) {
  TMemoryTerminal term({40, 12});
  TShellTestApp app(term);
  app.Script({[&] {
                // A hint is cut where the screen ends, unlike the status line's entries: 11
                // columns for " F1 Help │ " and 29 of its text make exactly 40.
                EXPECT_EQ(TrimRight(term.Line(11)), " F1 Help │ Welcome to VORNA. Press Enter");
                app.Key(kbEnter);
              },
              [&] {
                // The titles keep their room; the indicator has what is left.
                EXPECT_EQ(TrimRight(term.Line(0)), "  File  Graph  Options  Window  Help │ G");
              }});
}

TEST_F(StartScreen, HelpAboutShowsTheAboutBoxAgain) {
  App.Script({[&] { App.Key(kbEnter); },
              [&] {
                App.Key(kbAltH);
                App.Key('a');
              },
              [&] {
                // Only the box's rectangle is compared, because the top row of AboutScreen lacks
                // the graph indicator that the menu line has gained since the start.
                EXPECT_EQ(ScreenRegion(Term, 15, 5, 50, 15), Region(AboutScreen, 15, 5, 50, 15));
                App.Key(kbEnter);
              },
              [&] { EXPECT_EQ(Screen(Term), DesktopScreen); }});
}

// Alt with a letter of the bar opens that menu even from an open box whose
// entries share the letter (Graph holds "Open...", the bar "Options"); an
// Alt letter of no menu chooses nothing.
TEST_F(StartScreen, AltLetterInAnOpenBoxOpensTheMenuOfTheBar) {
  std::string optionsAlone, optionsFromGraph, helpAlone, helpAfterAltA;
  App.Script({[&] { App.Key(kbEnter); },
              [&] { App.Key(kbAltO); },
              [&] {
                optionsAlone = Screen(Term);
                App.Key(kbEsc);
                App.Key(kbEsc);
              },
              [&] {
                App.Key(kbAltG);
                // Alt+O arrives while the Graph box is open; if that box took the letter, it would
                // choose "Open..." and the Options menu would not appear.
                App.Key(kbAltO);
              },
              [&] {
                optionsFromGraph = Screen(Term);
                App.Key(kbEsc);
                App.Key(kbEsc);
              },
              [&] { App.Key(kbAltH); },
              [&] {
                helpAlone = Screen(Term);
                // A plain A chooses About in this box, so an unchanged screen shows that the Alt
                // letter was not looked up among the entries.
                App.Key(kbAltA);
              },
              [&] {
                helpAfterAltA = Screen(Term);
                App.Key(kbEsc);
                App.Key(kbEsc);
              }});
  // Without this check the next comparison would also pass on two equal screens with no menu open.
  EXPECT_NE(optionsAlone.find("┌"), std::string::npos) << "the Options box is open";
  EXPECT_EQ(optionsFromGraph, optionsAlone);
  EXPECT_EQ(helpAfterAltA, helpAlone);
}
