#pragma once
// The texts of the program's transfer dialogs; the machines themselves are
// the shared transfer machines.
#include "common/transfer/Transfer.h"

namespace v9 {

// The transfer machine, its host and its outcome are the shared ones.
using common::transfer::Transfer;
using common::transfer::TransferHost;
using common::transfer::TransferOutcome;

// Message texts of the transfers (shown in a box titled
// kCommunicationErrorTitle with the exclamation icon).
inline const char* const kNoResponseText = "No response from hardware, Please retry again.";
inline const char* const kWriteErrorText = "Flash memory write error, Please retry again.";
inline const char* const kCommunicationErrorTitle = "QueltECM v9 < Communication error >";

}  // namespace v9
