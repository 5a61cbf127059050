#pragma once
// Stand-ins for what the link code drives: a serial control without a
// device, timers that only record, and a frame model that records what the
// window would do.
#include <QByteArray>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/link/LinkHost.h"
#include "mini/core/FrameModel.h"
#include "mini/core/LinkEngine.h"
#include "mini/core/PageView.h"
#include "support/FakeComm.h"

namespace minitest {

using FakeComm = testsupport::FakeComm;

using RecordingTimers = testsupport::RecordingTimers<common::link::LinkTimers>;

// A page view that records the frame's calls.
class RecordingPage : public mini::PageView {
 public:
  int loads = 0, stores = 0, tracks = 0, commits = 0, calibrationShown = 0;
  std::vector<mini::PageLabel> labels;
  int activeTable = 0;
  void LoadTables() override { ++loads; }
  void StoreTables() override { ++stores; }
  bool TrackLiveCell() override {
    ++tracks;
    return true;
  }
  void Relabel(const mini::PageLabel& l) override { labels.push_back(l); }
  void CommitSelection() override { ++commits; }
  int ActiveTable() const override { return activeTable; }
  void ShowTpsCalibration() override { ++calibrationShown; }
  void Repaint() override {}
};

// A frame model with pages on all eight tabs and a record of the window
// calls.
class RecordingFrame : public mini::FrameModel {
 public:
  RecordingFrame() { DefaultAll(); }
  int tab = 0;
  RecordingPage pages[8];
  std::vector<int> repainted;
  std::map<int, std::pair<QString, platform::COLORREF>> panes;
  int liveDisplays = 0, datalogRecords = 0, relayouts = 0, valuePaneRepaints = 0;
  std::vector<int> scrolledTo;
  int showCurrentPageCalls = 0;

  int CurrentTab() const override { return tab; }
  mini::PageView* PageViewOf(int t) const override {
    return t >= 0 && t < 8 ? const_cast<RecordingPage*>(&pages[t]) : nullptr;
  }
  void RepaintPage(int t, bool) override { repainted.push_back(t); }
  void RepaintDatalogValues() override { ++valuePaneRepaints; }
  void ShowStatusPane(int pane, const QString& text, platform::COLORREF c) override { panes[pane] = {text, c}; }
  void UpdateLiveDisplays() override { ++liveDisplays; }
  void DatalogRecordAdded(int) override { ++datalogRecords; }
  void DatalogScrollTo(int n) override { scrolledTo.push_back(n); }
  void DatalogRelayout() override { ++relayouts; }
};

// A live frame as the ECU sends it: 32 words, low byte first; word 0 is
// the frame marker unless given.
inline QByteArray LiveFrameBytes(std::map<int, int> words) {
  QByteArray out;
  for (int i = 0; i < 32; ++i) {
    int w = i == 0 ? 0x5178 : 0;
    if (auto it = words.find(i); it != words.end()) w = it->second;
    out.append(static_cast<char>(w & 0xFF));
    out.append(static_cast<char>((w >> 8) & 0xFF));
  }
  return out;
}

// The frame's live link on the serial control without a device, at 19200
// baud with the pages there: each Poll is a tick of the poll timer (after
// the line's time, when a poll waits for the line) and the bytes the ECU
// answers with.
class LinkOnAFakePort : public ::testing::Test {
 protected:
  void SetUp() override {
    f->PortIndex = 0;
    f->BaudRate = 19200;
    f->MonitorInterval = 5;
    f->PagesReady = 1;
  }
  void Poll(const QByteArray& answer = {}) {
    if (timers.IsRunning(mini::LinkEngine::kLineTimer)) link.OnTimer(mini::LinkEngine::kLineTimer);
    link.OnTimer(mini::LinkEngine::kPollTimer);
    if (!answer.isEmpty()) comm.Deliver(answer);
  }

  std::unique_ptr<RecordingFrame> f = std::make_unique<RecordingFrame>();
  FakeComm comm;
  RecordingTimers timers;
  mini::LinkEngine engine{*f};
  common::link::LinkHost link{comm, timers, engine};
};

}  // namespace minitest
