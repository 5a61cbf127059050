#pragma once
// "Send data..." / "Read data...": one ECU page written to or read from
// the ECU, with a progress bar of its 28 blocks. A read changes the frame's
// image only when every block of the page arrived.
#include "v9/app/PageTransferDialog.h"

namespace v9 {

class FrameModel;

class CUsbSpDlg : public PageTransferDialog {
  Q_OBJECT
 public:
  static constexpr int kWrite = 0;
  static constexpr int kRead = 2;

  // Page `pageId` (0..17) of `frame`, written (kWrite) or read (kRead) on
  // the frame's port (PortIndex + 1) at its BaudRate.
  CUsbSpDlg(FrameModel& frame, int pageId, int transferMode, QWidget* parent = nullptr);

  int PageId = 0;
  int TransferMode;  // kWrite or kRead
  int PortNumber;
  int PortBaud;
  QProgressBar* Progress = nullptr;
};

}  // namespace v9
