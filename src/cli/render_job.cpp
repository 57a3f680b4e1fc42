#include "cli/render_job.h"

#include <memory>
#include <string>

#include "bgi/graphics.h"
#include "bgi/png_writer.h"
#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "display/graph_drawing.h"
#include "report/report_name.h"

namespace {

// The picture's bytes, drawn on a graphics screen of its own; empty with
// the cause in `error` when graphics or memory fail.
std::string DrawnPng(TGraph& graph, std::string& error) {
  if (!EnsurePositions(graph)) {
    error = "Cannot allocate memory";
    return {};
  }
  int driver = VGA;
  int mode = VGAHi;
  InitGraph(driver, mode, "");
  if (driver < 0) {
    error = "graphics could not start";
    return {};
  }
  DrawGraph(graph, 0, 0, nullptr);
  std::string bytes;
  if (!EncodePng(GraphicsFrame(), bytes, error)) bytes.clear();
  CloseGraph();
  return bytes;
}

// The picture goes where --render or --output names it, else beside the
// graph file (net.grf gives net.png).
std::string PicturePath(const TBatchOptions& options) {
  if (!options.RenderPath.empty()) return options.RenderPath;
  if (options.HasOutput) return options.Output;
  return FileNameBesideGraph(options.GraphFile, "png");
}

}  // namespace

int RunRenderJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::unique_ptr<TGraph> graph = ReadJobGraph(options.GraphFile, err);
  if (!graph) return 1;
  std::string error;
  const std::string picture = PicturePath(options);
  const std::string png = DrawnPng(*graph, error);
  if (png.empty()) return ReportFileFailure(err, picture, WriteErrorText, error);
  return WriteJobOutput(picture, png, options.GraphFile, "--render", out, err);
}
