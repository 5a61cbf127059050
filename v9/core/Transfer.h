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
// A page read that ended before every block had come: the page id and the
// blocks that came.
inline const char* const kIncompletePageText =
    "The ECU ended page %d after %d of its 28 blocks, Please retry again.";
// Bytes came, but not the reply asked for: how many, and what was asked.
inline const char* const kNotTheReplyText = "The ECU sent %d bytes, but not the %s asked for, Please retry again.";
inline const char* const kCommunicationErrorTitle = "QueltECM v9 < Communication error >";

}  // namespace v9
