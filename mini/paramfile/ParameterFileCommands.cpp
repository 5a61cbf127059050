#include "mini/paramfile/ParameterFileCommands.h"

#include <string>

#include "mini/core/FrameModel.h"
#include "mini/app/PageInterface.h"
#include "mini/paramfile/ParameterFile.h"
#include "common/files/DocumentCommands.h"

namespace mini {
namespace {

constexpr int kTrimSetupTab = 5;

}  // namespace

// Open reloads the page on show once, after the last line.
const common::files::FrameDocument<FrameModel> kParameterFile{
    {QStringLiteral("File Parameter(*.cfg)"), QStringLiteral("cfg"), QStringLiteral("parameter file"),
     QStringLiteral("QueltEFI8"), ParameterFileFormat(), QStringLiteral("TORQUILL v2015 < Open file >")},
    [](const FrameModel& frame) { return FormatParameterFile(frame); },
    &ReadParameterFile,
    &ReloadCurrentPage};

bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error) {
  return kParameterFile.Write(path, frame, error);
}

common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame) {
  return common::files::ReadIntoCopy(device, kParameterFile.kind.format, frame.Image(),
                                     [](ParameterImage& copy) { return ParameterFileReader(copy); });
}

void ReloadCurrentPage(FrameModel& frame) {
  const int tab = frame.CurrentTab();
  PageView* view = frame.PageViewOf(tab);
  if (!view) return;
  view->LoadTables();
  frame.RepaintPage(tab);
  if (tab == kTrimSetupTab) view->ShowTpsCalibration();
}

void OnFileSaveAs(QWidget* parent, FrameModel& frame) { kParameterFile.SaveAs(parent, frame); }

void OnFileOpen(QWidget* parent, FrameModel& frame) { kParameterFile.Open(parent, frame); }

}  // namespace mini
