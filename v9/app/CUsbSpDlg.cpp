#include "v9/app/CUsbSpDlg.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kInBufferSize = 2048;
constexpr int kLastBlock = 27;
}  // namespace

CUsbSpDlg::CUsbSpDlg(FrameModel& frame, int pageId, int transferMode, QWidget* parent)
    : PageTransferDialog(
          kInBufferSize,
          [&frame, pageId, transferMode](TransferHost& host) -> std::unique_ptr<Transfer> {
            if (transferMode == kRead) return PageTransfer::ReadPage(host, frame, pageId);
            return PageTransfer::WritePage(host, frame, pageId);
          },
          parent),
      PageId(pageId),
      TransferMode(transferMode == kRead ? kRead : kWrite),
      PortNumber(frame.PortIndex + 1),
      PortBaud(frame.BaudRate) {
  CreateProgress(kLastBlock);
}

CUsbSpDlg::CUsbSpDlg(FrameModel& frame, const MemoryRequest& request, QWidget* parent)
    : PageTransferDialog(
          kInBufferSize,
          [&frame, request](TransferHost& host) -> std::unique_ptr<Transfer> {
            const int port = frame.PortIndex + 1;
            if (request.transferMode == kEraseConfig)
              return DatalogMemoryTransfer::EraseConfig(host, frame, port, frame.BaudRate,
                                                        request.recordMaxIndex,
                                                        request.sampleTimeIndex);
            return DatalogMemoryTransfer::Read(host, frame, port, frame.BaudRate);
          },
          parent),
      TransferMode(request.transferMode == kEraseConfig ? kEraseConfig : kReadLog),
      PortNumber(frame.PortIndex + 1),
      PortBaud(frame.BaudRate),
      MemoryMode(1) {
  CreateProgress(Memory().ProgressMaximum());
}

void CUsbSpDlg::CreateProgress(int maximum) {
  setFixedSize(308, 36);
  Progress = new QProgressBar(this);
  Progress->setGeometry(0, 0, 308, 36);
  Progress->setRange(0, maximum);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  ShowProgress();
}

DatalogMemoryResult CUsbSpDlg::MemoryResult() const {
  if (!MemoryMode) return {};
  return static_cast<const DatalogMemoryTransfer&>(Engine()).Result();
}

void CUsbSpDlg::ShowProgress() {
  if (MemoryMode) {
    const DatalogMemoryTransfer& memory = Memory();
    setWindowTitle(memory.Caption());
    if (!Progress) return;
    if (Progress->maximum() != memory.ProgressMaximum()) Progress->setRange(0, memory.ProgressMaximum());
    Progress->setValue(std::clamp(memory.ProgressPosition(), 0, Progress->maximum()));
    return;
  }
  setWindowTitle(Machine().Caption());
  // The end block (28) lies beyond the range and shows the bar full.
  if (Progress) Progress->setValue(std::clamp(Machine().BlockPosition(), 0, kLastBlock));
}

void CUsbSpDlg::ShowEndBoxes() {
  if (!MemoryMode) {
    PageTransferDialog::ShowEndBoxes();
    return;
  }
  for (const DatalogMemoryTransfer::Box& box : Memory().Boxes())
    platform::MessageBox(this, box.text, box.title, platform::BoxButtons::Ok,
                         box.information ? platform::BoxIcon::Information
                                         : platform::BoxIcon::Warning);
}

}  // namespace v9
