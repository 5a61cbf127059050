#include "v9/paramfile/ParameterFileCommands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/files/DocumentCommands.h"
#include "common/files/SafeFile.h"
#include "v9/core/FrameModel.h"
#include "v9/paramfile/ParameterFile.h"

namespace v9 {
namespace {

const common::files::DocumentKind kParameterFile{QStringLiteral("File Parameter(*.cfg)"),
                                          QStringLiteral("cfg"),
                                          QStringLiteral("parameter file"),
                                          QStringLiteral("QueltECM9"),
                                          ParameterFileFormat(),
                                          QStringLiteral("QueltECM v9 < Open file >")};

// What the file holds: the image and the switches.
struct FileContents {
  ParameterImage image;
  std::int32_t flags[10];
};

}  // namespace

bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error) {
  const std::string text = FormatParameterFile(frame);
  return common::files::SaveFileSafely(path, text, error);
}

common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame) {
  auto contents = std::make_unique<FileContents>();
  contents->image = frame.Image();
  std::copy(std::begin(frame.ProcessEnableFlags), std::end(frame.ProcessEnableFlags), contents->flags);
  const common::files::ReadOutcome outcome =
      common::files::ReadIntoCopy(device, kParameterFile.format, *contents, [](FileContents& copy) {
        return ParameterFileReader(ParameterFileFields{copy.image, copy.flags});
      });
  if (outcome.refusal) return outcome;
  frame.Image() = contents->image;
  std::copy(std::begin(contents->flags), std::end(contents->flags), frame.ProcessEnableFlags);
  return outcome;
}

void OnFileSaveAs(QWidget* parent, FrameModel& frame) {
  common::files::SaveDocumentAs(parent, kParameterFile, [&frame](const QString& path, QString* error) {
    return WriteParameterFile(path, frame, error);
  });
}

void OnFileOpen(QWidget* parent, FrameModel& frame) {
  common::files::OpenDocument(
      parent, kParameterFile, [&frame](QIODevice& device) { return ReadParameterFile(device, frame); },
      // The page shows whatever was read, also when the file failed part-way.
      [&frame] { frame.ShowCurrentPage(); });
}

}  // namespace v9
