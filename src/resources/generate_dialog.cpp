// The Generate Graph dialog: the family, its two counts (whose meaning
// the family gives: nodes and edges, the two sides, rows and columns) and
// the seed of a tree or a random graph, then directed or not and the
// weights. Counts and weights take a sign and four digits, seeds ten
// digits and one more, so that a number too large is typed and refused
// with its reason rather than cut.
#include "dialog_parts.h"
#include "resources/dialogs.h"
#include "resources/program_codes.h"
#include "tv/cluster.h"
#include "tv/input_line.h"

namespace {

constexpr int CountLength = 5;
constexpr int SeedLength = 11;

// A number line at column 52 of row y, as wide as its length and its two
// scroll marks, its label from column 29.
void InsertNumberLine(TDialog& dialog, int y, int length, const char* label) {
  InsertLabelled(dialog, new TInputLine(TRect(52, y, 54 + length, y + 1), length), TRect(29, y, 52, y + 1),
                 label);
}

}  // namespace

std::unique_ptr<TDialog> MakeGenerateDialog() {
  auto dialog = NewDialog(68, 17, "Generate Graph", hcGenerateDialog);
  InsertLabelled(*dialog,
                 new TRadioButtons(TRect(3, 3, 27, 13), {"Complete", "Cycle", "Path", "Star", "Wheel",
                                                          "Complete bipartite", "Grid", "Petersen", "Tree",
                                                          "Random"}),
                 TRect(3, 2, 10, 3), "~F~amily");
  InsertNumberLine(*dialog, 3, CountLength, "~N~odes, side A, rows");
  InsertNumberLine(*dialog, 4, CountLength, "~E~dges, side B, columns");
  InsertNumberLine(*dialog, 5, SeedLength, "~S~eed of tree, random");
  dialog->Insert(new TCheckBoxes(TRect(29, 7, 45, 8), {"~D~irected"}));
  dialog->Insert(new TCheckBoxes(TRect(29, 9, 45, 10), {"~W~eighted"}));
  InsertNumberLine(*dialog, 10, CountLength, "~L~owest weight");
  InsertNumberLine(*dialog, 11, CountLength, "~H~ighest weight");
  InsertNumberLine(*dialog, 12, SeedLength, "Wei~g~ht seed");
  InsertOkCancel(*dialog, 23, 14);
  dialog->SelectNext(true);
  return dialog;
}
