#include "cli/render_job.h"

#include <memory>
#include <string>

#include "bgi/graphics.h"
#include "bgi/png_writer.h"
#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "display/graph_drawing.h"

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

}  // namespace

int RunRenderJob(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::unique_ptr<TGraph> graph = ReadJobGraph(options.GraphFile, err);
  if (!graph) return 1;
  std::string error;
  const std::string png = DrawnPng(*graph, error);
  if (png.empty()) return ReportFileFailure(err, options.RenderPath, WriteErrorText, error);
  return WriteJobOutput(options.RenderPath, png, options.GraphFile, "--render", out, err);
}
