// Import graph and Export graph: graphs exchanged with other tools through
// the file dialogs and the format dialogs, read and written as the batch's
// --import and --export do.
#include <filesystem>
#include <new>
#include <string_view>
#include <system_error>

#include "codepage/printable_text.h"
#include "display/graph_drawing.h"
#include "exchange/graph_export.h"
#include "exchange/graph_import.h"
#include "files/safe_file.h"
#include "graph/graph_input.h"
#include "report/report_name.h"
#include "resources/program_codes.h"
#include "shell/graph_app.h"
#include "shell/messages.h"
#include "tv/message_box.h"

namespace {

// What an import's file dialog lists: every file, whatever tool wrote it.
constexpr const char* AnyFile = "*.*";
// The name an untitled graph's export is proposed under, before its extension.
constexpr const char* UntitledExportName = "GRAPH";
// The most nodes given letters that the information box lists by name.
constexpr size_t ListedRenames = 8;
// The most bytes of a name in that list, and of a refusal's words: a name
// in another tool's file may be of any length, and the box must fit the
// screen.
constexpr size_t ShownNameBytes = 32;
constexpr size_t ShownRefusalBytes = 200;
constexpr std::string_view GraphFileItselfCause = "it is the graph file; choose another name";

// `text` cut to at most `limit` bytes, at the start of a UTF-8 character,
// and marked as cut.
std::string Shortened(std::string text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text.append("...");
}

// The format of a dialog's button; a button beyond the dialog's (which no
// dialog gives) is the edge list or DOT, never a format it does not offer.
TExchangeFormat ReadableFormat(uint16_t button) {
  const auto format = static_cast<TExchangeFormat>(button);
  return button >= static_cast<uint16_t>(TExchangeFormat::Tikz) ? TExchangeFormat::Edges : format;
}

TExchangeFormat WrittenFormat(uint16_t button) {
  const auto format = static_cast<TExchangeFormat>(button);
  return button > static_cast<uint16_t>(TExchangeFormat::Tikz) ? TExchangeFormat::Dot : format;
}

// The file's text, at most the batch's limit; false after saying why not.
bool ReadImportFile(const std::string& path, std::string& text) {
  std::error_code error;
  if (!ReadFileStart(path, text, LargestImport + 1, TStreamWait::Bounded, error)) {
    MessageById(sidReadError, nullptr, ErrorBoxFlags);
    return false;
  }
  if (text.size() > LargestImport) {
    ShowReadErrorWithCause(std::string(LargerThanLargestImport));
    return false;
  }
  return true;
}

void ShowRefusal(const std::string& path, const TImportResult& result) {
  const std::string fileName = PrintableText(std::filesystem::path(path).filename().string());
  const std::string words = RefusalText(fileName, result.Line, PrintableText(result.Reason));
  MessageWithText(sidImportRefused, Shortened(words, ShownRefusalBytes), ErrorBoxFlags);
}

void ShowRenamedNodes(const TImportResult& result) {
  std::string lines;
  const size_t listed = std::min(result.Renamed.size(), ListedRenames);
  for (size_t i = 0; i < listed; ++i) {
    const auto& [name, letter] = result.Renamed[i];
    const std::string line = RenamedNodeText(Shortened(PrintableText(name), ShownNameBytes), letter);
    if (i == 0) lines = line;
    else AppendLine(lines, line);
  }
  std::string text = EntryWithText(sidNodesRenamed, lines);
  if (result.Renamed.size() > listed) {
    const std::string more = std::to_string(result.Renamed.size() - listed);
    AppendLine(text, EntryWithText(sidMoreRenamed, more));
  }
  MessageBox(text, nullptr, InfoBoxFlags);
}

// The graph in the format; a picture's graph without positions is placed
// first in a copy, as View would place it, so the document stays as it is.
// Throws std::bad_alloc when memory runs out.
std::string ExportedText(const TGraph& graph, TExchangeFormat format) {
  if (!NeedsPositions(format)) return ExportGraph(graph, format);
  TGraph placed;
  if (!SetInput(placed, InputOf(graph)) || !EnsurePositions(placed)) throw std::bad_alloc();
  return ExportGraph(placed, format);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

void TGraphApp::ImportGraphFile() {
  std::string path = AnyFile;
  if (ExecuteResourceDialog(rkImportFileDialog, &path) == cmCancel) return;
  TImportChoices choices = ImportChoices;
  choices.Format = static_cast<uint16_t>(FormatOfFileName(path));
  if (ExecuteResourceDialog(rkImportDialog, &choices) == cmCancel) return;
  ImportChoices = choices;
  std::string text;
  if (!ReadImportFile(path, text)) return;
  const bool directed = (choices.Directed & 1) != 0;
  TImportResult result = ImportGraph(text, ReadableFormat(choices.Format), directed);
  if (!result.Graph) {
    ShowRefusal(path, result);
    return;
  }
  if (!ConfirmDiscard()) return;
  TakeUntitledGraph(std::move(result.Graph));
  if (!result.Renamed.empty()) ShowRenamedNodes(result);
}

void TGraphApp::ExportGraphFile() {
  TExportChoices choices = ExportChoices;
  if (ExecuteResourceDialog(rkExportDialog, &choices) == cmCancel) return;
  ExportChoices = choices;
  const TExchangeFormat format = WrittenFormat(choices.Format);
  std::string path = FileNameBesideGraph(FileName ? *FileName : std::string(UntitledExportName),
                                         ExchangeExtension(format));
  if (ExecuteResourceDialog(rkExportFileDialog, &path) == cmCancel) return;
  // The graph's own file replaced by another tool's format would lose the
  // graph while the desktop still took it for saved there.
  if (FileName && IsSameFile(path, *FileName)) {
    ShowWriteErrorWithCause(std::string(GraphFileItselfCause));
    return;
  }
  if (FileExists(path) && MessageWithText(sidOverwriteFile, path, ConfirmFlags) != cmYes) return;
  std::string text;
  try {
    text = ExportedText(*Graph, format);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
    return;
  }
  TWriteFailure failure;
  if (!WriteFileSafely(path, text, TStreamWait::Bounded, failure)) ShowWriteErrorWithCause(failure);
}
