#include "mini/paramfile/ParameterFileCommands.h"

#include <string>

#include "mini/core/FrameModel.h"
#include "mini/app/PageInterface.h"
#include "mini/paramfile/ParameterFile.h"
#include "common/files/DocumentCommands.h"
#include "common/files/SafeFile.h"

namespace mini {
namespace {

const common::files::DocumentKind kParameterFile{QStringLiteral("File Parameter(*.cfg)"),
                                          QStringLiteral("cfg"),
                                          QStringLiteral("parameter file"),
                                          QStringLiteral("QueltEFI8"),
                                          ParameterFileFormat(),
                                          QStringLiteral("TORQUILL v2015 < Open file >")};
constexpr int kTrimSetupTab = 5;

}  // namespace

bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error) {
  const std::string text = FormatParameterFile(frame);
  return common::files::SaveFileSafely(path, text, error);
}

common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame) {
  return common::files::ReadIntoCopy(device, kParameterFile.format, frame.Image(),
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

void OnFileSaveAs(QWidget* parent, FrameModel& frame) {
  common::files::SaveDocumentAs(parent, kParameterFile, [&frame](const QString& path, QString* error) {
    return WriteParameterFile(path, frame, error);
  });
}

void OnFileOpen(QWidget* parent, FrameModel& frame) {
  common::files::OpenDocument(
      parent, kParameterFile, [&frame](QIODevice& device) { return ReadParameterFile(device, frame); },
      // The lines are read without a message in between, so one reload
      // after the last line shows the page as a reload after every line
      // would.
      [&frame] { ReloadCurrentPage(frame); });
}

}  // namespace mini
