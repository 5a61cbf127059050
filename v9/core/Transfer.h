#pragma once
// The texts of the program's transfer dialogs; the machines themselves are
// the shared transfer machines.
#include "common/transfer/FailureTexts.h"
#include "common/transfer/Transfer.h"
#include "v9/core/LinkEngine.h"

namespace v9 {

// The transfer machine, its host and its outcome are the shared ones.
using common::transfer::Transfer;
using common::transfer::TransferHost;
using common::transfer::TransferOutcome;

// The handover every transfer takes the line with from the live link, at
// `baudRate`: the link's last frame exchange may still be on it.
inline common::transfer::Handover LinkHandover(int baudRate) { return {baudRate, LinkEngine::kFrameExchange}; }

// Message texts of the transfers besides the shared ones
// (common/transfer/FailureTexts.h), shown in a box titled
// kCommunicationErrorTitle with the exclamation icon.
inline const char* const kWriteErrorText = "Flash memory write error, Please retry again.";
inline const char* const kCommunicationErrorTitle = "QueltECM v9 < Communication error >";

}  // namespace v9
