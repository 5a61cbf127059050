#pragma once
// The time bytes take between the PC and the ECU, as every wait of a link
// or a transfer counts it. A byte is 10 bits on the line (start bit, 8 data
// bits, stop bit): 0.52 ms at 19200 baud, 1.04 ms at 9600. The ECU's USB
// link is a USB serial adapter, which holds what it has received until 62
// bytes wait or its latency timer runs out (16 ms by default, anything from
// 1 to 255 ms where a tool has set it) before the PC sees any of it.
//
// The hold of a line is known from its port, and every wait is given it:
// the latency timer the system reported for its adapter as it opened (1 ms
// where the adapter took the low latency the port asks for), or the longer
// hold heard on that port since its adapter was plugged in: an answer
// whose bytes came in two parts shows the hold as the gap between them
// (HoldAfterGap). The port keeps what was heard there (common/link/PortScan.h,
// PortHoldMs and KeepHeardHold). Every wait below counts the hold it is
// given, with the slack on top, so that a hold of 1 ms still allows for
// the PC's own scheduling.
namespace common::link::wire {

inline constexpr int kBitsPerByte = 10;
// The longest the ECU takes from the last byte of a request to the first
// byte of its answer.
inline constexpr int kTurnaroundMs = 2;
// What the PC's own scheduling and the USB frames may add to any moment
// bytes reach the program.
inline constexpr int kSlackMs = 10;
// The hold of a port about which the system reports nothing (cables set
// to 32 ms are common), and the most: the longest latency timer an
// adapter offers, with the slack that may come with a gap heard.
inline constexpr int kLeastHoldMs = 32;
inline constexpr int kMostHoldMs = 255 + kSlackMs;
// An adapter hands over what it holds at the latest once this many bytes
// wait, whatever its latency timer.
inline constexpr int kAdapterBurst = 62;

// The hold of a port whose adapter's latency timer is reported as
// `reportedMs` (0 or less: none) and on which a hold of `heardMs` was heard
// (0: none): the reported latency (kLeastHoldMs where none is reported),
// or the longer hold heard, kMostHoldMs at most.
int HoldMs(int reportedMs, int heardMs);
// Two parts of one answer reached the PC `gapMs` apart on a line whose
// hold is known as `holdMs`: the adapter holds bytes at least as long as
// the gap. The hold known then: the longer, kMostHoldMs at most.
int HoldAfterGap(int holdMs, int gapMs);

// The milliseconds `bytes` take on the line at `baud`, rounded up. A baud
// rate that is not positive counts as 9600, the slowest a link offers.
int BytesMs(int bytes, int baud);

// A request and the answer it asks for (none: replyBytes 0).
struct Exchange {
  int requestBytes = 0;
  int replyBytes = 0;
};

// From the moment a request is written: the latest the PC sees the first
// byte of its answer, and the latest it has the whole answer (the ECU's
// turn, the adapter's hold and the slack included). Without an answer both
// are the moment the request has left the PC. The first byte is waited
// for as long as the hold known, and at least until any adapter has handed
// it over (with its first burst of a long answer, else once the longest
// hold has run out): an answer held longer than known yet is still heard
// whole, and shows the hold.
// `holdMs`: the adapter's hold as known now (HoldMs).
int FirstReplyByteMs(const Exchange& exchange, int baud, int holdMs);
int WholeReplyMs(const Exchange& exchange, int baud, int holdMs);

// The silence after a received byte within which the next byte of the
// same answer reaches the PC: a byte or two on the line, the adapter's
// hold and the slack. A line that stays quiet longer has ended the answer.
int ByteGapMs(int baud, int holdMs);
// The same for an answer that has come shorter than asked for, whatever
// the adapter: with the longest hold, so that the rest of it, which an
// adapter with a longer hold than known yet hands over late, is still
// heard as part of it.
int RestOfAnswerGapMs(int baud);

}  // namespace common::link::wire
