#pragma once
// A stand-in for the single-cylinder v8 ECU on its link: bytes from the PC
// in, the ECU's answer out, no I/O. It answers the live poll with a
// 32-word live frame whose values change from one frame to the next and
// the identity request with its 64-byte identity; failure modes make it
// misbehave on purpose.
//
// The link has no framing: a request is known by its first byte, its
// length and (where it has one) its last byte. Further requests plug in
// with SetRequest (page requests, read-back, commit, flash datalog), and a
// handler that expects a block of raw bytes next (the page data after the
// ECU's 'N') asks for it with ExpectBlock.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <utility>

namespace ecu8emu {

struct EcuIdentity {
  int model = 1;                       // identity model index, 1..23
  QByteArray serial = "QTE00000001";   // 11 characters
  int firmware = 88;                   // tenths: 88 is "8.8"
  int liveModel = 1;                   // model index of the live frames, 0..127
  bool setB = false;                   // the running table set the live frames report
};

struct FailureModes {
  // Answers only the first n requests (negative: always answers).
  int silentAfter = -1;
  // Every n-th answer is followed by 1..12 stray bytes (0: none).
  int garbageEvery = 0;
  // Every n-th live frame carries a wrong first word (0: none).
  int badFrameEvery = 0;
  // Every n-th live frame stops one word short (0: none).
  int shortFrameEvery = 0;
  // After the first n answers (negative: never), every answer is the
  // bootloader's acknowledgement instead, as from an ECU left in its
  // programming mode by an update cut short.
  int ackAfter = -1;
  // After the first n answers (negative: never), every answer stops
  // halfway.
  int cutAfter = -1;
};

class Ecu8Peer {
 public:
  using Handler = std::function<QByteArray(const QByteArray& request)>;

  static constexpr int kLiveWords = 32;
  static constexpr int kIdentitySize = 64;

  explicit Ecu8Peer(EcuIdentity identity = {}, FailureModes failures = {});

  // Takes bytes from the PC; returns what the ECU sends back.
  QByteArray Feed(const QByteArray& fromPc);

  // A request that starts with `first` and is `length` bytes long; when
  // `last` is 0..255 the request must also end with it. The handler's
  // result is the answer (empty: none). Replaces an earlier request with
  // the same first byte.
  void SetRequest(std::uint8_t first, int length, Handler handler, int last = -1);
  // The next `length` bytes from the PC go to `handler` as one block,
  // whatever they hold.
  void ExpectBlock(int length, Handler handler);
  // The PC stopped sending in the middle of a block: what came of it is
  // dropped and the next bytes start a request again. False when no block
  // was waited for.
  bool AbandonBlock();
  // The 28-byte requests like the identity request (0x01, command, ...,
  // 0x55, 0xAA) whose command is not the identity's: the bootloader's.
  void SetBootRequest(Handler handler) { bootRequest_ = std::move(handler); }

  // The live frame the ECU sends for its n-th live poll (64 bytes).
  QByteArray LiveFrame(int n) const;
  QByteArray IdentityPacket() const;
  // The bootloader's 64-byte reply with its code.
  static QByteArray BootReply(std::uint8_t code);

  EcuIdentity& Identity() { return identity_; }
  FailureModes& Failures() { return failures_; }

  int LivePolls() const { return livePolls_; }
  int IdentityRequests() const { return identityRequests_; }
  int LastSelector() const { return lastSelector_; }
  // Bytes that started no known request.
  int Rejected() const { return rejected_; }

  // Called after every request handled, with a short name of it.
  std::function<void(const char* what)> onRequest;
  // A handler names its request for onRequest.
  void NameRequest(const char* what) { lastName_ = what; }

  // A handler asks that the answers of this feed go out `ms` late; the
  // program around the peer takes the wish once (0: none).
  void HoldAnswer(int ms) { holdMs_ = ms; }
  int TakeHoldMs() { return std::exchange(holdMs_, 0); }

 private:
  struct Route {
    int length;
    int last;
    Handler handler;
  };
  QByteArray Answer(QByteArray reply);

  EcuIdentity identity_;
  FailureModes failures_;
  QByteArray pending_;
  std::map<std::uint8_t, Route> routes_;
  int blockLength_ = 0;
  Handler blockHandler_;
  Handler bootRequest_;
  int answers_ = 0;
  int holdMs_ = 0;
  int livePolls_ = 0, identityRequests_ = 0, lastSelector_ = -1, rejected_ = 0;
  const char* lastName_ = "request";
  std::mt19937 rng_{20261217};
};

}  // namespace ecu8emu
