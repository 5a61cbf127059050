/*
 * Ties the parameter image to its file through one document description, which holds the dialog
 * texts, the format, the writer, the reader and the reload. Save As, Open and the plain write all
 * go through that description, while the reader takes its format from it and works on a copy of
 * the image.
 */
#include "mini/paramfile/ParameterFileCommands.h"

#include <string>

#include "mini/core/DatalogFile.h"
#include "mini/core/FirmwareFile.h"
#include "mini/core/FrameModel.h"
#include "mini/app/PageInterface.h"
#include "mini/core/ParameterFile.h"
#include "mini/core/ValueRanges.h"
#include "common/files/widgets/DocumentCommands.h"

namespace mini {

// Open reloads the page on show once, after the last line.
const common::files::FrameDocument<FrameModel> kParameterFile{
    {QStringLiteral("File Parameter(*.cfg)"), QStringLiteral("cfg"), QStringLiteral("parameter file"),
     QStringLiteral("TORQUILL v2015 < Save file >"), ParameterFileFormat(),
     QStringLiteral("TORQUILL v2015 < Open file >"),
     QStringLiteral("every table and setting"),
     {{[](const QString& path) { return kDatalogFile.IsFile(path); },
       QStringLiteral("a datalog file; open it in the datalogger")},
      {&IsFirmwareFile, QStringLiteral("a firmware file; open it in Update Firmware....")}}},
    [](const FrameModel& frame) { return FormatParameterFile(frame); },
    &ReadParameterFile,
    &ReloadCurrentPage};

bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error) {
  return kParameterFile.Write(path, frame, error);
}

// The first callback builds the line reader over the copy, and the second holds the copy's values
// to their ranges and collects what it had to change in `held`.
common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame) {
  // Every value of the copy is held to what its editor keeps before the
  // copy takes the image's place.
  return common::files::ReadIntoCopy(
      device, kParameterFile.kind.format, frame.Image(), [](ParameterImage& copy) { return ParameterFileReader(copy); },
      [](ParameterImage& copy, common::files::HeldValues& held) { HoldParameterRanges(copy, held); });
}

void ReloadCurrentPage(FrameModel& frame) {
  const int tab = frame.CurrentTab();
  PageView* view = frame.PageViewOf(tab);
  // A tab without a page view has nothing to reload.
  if (!view) return;
  // The tables are loaded before the repaint, so the paint shows the new values.
  view->ReloadTables();
  frame.RepaintPage(tab);
  if (const TabInfo* shown = TabInfoOf(tab); shown && shown->tpsCalibration) view->ShowTpsCalibration();
}

void OnFileSaveAs(QWidget* parent, FrameModel& frame) { kParameterFile.SaveAs(parent, frame); }

void OnFileOpen(QWidget* parent, FrameModel& frame) { kParameterFile.Open(parent, frame); }

}  // namespace mini
