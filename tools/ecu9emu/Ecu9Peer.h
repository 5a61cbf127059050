#pragma once
// A stand-in for the v9 ECU on the link: bytes from the PC in, the ECU's
// answer out, no I/O. It answers the link request with its identity and
// every live request with a live frame whose values change from one frame
// to the next; failure modes make it misbehave on purpose.
//
// Further requests plug in without touching the byte hunt: a frame
// handler per command (page writes and reads are LinkFrames) and a raw
// request by its first two bytes and its length (the output test, the
// datalogger memory requests). The page writes and reads are answered by
// an EcuPageStore, the ECU's 18 parameter pages.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "tools/ecu9emu/EcuFrame.h"
#include "tools/ecu9emu/EcuPageStore.h"

namespace ecu9emu {

struct EcuIdentity {
  int model = 1;
  bool bootloader = false;
  QByteArray serial = "V9E00000001";  // 11 characters
  std::array<std::uint8_t, 3> firmware{1, 0, 0};
  std::array<std::uint8_t, 3> hardware{1, 0, 0};
};

struct FailureModes {
  // Answers only the first n requests (negative: always answers).
  int silentAfter = -1;
  // Bytes other than 0x02 before every answer.
  bool garbageBetweenFrames = false;
  // Every n-th answer carries a wrong checksum (0: none).
  int badChecksumEvery = 0;
  // After the first n answers (negative: never), every answer is the
  // bootloader's acknowledgement frame instead, as from an ECU left in its
  // programming mode by an update cut short.
  int ackAfter = -1;
  // After the first n answers (negative: never), every answer stops
  // halfway.
  int cutAfter = -1;
};

class Ecu9Peer {
 public:
  using FrameHandler = std::function<QByteArray(const FrameBytes& request)>;
  using RawHandler = std::function<QByteArray(const QByteArray& request)>;
  // Bytes that are no requests (a bootloader's records): while the handler
  // returns true it takes the bytes first, `used` of them (0: it waits for
  // more), and `reply` is its answer.
  using StreamHandler =
      std::function<bool(const QByteArray& pending, qsizetype& used, QByteArray& reply)>;

  explicit Ecu9Peer(EcuIdentity identity = {}, FailureModes failures = {});

  // Takes bytes from the PC; returns what the ECU sends back.
  QByteArray Feed(const QByteArray& fromPc);

  // The answer to PC frames with this command and trailer (checksum checked
  // before). Replaces an earlier handler of the command.
  void SetFrameHandler(std::uint8_t command, std::uint8_t trailer, FrameHandler handler);
  // A request that is not a frame: it starts with `first`, `second` and is
  // `length` bytes long.
  void SetRawRequest(std::uint8_t first, std::uint8_t second, int length, RawHandler handler);
  // A request that is not a frame and whose second byte varies: `length`
  // bytes for which `matches` holds (asked only once that many are in).
  void SetRawRequestWhere(int length, std::function<bool(const QByteArray& request)> matches,
                          RawHandler handler);

  void SetStreamHandler(StreamHandler handler) { stream_ = std::move(handler); }

  // The live frame the ECU sends for its n-th live request.
  FrameBytes LiveFrame(int n) const;
  FrameBytes LinkReply() const;

  // The ECU's parameter pages, with their own failure modes.
  EcuPageStore& Pages() { return pages_; }

  EcuIdentity& Identity() { return identity_; }
  FailureModes& Failures() { return failures_; }

  int LinkRequests() const { return linkRequests_; }
  int LiveRequests() const { return liveRequests_; }
  int OutputTests() const { return outputTests_; }
  std::uint8_t LastOutputTest() const { return lastOutputTest_; }
  // Frames that failed their checksum or had an unknown command or trailer.
  int Rejected() const { return rejected_; }

  // Called after every request handled, with a short name of it.
  std::function<void(const char* what)> onRequest;

 private:
  struct FrameRoute {
    std::uint8_t trailer;
    FrameHandler handler;
  };
  struct RawRoute {
    int length;
    RawHandler handler;
  };
  struct RawPattern {
    std::function<bool(const QByteArray&)> matches;
    RawRoute route;
  };
  QByteArray Answer(QByteArray reply);
  // The raw request at the start of `pending`, or null for a frame.
  const RawRoute* FindRawRoute(const QByteArray& pending) const;

  EcuIdentity identity_;
  FailureModes failures_;
  EcuPageStore pages_;
  QByteArray pending_;
  std::map<std::uint8_t, FrameRoute> frames_;
  std::map<std::uint16_t, RawRoute> raws_;
  StreamHandler stream_;
  std::vector<RawPattern> rawPatterns_;
  int answers_ = 0;
  int linkRequests_ = 0, liveRequests_ = 0, outputTests_ = 0, rejected_ = 0;
  std::uint8_t lastOutputTest_ = 0;
  std::mt19937 rng_{20240917};
};

// The pages as text: 18 lines of 812 decimal words, blank-separated.
QByteArray PagesToText(const EcuPageStore& pages);
// Reads that text into `pages`; false (nothing changed) when it is not 18
// lines of 812 words of 0..65535.
bool PagesFromText(const QByteArray& text, EcuPageStore& pages);

}  // namespace ecu9emu
