#pragma once
// The dialog of the datalog memory exchange (DatalogMemoryTransfer.h):
// erasing and configuring the ECU's own datalog memory, or reading the
// records it logged. Its caption and its one bar, the dialog's whole face,
// follow the machine; once the machine has ended its boxes are shown in
// their order. Each program gives its configuration and the dialog's size.
#include <QSize>

#include "common/transfer/DatalogMemoryTransfer.h"
#include "common/transfer/widgets/TransferDialog.h"

namespace common::transfer {

class DatalogMemoryDialog : public MachineDialog<DatalogMemoryTransfer> {
  Q_OBJECT
 public:
  // `operation` with `config` on port `portNumber`; an erase sends
  // `settings`.
  DatalogMemoryDialog(QSize size, DatalogMemoryConfig config, MemoryOperation operation,
                      common::datalog::MemorySettings settings, int portNumber, QWidget* parent = nullptr);

  // After the run: the records read and the ECU's settings.
  common::datalog::MemoryRead Result() const { return Machine().Result(); }

  QProgressBar* Progress = nullptr;

 protected:
  void ShowEndMessage() override;
};

}  // namespace common::transfer
