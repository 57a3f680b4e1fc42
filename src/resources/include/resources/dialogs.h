// The program's dialogs as framework objects, built once by the resource
// compiler; the program loads them from the store for each use.
#pragma once

#include <memory>

#include "tv/dialog.h"

// "About Vorna": the program's name and version, and an "O~k~" button.
std::unique_ptr<TDialog> MakeAboutDialog();
// "Create Report": input data and analyses to include, and the language.
std::unique_ptr<TDialog> MakeReportDialog();
// "Show": two node letters, and a path or the spanning tree.
std::unique_ptr<TDialog> MakeShowDialog();
// "More Analyses": the further analyses to run, the flow's two nodes and
// the language.
std::unique_ptr<TDialog> MakeMoreAnalysesDialog();
// "Show Result": the further analysis result to draw, and the flow's nodes.
std::unique_ptr<TDialog> MakeShowResultDialog();
// "Step through": the algorithm to run step by step, its From and To
// nodes, and the language of what the steps say.
std::unique_ptr<TDialog> MakeStepDialog();
// "Import Format" and "Export Format": the format of the other tool's file
// (Graphviz DOT, GraphML, edge list, CSV matrix, and for an export the TikZ
// picture) and, for an import, the Directed check box.
std::unique_ptr<TDialog> MakeImportDialog();
std::unique_ptr<TDialog> MakeExportDialog();
// "Generate Graph": the family, its counts and seed, directed or not, and
// the weights' range and seed.
std::unique_ptr<TDialog> MakeGenerateDialog();
// "Mouse options": the double-click delay bar and the button swap.
std::unique_ptr<TDialog> MakeMouseDialog();
// "Change Directory": the directory name line, the directory tree, OK,
// Chdir, Revert and Help.
std::unique_ptr<TDialog> MakeChDirDialog();
// "Open a File" and "Save File As": the framework's file dialog, with the
// name line's history lists 100 and 101.
std::unique_ptr<TDialog> MakeOpenDialog();
std::unique_ptr<TDialog> MakeSaveAsDialog();
// "Import Graph" and "Export Graph": the same file dialogs, sharing the
// Open and Save-as dialogs' history lists.
std::unique_ptr<TDialog> MakeImportFileDialog();
std::unique_ptr<TDialog> MakeExportFileDialog();
// "Colors": the colour groups and items, the pickers and the sample.
std::unique_ptr<TDialog> MakeColorSelectDialog();
