#pragma once
// The texts of a transfer's failure box, as both programs show them. Each
// says what came: nothing, bytes without end, bytes that were not the
// reply asked for, a reply of the wrong length, a page cut short, an echo
// that differed.
#include <QString>

namespace common::transfer {

// Every transfer's time without an answer: the no-response time-out of
// each of its waits, and the end of the wait for a quiet line.
inline constexpr int kNoResponseMs = 2000;

// Who sent what came: the ECU, or its bootloader during an update.
enum class Sender { Ecu, Bootloader };

// Nothing came.
QString NoResponseText();
// `bytes` came in the wait, but not the `asked` reply ("header",
// "record 7", ...).
QString NotTheReplyText(Sender sender, int bytes, const QString& asked);
// A wait for the `asked` reply ran out: nothing came, or the
// `otherBytes` that came were not the reply.
QString ReplyTimeoutText(Sender sender, int otherBytes, const QString& asked);
// A reply of `bytes` where `due` were due.
QString ReplyLengthText(int bytes, int due);
// The ECU ended page `page` after `blocks` of its `pageBlocks` blocks.
QString IncompletePageText(int page, int blocks, int pageBlocks);
// The ECU echoed block `block` with other words than were sent.
QString DifferingEchoText(int block);
// The line did not go quiet before a transfer's request: the ECU sent
// `bytes` in the `ms` waited.
QString BusyLineText(int bytes, int ms);
// The bootloader refused firmware record `record` with `code`.
QString RefusedRecordText(int record, int code);

}  // namespace common::transfer
