#include "v9/paramfile/ParameterFileCommands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/files/widgets/DocumentCommands.h"
#include "v9/core/DatalogFile.h"
#include "v9/core/FirmwareFile.h"
#include "v9/core/FrameModel.h"
#include "v9/core/ParameterFile.h"
#include "v9/core/ValueRanges.h"

namespace v9 {
namespace {

// What the file holds: the image and the switches, first as the frame
// holds them.
struct FileContents {
  explicit FileContents(const FrameModel& frame) : image(frame.Image()) {
    std::copy(std::begin(frame.ProcessEnableFlags), std::end(frame.ProcessEnableFlags), flags);
  }
  ParameterImage image;
  std::int32_t flags[10];
};

}  // namespace

// Open shows the current page with whatever was read, also when the file
// failed part-way.
const common::files::FrameDocument<FrameModel> kParameterFile{
    {QStringLiteral("File Parameter(*.cfg)"), QStringLiteral("cfg"), QStringLiteral("parameter file"),
     QStringLiteral("QueltECM v9 < Save file >"), ParameterFileFormat(), QStringLiteral("QueltECM v9 < Open file >"),
     QStringLiteral("every table and setting"),
     {{[](const QString& path) { return kDatalogFile.IsFile(path); },
       QStringLiteral("a datalog file; open it in the datalogger")},
      {&IsFirmwareFile, QStringLiteral("a firmware file; open it in Upgrade Firmware...")}}},
    [](const FrameModel& frame) { return FormatParameterFile(frame); },
    &ReadParameterFile,
    [](FrameModel& frame) { frame.ShowCurrentPage(); }};

bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error) {
  return kParameterFile.Write(path, frame, error);
}

common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame) {
  // The image is copied once, into the copy the file is read into, and
  // put back once when the file is taken, every value held to what its
  // editor keeps.
  return common::files::ReadIntoCopyThenPut(
      device, kParameterFile.kind.format, std::make_shared<FileContents>(frame),
      [](FileContents& copy) { return ParameterFileReader(ParameterFileFields{copy.image, copy.flags}); },
      [&frame](FileContents& copy) {
        frame.Image() = copy.image;
        std::copy(std::begin(copy.flags), std::end(copy.flags), frame.ProcessEnableFlags);
      },
      [](FileContents& copy, common::files::HeldValues& held) { HoldParameterRanges(copy.image, copy.flags, held); });
}

void OnFileSaveAs(QWidget* parent, FrameModel& frame) { kParameterFile.SaveAs(parent, frame); }

void OnFileOpen(QWidget* parent, FrameModel& frame) { kParameterFile.Open(parent, frame); }

}  // namespace v9
