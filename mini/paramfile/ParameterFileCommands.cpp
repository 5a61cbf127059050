#include "mini/paramfile/ParameterFileCommands.h"

#include <QByteArray>
#include <QFile>
#include <string>

#include "mini/core/FrameModel.h"
#include "mini/core/PageInterface.h"
#include "mini/paramfile/ParameterFile.h"
#include "common/files/SafeFile.h"
#include "platform/Dialogs.h"

namespace mini {
namespace {

const QString kFilter = QStringLiteral("File Parameter(*.cfg)");
const QString kSuffix = QStringLiteral("cfg");
const QString kTitle = QStringLiteral("QueltEFI8");
constexpr int kTrimSetupTab = 5;

void TellFailure(QWidget* parent, const QString& text) {
  platform::MessageBox(parent, text, kTitle, platform::BoxButtons::Ok, platform::BoxIcon::Error);
}

}  // namespace

bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error) {
  const std::string text = FormatParameterFile(frame);
  return common::SaveFileSafely(path, text, error);
}

bool ReadParameterFile(QIODevice& device, FrameModel& frame) {
  ParameterFileReader reader(frame);
  QByteArray pending;
  char chunk[64 * 1024];
  for (;;) {
    const qint64 got = device.read(chunk, sizeof chunk);
    if (got < 0) return false;
    if (got == 0) break;
    pending.append(chunk, got);
    // Hand every complete line on; keep the unfinished rest.
    qsizetype start = 0;
    for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1) {
      qsizetype length = end - start;
      if (length > 0 && pending[end - 1] == '\r') --length;
      reader.ReadLine(std::string_view(pending.constData() + start, static_cast<size_t>(length)));
    }
    pending.remove(0, start);
  }
  // The last line's end may be missing.
  if (!pending.isEmpty())
    reader.ReadLine(std::string_view(pending.constData(), static_cast<size_t>(pending.size())));
  return true;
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
  const QString path =
      platform::GetSaveFileName(parent, QStringLiteral("Save As"), kFilter, kSuffix);
  if (path.isEmpty()) return;
  if (QFile::exists(path)) {
    const int answer = platform::MessageBox(
        parent, QStringLiteral("File is already exists, Do you want replace it?"), kTitle,
        platform::BoxButtons::YesNo, platform::BoxIcon::Question);
    if (answer != platform::IDYES) return;
  }
  QString error;
  if (!WriteParameterFile(path, frame, &error))
    TellFailure(parent, QStringLiteral("The parameter file could not be saved:\n%1\n%2\n"
                                       "An existing file of that name was left unchanged.")
                            .arg(path, error));
}

void OnFileOpen(QWidget* parent, FrameModel& frame) {
  const QString path = platform::GetOpenFileName(parent, QStringLiteral("Open"), kFilter, kSuffix);
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const bool complete = ReadParameterFile(file, frame);
  const QString error = file.errorString();
  file.close();
  // The lines are read without a message in between, so one reload after
  // the last line shows the page as a reload after every line would.
  ReloadCurrentPage(frame);
  if (!complete)
    TellFailure(parent, QStringLiteral("The parameter file could not be read to its end:\n%1\n%2\n"
                                       "The values read before the error have been loaded.")
                            .arg(path, error));
}

}  // namespace mini
