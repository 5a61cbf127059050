#pragma once
// "Send data..." / "Read data...": one ECU page written to or read from
// the ECU, with a progress bar of its 28 blocks. A read changes the frame's
// image only when every block of the page arrived.
//
// In memory mode the same dialog erases and configures the ECU's own
// datalog memory or reads the records it logged into the PC datalog, with
// its progress and its boxes.
#include "v9/core/DatalogMemoryTransfer.h"
#include "v9/app/PageTransferDialog.h"

namespace v9 {

class FrameModel;

class CUsbSpDlg : public PageTransferDialog {
  Q_OBJECT
 public:
  static constexpr int kWrite = 0;
  static constexpr int kRead = 2;
  // Memory operations.
  static constexpr MemoryOperation kEraseConfig = MemoryOperation::EraseConfig;
  static constexpr MemoryOperation kReadLog = MemoryOperation::Read;

  // Page `pageId` (0..17) of `frame`, written (kWrite) or read (kRead) on
  // the frame's port (PortIndex + 1) at its BaudRate.
  CUsbSpDlg(FrameModel& frame, int pageId, int transferMode, QWidget* parent = nullptr);

  // Memory mode on the frame's port: kEraseConfig sends the record-maximum
  // and sample-time indexes; kReadLog fills the frame's datalog.
  struct MemoryRequest {
    MemoryOperation operation = kReadLog;
    int recordMaxIndex = 0;
    int sampleTimeIndex = 0;
  };
  CUsbSpDlg(FrameModel& frame, const MemoryRequest& request, QWidget* parent = nullptr);

  // The memory exchange (memory mode only).
  DatalogMemoryTransfer& Memory() { return static_cast<DatalogMemoryTransfer&>(Engine()); }
  // After the run: the records read and the ECU's settings (memory mode).
  DatalogMemoryResult MemoryResult() const;

  int PageId = 0;
  int TransferMode;  // kWrite or kRead; in memory mode the operation's number
  int PortNumber;
  int PortBaud;
  int MemoryMode = 0;
  QProgressBar* Progress = nullptr;

 protected:
  void ShowEndBoxes() override;
};

}  // namespace v9
