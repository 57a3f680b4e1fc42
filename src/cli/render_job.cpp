#include "cli/render_job.h"

#include <algorithm>
#include <memory>
#include <string>

#include "bgi/graphics.h"
#include "bgi/png_writer.h"
#include "bgi/shape_record.h"
#include "cli/file_failure.h"
#include "cli/job_files.h"
#include "cli/svg_picture.h"
#include "display/graph_drawing.h"
#include "display/show_request.h"
#include "report/report_name.h"

namespace {

// A name ending in .svg (in either case) asks for the vector picture.
bool IsSvgName(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".svg";
}

TLetterField LetterField(int node) { return {1, NodeLetter(node)}; }

// Show's request for what --show asks: the path from --from (A) to --to
// (the graph's last node), or the tree.
TShowOptions ShowRequest(const TBatchOptions& options, const TGraph& graph) {
  TShowOptions request;
  request.ShowWhat = options.Show == TShowDrawing::Tree ? ShowSpanningTree : ShowPath;
  request.FromNode = LetterField(options.FlowFrom ? options.FlowFrom : 1);
  request.ToNode = LetterField(options.FlowTo ? options.FlowTo : std::max<int>(graph.NodeCount, 1));
  return request;
}

std::string RefusalCause(TShowRefusal refusal, const TShowOptions& request, const TGraph& graph) {
  const std::string from(1, request.FromNode.Letter), to(1, request.ToNode.Letter);
  switch (refusal) {
    case TShowRefusal::NoSuchNode:
      return "the graph has no node " + (NodeOfField(request.FromNode) > graph.NodeCount ? from : to);
    case TShowRefusal::SameNode: return "the path from " + from + " to itself";
    case TShowRefusal::NoPath: return "no path from " + from + " to " + to;
    case TShowRefusal::NoWeights: return "the graph has no edge weights";
    case TShowRefusal::Directed: return "the graph is directed";
    case TShowRefusal::Disconnected: return "the graph is not connected";
    case TShowRefusal::NoResult:
    case TShowRefusal::None: break;
  }
  return "nothing to show";
}

// The picture's bytes, drawn on a graphics screen of its own with what
// --show asks marked, as PNG or from the same drawing calls as SVG; empty
// with the cause in `error` when graphics or memory fail.
std::string DrawnPicture(TGraph& graph, const TShowPicture& marks, const TBatchOptions& options,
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
  DrawShowPicture(graph, marks);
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
  TShowPicture marks;
  if (options.Show != TShowDrawing::None) {
    const TShowOptions request = ShowRequest(options, *graph);
    const TShowRefusal refusal = ResolveShowRequestWhy(*graph, request, marks);
    if (refusal != TShowRefusal::None)
      return ReportFileFailure(err, options.GraphFile, CannotShowText, RefusalCause(refusal, request, *graph));
  }
  const std::string bytes = DrawnPicture(*graph, marks, options, IsSvgName(picture), error);
  if (bytes.empty()) return ReportFileFailure(err, picture, WriteErrorText, error);
  return WriteJobOutput(picture, bytes, options.GraphFile, "--render", out, err);
}
