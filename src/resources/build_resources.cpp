#include "resources/build_resources.h"

#include "resources/dialogs.h"
#include "resources/menu_objects.h"
#include "resources/program_codes.h"
#include "resources/program_types.h"
#include "resources/string_table.h"
#include "tv/stream_types.h"
#include "tv/view_types.h"

bool BuildResources(TResourceFile& store) {
  TStrListMaker strings;
  PutProgramStrings(strings);
  bool stored = store.Put(strings, rkStrings);
  stored = store.Put(*MakeMenuBar(), rkMenuBar) && stored;
  stored = store.Put(*MakeStatusLine(), rkStatusLine) && stored;
  stored = store.Put(*MakeAboutDialog(), rkAboutDialog) && stored;
  stored = store.Put(*MakeReportDialog(), rkReportDialog) && stored;
  stored = store.Put(*MakeShowDialog(), rkShowDialog) && stored;
  stored = store.Put(*MakeMoreAnalysesDialog(), rkMoreAnalysesDialog) && stored;
  stored = store.Put(*MakeShowResultDialog(), rkShowResultDialog) && stored;
  stored = store.Put(*MakeStepDialog(), rkStepDialog) && stored;
  stored = store.Put(*MakeGenerateDialog(), rkGenerateDialog) && stored;
  stored = store.Put(*MakeMouseDialog(), rkMouseDialog) && stored;
  stored = store.Put(*MakeChDirDialog(), rkChDirDialog) && stored;
  stored = store.Put(*MakeOpenDialog(), rkOpenDialog) && stored;
  stored = store.Put(*MakeSaveAsDialog(), rkSaveAsDialog) && stored;
  stored = store.Put(*MakeColorSelectDialog(), rkColorSelectDialog) && stored;
  stored = store.Put(*MakeImportDialog(), rkImportDialog) && stored;
  stored = store.Put(*MakeExportDialog(), rkExportDialog) && stored;
  stored = store.Put(*MakeImportFileDialog(), rkImportFileDialog) && stored;
  stored = store.Put(*MakeExportFileDialog(), rkExportFileDialog) && stored;
  return stored;
}

void RegisterResourceTypes() {
  RegisterPersistenceTypes();
  RegisterViewTypes();
  RegisterMenuTypes();
  RegisterDialogTypes();
  RegisterProgramTypes();
}
