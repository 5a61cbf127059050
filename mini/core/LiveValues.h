#pragma once
// The values of the last live frame, the link's settings and state, and
// the PC datalog.
#include <QString>
#include <cstdint>
#include <vector>

#include "common/datalog/ChannelSamples.h"
#include "common/link/LinkFlag.h"

namespace mini {

struct LiveValues {
  float LiveRpm = 0, LiveTableValue = 0, LiveMap = 0, LiveTpsVolt = 0, LiveTps = 0;
  float LiveIgnition = 0, LiveIgnitionPw = 0, LiveInjDegree = 0, LiveInjection = 0, LiveVe = 0;
  float LiveEct = 0, LiveIat = 0;
  float LiveEnrichment[5] = {};
  float LiveBattery = 0, LiveAfVolt = 0, LiveAfr = 0, LiveSpeed = 0;
  float LiveHumidity = 0;
  float LiveHumidityCorr[2] = {};
  float LiveBarometer = 0;
  float LiveBaroCorr[2] = {};
  float LiveIdleTable = 0;
  float LiveAfrWideband = 0, LiveAfrInternal = 0;

  // Every live value to 0.
  void ResetLiveValues() { *this = LiveValues{}; }
};

class LinkEngine;

struct LinkState {
  static constexpr int kFrameWords = 32;

  int PortIndex = 0;  // port number - 1
  int PortFixed = 0;
  int BaudRate = 0;
  int MonitorInterval = 0;  // live poll period in 10 ms units
  int PollCountdown = 0;
  // Written only by LinkEngine.
  common::link::LinkFlag<int, LinkEngine> EcuConnected;
  int EcuConnectedShown = 0;
  int LiveValid = 0;
  int RxPhase = 0;  // 0: the next byte is a low byte
  std::uint8_t RxByte = 0;
  int RxWordCount = 0;
  std::uint8_t RxLowByte = 0;  // the low byte of the word being received
  // Words 0..31 are the frame; index 32 takes the words after a complete
  // frame.
  int LiveFrameWords[50] = {};
  int LiveViewSelector = 0;
};

// The PC datalog: 15 channels of 80,000 samples.
struct DatalogStore {
  static constexpr int kChannels = 15;
  static constexpr int kSamples = 80000;
  static constexpr int kMaxRecords = 79000;

  // Channel k, sample i at Samples.data()[k * kSamples + i].
  common::datalog::ChannelSamples<kChannels, kSamples> Samples;
  // Records 0 .. count - 1; a fresh log holds two empty records.
  float RecordCount = 2;
  float TimeStep = 0.05f;    // seconds per record
  int Cursor = 0;            // the record under the graph's cursor
  float RecordsFitting = 0;  // records that fit the graph's width
  float GraphHeight = 0;
  // The records were taken from the live link at TimeStep (none an opened
  // file's or the ECU memory's): live records may follow them.
  bool Live = true;

  std::int32_t& Sample(int channel, int index) { return Samples.Sample(channel, index); }
  std::int32_t Sample(int channel, int index) const { return Samples.Sample(channel, index); }
};

}  // namespace mini
