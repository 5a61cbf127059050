/*
 * Binds one page of the frame to a PageTransfer read or write and shows its blocks on a single bar
 * filling the dialog.
 */
#include "v9/app/CUsbSpDlg.h"

#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kInBufferSize = 2048;
}  // namespace

CUsbSpDlg::CUsbSpDlg(FrameModel& frame, int pageId, int transferMode, QWidget* parent)
    : PageTransferDialog(
          kInBufferSize,
          [&frame, pageId, transferMode](TransferHost& host) {
            if (transferMode == kRead) return PageTransfer::ReadPage(host, frame, pageId);
            return PageTransfer::WritePage(host, frame, pageId);
          },
          parent),
      PageId(pageId),
      TransferMode(transferMode == kRead ? kRead : kWrite),
      PortNumber(frame.PortIndex + 1),
      PortBaud(frame.BaudRate) {
  // The base constructor has already fixed the size, so height() is the full 36 pixels here.
  Progress = AddBlockBar(0, height());
  ShowProgress();
}

}  // namespace v9
