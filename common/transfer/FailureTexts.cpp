/*
 * Builds each failure message from the numbers and the sender its caller passes, keeping no state.
 * ReplyTimeoutText alone chooses between two messages, by whether any bytes came, and hands over
 * to the other builders.
 */
#include "common/transfer/FailureTexts.h"

#include "platform/NumberText.h"

namespace common::transfer {

QString NoResponseText() { return QStringLiteral("No response from hardware, Please retry again."); }

QString NotTheReplyText(Sender sender, int bytes, const QString& asked) {
  // The Latin-1 copy behind the second %s is a temporary that lives until the full expression
  // ends, so its pointer stays valid for the whole call.
  return platform::QFormat("The %s sent %d bytes, but not the %s asked for, Please retry again.",
                           sender == Sender::Ecu ? "ECU" : "bootloader", bytes, asked.toLatin1().constData());
}

QString ReplyTimeoutText(Sender sender, int otherBytes, const QString& asked) {
  return otherBytes == 0 ? NoResponseText() : NotTheReplyText(sender, otherBytes, asked);
}

QString ReplyLengthText(int bytes, int due) {
  return platform::QFormat("The ECU sent a reply of %d bytes where %d were due, Please retry again.", bytes, due);
}

QString IncompletePageText(int page, int blocks, int pageBlocks) {
  return platform::QFormat("The ECU ended page %d after %d of its %d blocks, Please retry again.", page, blocks,
                           pageBlocks);
}

QString DifferingEchoText(int block) {
  return platform::QFormat("The ECU's echo of block %d differed from what was sent, Please retry again.", block);
}

QString RefusedRecordText(int record, int code) {
  return platform::QFormat("The bootloader refused firmware record %d with code %d, Please retry again.", record,
                           code);
}

// Whole seconds come from integer division: 2000 ms reads as 2 s, 2900 also as 2, and anything
// below 1000 as 0.
QString BusyLineText(int bytes, int ms) {
  return platform::QFormat("The line did not go quiet: the ECU sent %d bytes in %d s, Please retry again.", bytes,
                           ms / 1000);
}

}  // namespace common::transfer
