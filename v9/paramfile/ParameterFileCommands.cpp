#include "v9/paramfile/ParameterFileCommands.h"

#include <string>

#include "common/files/DocumentCommands.h"
#include "common/files/SafeFile.h"
#include "v9/core/FrameModel.h"
#include "v9/paramfile/ParameterFile.h"

namespace v9 {
namespace {

const common::DocumentKind kParameterFile{QStringLiteral("File Parameter(*.cfg)"), QStringLiteral("cfg"),
                                          QStringLiteral("parameter file"), QStringLiteral("QueltECM9")};

}  // namespace

bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error) {
  const std::string text = FormatParameterFile(frame);
  return common::SaveFileSafely(path, text, error);
}

bool ReadParameterFile(QIODevice& device, FrameModel& frame) {
  ParameterFileReader reader(frame);
  return common::ReadDeviceLines(device, [&reader](std::string_view line) { reader.ReadLine(line); });
}

void OnFileSaveAs(QWidget* parent, FrameModel& frame) {
  common::SaveDocumentAs(parent, kParameterFile, [&frame](const QString& path, QString* error) {
    return WriteParameterFile(path, frame, error);
  });
}

void OnFileOpen(QWidget* parent, FrameModel& frame) {
  common::OpenDocument(
      parent, kParameterFile, [&frame](QIODevice& device) { return ReadParameterFile(device, frame); },
      // The page shows whatever was read, also when the file failed part-way.
      [&frame] { frame.ShowCurrentPage(); });
}

}  // namespace v9
