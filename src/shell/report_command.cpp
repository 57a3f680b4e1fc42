// The Report command: the dialog's choices, "Please wait..." while the
// analyses run, the report beside the graph file, shown in a text window.
#include "files/safe_file.h"
#include "report/report_name.h"
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"
#include "tv/globals.h"
#include "tv/status_line.h"

namespace {

// The busy line stands in the status line from before the analyses start
// until the command ends, whichever way it ends.
class TBusyStatus {
public:
  explicit TBusyStatus(TGraphApp& app) : App(app) { Show(hcBusy); }
  ~TBusyStatus() { Show(hcNoContext); }
  TBusyStatus(const TBusyStatus&) = delete;
  TBusyStatus& operator=(const TBusyStatus&) = delete;

private:
  void Show(uint16_t helpCtx) {
    App.HelpCtx = helpCtx;
    if (StatusLine) StatusLine->Update();
  }
  TGraphApp& App;
};

}  // namespace

void TGraphApp::ReportCommand() {
  TReportOptions choices = ReportOptions;
  if (ExecuteResourceDialog(rkReportDialog, &choices) == cmCancel) return;
  ReportOptions = choices;
  const std::string reportName = ReportFileName(FileName ? *FileName : std::string());
  bool written = false;
  TWriteFailure failure;
  {
    TBusyStatus busy(*this);
    // The name rule gives a graph file that ends in ".txt" its own name: the
    // report would replace the graph it was made from.
    if (FileName && IsSameFile(reportName, *FileName)) AnalyseForReport(*Graph, ReportOptions);
    else written = RunReport(*Graph, reportName, ReportOptions, failure);
  }
  if (written) OpenTextWindow(reportName);
  else ShowWriteError(failure);
}
