// The program's command codes, broadcasts, help contexts, string ids, stream
// type numbers and resource keys. The framework's standard codes (cmQuit,
// cmNew, cmOpen, cmChangeDir, cmDosShell, cmTile, ...) come from tv/commands.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "tv/commands.h"

// Commands of the menus, the status line and the shortcut keys.
constexpr uint16_t cmPrint = 101;
constexpr uint16_t cmOpenText = 1101;
// Import and Export in the File menu, exchanging graphs with other tools.
constexpr uint16_t cmImportGraph = 1102;
constexpr uint16_t cmExportGraph = 1103;
constexpr uint16_t cmViewGraph = 1201;
constexpr uint16_t cmEditGraph = 1202;
constexpr uint16_t cmReport = 1203;
constexpr uint16_t cmShow = 1204;
// The further analyses' entries beside Report and Show.
constexpr uint16_t cmMoreAnalyses = 1205;
constexpr uint16_t cmShowResult = 1206;
// Step through, beside them.
constexpr uint16_t cmStepThrough = 1207;
// Generate, in a group of its own after them.
constexpr uint16_t cmGenerate = 1208;
constexpr uint16_t cmMouse = 1301;
constexpr uint16_t cmColors = 1302;
constexpr uint16_t cmHelpContents = 1501;
constexpr uint16_t cmHelpUsing = 1502;
constexpr uint16_t cmAbout = 1503;
// The command of the busy status line's only item; nothing handles it.
constexpr uint16_t cmBusy = 1000;

// Broadcasts of the program.
constexpr uint16_t cmGraphNameChanged = 1601;
constexpr uint16_t cmPrintViewer = 1602;

// Help contexts. The framework's standard file and window entries use the
// contexts 0xFF01..0xFF08 and 0xFF20..0xFF27.
constexpr uint16_t hcTextWindow = 10;
constexpr uint16_t hcBusy = 101;
constexpr uint16_t hcContentsTopic = 1000;
constexpr uint16_t hcUsingHelpTopic = 1001;
constexpr uint16_t hcFileMenu = 1100;
constexpr uint16_t hcOpenText = 1101;
constexpr uint16_t hcPrint = 1102;
constexpr uint16_t hcImportGraph = 1103;
constexpr uint16_t hcExportGraph = 1104;
constexpr uint16_t hcGraphMenu = 1200;
constexpr uint16_t hcViewGraph = 1201;
constexpr uint16_t hcEditGraph = 1202;
constexpr uint16_t hcReport = 1203;
constexpr uint16_t hcShow = 1204;
constexpr uint16_t hcMoreAnalyses = 1205;
constexpr uint16_t hcShowResult = 1206;
constexpr uint16_t hcStepThrough = 1207;
constexpr uint16_t hcGenerate = 1208;
constexpr uint16_t hcOptionsMenu = 1300;
constexpr uint16_t hcMouse = 1301;
constexpr uint16_t hcColors = 1302;
constexpr uint16_t hcWindowMenu = 1400;
constexpr uint16_t hcHelpMenu = 1500;
constexpr uint16_t hcHelpContents = 1501;
constexpr uint16_t hcHelpUsing = 1502;
constexpr uint16_t hcAbout = 1503;
constexpr uint16_t hcOpenDialog = 2000;
constexpr uint16_t hcSaveAsDialog = 2001;
constexpr uint16_t hcChDirDialog = 2002;
constexpr uint16_t hcReportDialog = 2003;
constexpr uint16_t hcShowDialog = 2004;
constexpr uint16_t hcMouseDialog = 2005;
constexpr uint16_t hcColorsDialog = 2006;
constexpr uint16_t hcAboutDialog = 2007;
constexpr uint16_t hcMoreAnalysesDialog = 2008;
constexpr uint16_t hcShowResultDialog = 2009;
constexpr uint16_t hcStepDialog = 2010;
// Import's and Export's dialogs: the format, and the file.
constexpr uint16_t hcImportDialog = 2013;
constexpr uint16_t hcExportDialog = 2014;
constexpr uint16_t hcImportFileDialog = 2015;
constexpr uint16_t hcExportFileDialog = 2016;
constexpr uint16_t hcGenerateDialog = 2011;

// String-list ids of the messages and of the name indicator.
constexpr uint16_t sidOutOfMemory = 3001;
constexpr uint16_t sidReadError = 3002;
constexpr uint16_t sidWriteError = 3003;
constexpr uint16_t sidPrintError = 3004;
constexpr uint16_t sidNoHelpFile = 3006;
constexpr uint16_t sidNoGraphics = 3007;
constexpr uint16_t sidCannotShow = 3008;
constexpr uint16_t sidSaveGraph = 3101;
// The questions about a graph kept when the program last ended unasked;
// "%s" stands for the kept file's path.
constexpr uint16_t sidGraphRecovered = 3102;
constexpr uint16_t sidDeleteRecovered = 3103;
// Below "Error writing file." where a rewrite in place failed and left the
// file's old content only in a copy; "%s" stands for the copy's path.
constexpr uint16_t sidKeptCopy = 3104;
constexpr uint16_t sidGraphPrefix = 3201;
constexpr uint16_t sidUntitled = 3202;
// Why the further analyses' flow cannot run or a result has nothing to
// draw; "%s" stands for node letters.
constexpr uint16_t sidNoFlowNode = 3301;
constexpr uint16_t sidSameFlowNodes = 3302;
constexpr uint16_t sidNegativeCapacity = 3303;
constexpr uint16_t sidNoNodes = 3304;
constexpr uint16_t sidEulerNoEdges = 3305;
constexpr uint16_t sidEulerOddDegrees = 3306;
constexpr uint16_t sidEulerUnbalanced = 3307;
constexpr uint16_t sidEulerPieces = 3308;
constexpr uint16_t sidNoHamiltonian = 3309;
constexpr uint16_t sidNoResult = 3310;
// Why a step-by-step run has no steps to show; "%s" stands for node letters.
constexpr uint16_t sidNoStartNode = 3311;
constexpr uint16_t sidNegativeWeight = 3312;
constexpr uint16_t sidNeedsUndirected = 3313;
constexpr uint16_t sidDisconnected = 3314;
constexpr uint16_t sidNeedsDirected = 3315;
constexpr uint16_t sidDirectedCycle = 3316;
constexpr uint16_t sidNoFlow = 3317;
// Import and Export: a refused import ("%s" the file, line and reason), the
// nodes given letters ("%s" their lines), why a file was not read or
// written ("%s" the cause), and the question before a file is replaced.
constexpr uint16_t sidImportRefused = 3340;
constexpr uint16_t sidNodesRenamed = 3341;
constexpr uint16_t sidMoreRenamed = 3342;
constexpr uint16_t sidFileErrorCause = 3343;
constexpr uint16_t sidOverwriteFile = 3344;
// Why the Generate dialog's choices make no graph; "%s" stands for the
// reason.
constexpr uint16_t sidCannotGenerate = 3320;

// Stream type numbers of the program's own view types.
constexpr uint16_t stHintStatusLine = 1001;
constexpr uint16_t stClickTestText = 1002;
constexpr uint16_t stMouseOptionsDialog = 1003;

// History lists of the name lines: the Save-as dialog shares its list with
// the change-directory dialog's line.
constexpr uint8_t hiOpenName = 100;
constexpr uint8_t hiSaveAsName = 101;

// Keys of the resource store.
constexpr std::string_view rkMenuBar = "MenuBar";
constexpr std::string_view rkStatusLine = "StatusLine";
constexpr std::string_view rkStrings = "Strings";
constexpr std::string_view rkOpenDialog = "OpenDialog";
constexpr std::string_view rkSaveAsDialog = "SaveAsDialog";
constexpr std::string_view rkChDirDialog = "ChDirDialog";
constexpr std::string_view rkReportDialog = "ReportDialog";
constexpr std::string_view rkShowDialog = "ShowDialog";
constexpr std::string_view rkMouseDialog = "MouseDialog";
constexpr std::string_view rkColorSelectDialog = "ColorSelectDialog";
constexpr std::string_view rkAboutDialog = "AboutDialog";
constexpr std::string_view rkMoreAnalysesDialog = "MoreAnalysesDialog";
constexpr std::string_view rkShowResultDialog = "ShowResultDialog";
constexpr std::string_view rkStepDialog = "StepDialog";
constexpr std::string_view rkImportDialog = "ImportDialog";
constexpr std::string_view rkExportDialog = "ExportDialog";
constexpr std::string_view rkImportFileDialog = "ImportFileDialog";
constexpr std::string_view rkExportFileDialog = "ExportFileDialog";
constexpr std::string_view rkGenerateDialog = "GenerateDialog";
