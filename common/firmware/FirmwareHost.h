#pragma once
// The dialog's side of a firmware update: its serial port and its window
// timers, the same operations a transfer dialog offers its transfer.
#include "common/transfer/Transfer.h"

namespace firmware {

using FirmwareHost = common::TransferHost;

}  // namespace firmware
