#include "v9/app/CUsbSpDlg.h"

#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kInBufferSize = 2048;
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
  Progress = AddBlockBar(0, height());
  ShowProgress();
}

CUsbSpDlg::CUsbSpDlg(FrameModel& frame, const MemoryRequest& request, QWidget* parent)
    : PageTransferDialog(
          kInBufferSize,
          [&frame, request](TransferHost& host) -> std::unique_ptr<Transfer> {
            const int port = frame.PortIndex + 1;
            if (request.operation == kEraseConfig)
              return DatalogMemoryErase(host, frame, port, frame.BaudRate, request.recordMaxIndex,
                                        request.sampleTimeIndex);
            return DatalogMemoryRead(host, frame, port, frame.BaudRate);
          },
          parent),
      TransferMode(static_cast<int>(request.operation)),
      PortNumber(frame.PortIndex + 1),
      PortBaud(frame.BaudRate),
      MemoryMode(1) {
  SetCaption([this] { return Memory().Caption(); });
  Progress = AddBar(rect(), [this] { return Memory().ProgressMaximum(); },
                    [this] { return Memory().ProgressPosition(); });
  ShowProgress();
}

DatalogMemoryResult CUsbSpDlg::MemoryResult() const {
  if (!MemoryMode) return {};
  return static_cast<const DatalogMemoryTransfer&>(Engine()).Result();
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
