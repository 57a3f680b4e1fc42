#include "cli/render_job.h"

#include <algorithm>
#include <memory>
#include <string>

#include "bgi/graphics.h"
#include "bgi/png_writer.h"
#include "bgi/shape_record.h"
#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "cli/shown_marks.h"
#include "cli/svg_picture.h"
#include "display/graph_drawing.h"
#include "report/report_name.h"

namespace {

// A name ending in .svg (in either case) asks for the vector picture.
bool IsSvgName(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".svg";
}

// The picture's bytes, drawn on a graphics screen of its own with what
// --show asks marked, as PNG or from the same drawing calls as SVG; empty
// with the cause in `error` when graphics or memory fail.
std::string DrawnPicture(const TGraph& graph, const TShownMarks& marks, const TBatchOptions& options,
                         bool svg, std::string& error) {
  int driver = VGA;
  int mode = VGAHi;
  InitGraph(driver, mode, "");
  if (driver < 0) {
    error = "graphics could not start";
    return {};
  }
  TShapeRecord shapes;
  RecordShapes(&shapes);
  DrawShownMarks(graph, marks);
  RecordShapes(nullptr);
  std::string bytes;
  TPngArea area;
  if (options.Crop) area.Part = CropBox(shapes, PictureMargin);
  area.Scale = options.Scale;
  if (svg) {
    bytes = SvgPicture(shapes, options.Scale);
  } else if (!EncodePng(GraphicsFrame(), area, bytes, error)) {
    bytes.clear();
  }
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
  if (!EnsurePositions(*graph))
    return ReportFileFailure(err, picture, WriteErrorText, "Cannot allocate memory");
  TShownMarks marks;
  if (const std::string cause = FindShownMarks(*graph, options, marks); !cause.empty())
    return ReportFileFailure(err, options.GraphFile, CannotShowText, cause);
  const std::string bytes = DrawnPicture(*graph, marks, options, IsSvgName(picture), error);
  if (bytes.empty()) return ReportFileFailure(err, picture, WriteErrorText, error);
  return WriteJobOutput(picture, bytes, options.GraphFile, "--render", out, err);
}
