#pragma once
// The time bytes take between the PC and the ECU, as every wait of a link
// or a transfer counts it. A byte is 10 bits on the line (start bit, 8 data
// bits, stop bit): 0.52 ms at 19200 baud, 1.04 ms at 9600. The ECU's USB
// link is a USB serial adapter, which holds what it has received until 62
// bytes wait or its latency timer runs out (16 ms by default; cables set to
// 32 ms are common) before the PC sees any of it.
namespace common::link::wire {

inline constexpr int kBitsPerByte = 10;
// The longest an adapter holds received bytes back from the PC.
inline constexpr int kAdapterHoldMs = 32;
// The longest the ECU takes from the last byte of a request to the first
// byte of its answer.
inline constexpr int kTurnaroundMs = 2;
// What the PC's own scheduling and the USB frames may add to any moment
// bytes reach the program.
inline constexpr int kSlackMs = 10;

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
// are the moment the request has left the PC.
int FirstReplyByteMs(const Exchange& exchange, int baud);
int WholeReplyMs(const Exchange& exchange, int baud);

// The silence after a received byte within which the next byte of the
// same answer reaches the PC: a byte or two on the line, the adapter's
// hold and the slack. A line that stays quiet longer has ended the answer.
int ByteGapMs(int baud);

}  // namespace common::link::wire
