#include "v9/paramfile/ParameterFileCommands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/files/DocumentCommands.h"
#include "v9/core/FrameModel.h"
#include "v9/paramfile/ParameterFile.h"

namespace v9 {
namespace {

// What the file holds: the image and the switches.
struct FileContents {
  ParameterImage image;
  std::int32_t flags[10];
};

}  // namespace

// Open shows the current page with whatever was read, also when the file
// failed part-way.
const common::files::FrameDocument<FrameModel> kParameterFile{
    {QStringLiteral("File Parameter(*.cfg)"), QStringLiteral("cfg"), QStringLiteral("parameter file"),
     QStringLiteral("QueltECM9"), ParameterFileFormat(), QStringLiteral("QueltECM v9 < Open file >")},
    [](const FrameModel& frame) { return FormatParameterFile(frame); },
    &ReadParameterFile,
    [](FrameModel& frame) { frame.ShowCurrentPage(); }};

bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error) {
  return kParameterFile.Write(path, frame, error);
}

common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame) {
  auto contents = std::make_unique<FileContents>();
  contents->image = frame.Image();
  std::copy(std::begin(frame.ProcessEnableFlags), std::end(frame.ProcessEnableFlags), contents->flags);
  const common::files::ReadOutcome outcome =
      common::files::ReadIntoCopy(device, kParameterFile.kind.format, *contents, [](FileContents& copy) {
        return ParameterFileReader(ParameterFileFields{copy.image, copy.flags});
      });
  if (outcome.refusal) return outcome;
  frame.Image() = contents->image;
  std::copy(std::begin(contents->flags), std::end(contents->flags), frame.ProcessEnableFlags);
  return outcome;
}

void OnFileSaveAs(QWidget* parent, FrameModel& frame) { kParameterFile.SaveAs(parent, frame); }

void OnFileOpen(QWidget* parent, FrameModel& frame) { kParameterFile.Open(parent, frame); }

}  // namespace v9
