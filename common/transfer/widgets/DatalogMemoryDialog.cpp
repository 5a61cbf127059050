/*
 * Runs one datalog memory exchange behind a fixed-size dialog with a single bar. The constructor
 * hands the base a maker for the machine, then adds a caption and a bar that read from that
 * machine on each refresh.
 */
#include "common/transfer/widgets/DatalogMemoryDialog.h"

#include <memory>
#include <utility>

#include "platform/widgets/Dialogs.h"

namespace common::transfer {

namespace {
constexpr int kInBufferSize = 2048;
}  // namespace

DatalogMemoryDialog::DatalogMemoryDialog(QSize size, DatalogMemoryConfig config, MemoryOperation operation,
                                         common::datalog::MemorySettings settings, int portNumber, QWidget* parent)
    : MachineDialog(
          kInBufferSize,
          [&config, operation, settings, portNumber](TransferHost& host) {
            // The maker runs inside the base constructor, while the `config` parameter still
            // exists; it moves `config` out, so it can serve for one call only.
            return std::make_unique<DatalogMemoryTransfer>(host, std::move(config), operation, settings, portNumber);
          },
          parent) {
  setFixedSize(size);
  SetCaption([this] { return Machine().Caption(); });
  // The size has to be fixed first, because rect() is what makes the bar fill the dialog.
  Progress = AddBar(rect(), [this] { return Machine().ProgressMaximum(); },
                    [this] { return Machine().ProgressPosition(); });
  ShowProgress();
}

void DatalogMemoryDialog::ShowEndMessage() {
  for (const DatalogMemoryTransfer::Box& box : Machine().Boxes())
    platform::MessageBox(this, box.text, box.title, platform::BoxButtons::Ok,
                         box.information ? platform::BoxIcon::Information : platform::BoxIcon::Warning);
}

}  // namespace common::transfer
