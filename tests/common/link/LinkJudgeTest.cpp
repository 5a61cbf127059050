// The link's judge in both programs' engines, fed as the frame feeds them:
// window timers on a clock the test moves on, a serial control without a
// device, and an ECU that answers every request the test's way. Whatever
// the port is doing, only a valid frame keeps the link shown connected;
// silence, bytes that make no valid frame or a port that cannot be opened
// show it lost within the silence a quiet ECU gets (2000 ms), and a good
// frame brings it back.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <chrono>
#include <deque>
#include <map>
#include <memory>

#include "common/link/LinkHost.h"
#include "common/link/Wire.h"
#include "mini/core/FrameModel.h"
#include "mini/core/LinkEngine.h"
#include "support/FakeComm.h"
#include "tools/emulink/PacedWire.h"
#include "v9/core/Defaults.h"
#include "v9/core/FakeLink.h"
#include "v9/core/LinkEngine.h"

namespace {

// Window timers on a clock of the test's: a timer fires every period from
// its (re)start until it is stopped.
class ClockedTimers : public common::link::LinkTimers {
 public:
  void SetTimer(int id, int ms) override { timers_[id] = {ms, now + ms}; }
  long long NowMs() const override { return now; }
  void KillTimer(int id) override { timers_.erase(id); }
  bool IsRunning(int id) const { return timers_.count(id) != 0; }

  // Moves the clock on by `ms`, firing the timers that fall due in time
  // order.
  void Advance(int ms, const std::function<void(int id)>& fire) {
    const long end = now + ms;
    for (;;) {
      int next = -1;
      long due = end + 1;
      for (const auto& [id, t] : timers_)
        if (t.due < due) {
          due = t.due;
          next = id;
        }
      if (next < 0) break;
      now = due;
      timers_[next].due += timers_[next].period;
      fire(next);
    }
    now = end;
  }

  long now = 0;

 private:
  struct Timer {
    int period;
    long due;
  };
  std::map<int, Timer> timers_;
};

// What the ECU does with each request.
enum class Ecu {
  Answers,        // a valid frame for every request
  Silent,         // nothing
  Acknowledges,   // one acknowledgement byte per request
  CutsFrames,     // every answer stops halfway
  Gone,           // its device is unplugged: the port closes and does not open
};

const char* NameOf(Ecu e) {
  switch (e) {
    case Ecu::Answers: return "answers";
    case Ecu::Silent: return "silent";
    case Ecu::Acknowledges: return "acknowledges";
    case Ecu::CutsFrames: return "cuts its frames";
    case Ecu::Gone: return "gone";
  }
  return "";
}

// One program's engine on the fake port and the clock, with the valid
// answers of its ECU and what its status shows.
class Rig {
 public:
  virtual ~Rig() = default;
  virtual common::link::LinkMachine& Engine() = 0;
  // The ECU's valid answer to the request bytes just written.
  virtual QByteArray ValidAnswer(const QByteArray& request) const = 0;
  virtual bool ShownConnected() const = 0;
  virtual bool ShownLost() const = 0;
  virtual float Rpm() const = 0;
  virtual int Records() const = 0;

  // One port on the list: the scan comes back to it at every tick.
  void Attach() {
    comm.portCount = 1;
    host = std::make_unique<common::link::LinkHost>(comm, timers, Engine());
  }
  // The clock moves on; after every timer the ECU answers what the port
  // carried (a request that waited for the line goes out on the line's
  // timer), at once or, on a paced line, at the line's rate.
  void Run(int ms) {
    if (!wire_) {
      timers.Advance(ms, [this](int id) {
        host->OnTimer(id);
        const QByteArray request = comm.TakeWritten();
        if (request.isEmpty() || !comm.PortOpen()) return;
        comm.Deliver(AnswerTo(request));
      });
      return;
    }
    for (int t = 0; t < ms; ++t) {
      timers.Advance(1, [this](int id) {
        host->OnTimer(id);
        Carry();
      });
      const QByteArray handed = wire_->PcReceives(Now());
      if (!handed.isEmpty() && comm.PortOpen()) comm.Deliver(handed);
      Carry();
    }
  }
  // From now on every byte takes its time on the line at `baud` (10 bits),
  // both ways, and the PC gets the ECU's bytes as a USB serial adapter
  // hands them over: 62 at a time, or what it holds `holdMs` after the
  // first of them came.
  // An ECU that is slower than its line sends a byte every `ecuByteMs`.
  void PaceAt(int baud, int holdMs, int ecuByteMs = 0) {
    wire_ = std::make_unique<emulink::PacedWire>(baud, holdMs);
    wire_->SetEcuByteTime(std::chrono::milliseconds(ecuByteMs));
  }
  // On a paced line: a request was written while the one before was still
  // going out or its answer still coming.
  int overlaps = 0;
  int answers = 0;

  // Runs until `shown` holds, at most `ms`; the time it took, or -1.
  long RunUntil(const std::function<bool()>& shown, int ms) {
    const long start = timers.now;
    while (!shown()) {
      if (timers.now - start >= ms) return -1;
      Run(10);
    }
    return timers.now - start;
  }
  void Unplug() {
    comm.devices.clear();
    if (comm.PortOpen()) comm.Remove();
  }
  void PlugBack() { comm.devices = {1}; }
  virtual void SetLink(int baud, int monitorInterval) = 0;
  // A dialog takes the port: the link closes it, and while the dialog holds
  // the device the link cannot open it.
  void StartDialog() {
    host->ClosePort();
    plugged_ = !comm.devices.empty();
    comm.devices.clear();
  }
  // The dialog gives the port back (to a device still plugged in or not).
  void EndDialog() {
    if (plugged_ && ecu != Ecu::Gone) PlugBack();
    host->ResumeAfterDialog(5);
  }

 private:
  bool plugged_ = false;

 public:

  testsupport::FakeComm comm;
  ClockedTimers timers;
  std::unique_ptr<common::link::LinkHost> host;
  Ecu ecu = Ecu::Answers;

 private:
  QByteArray AnswerTo(const QByteArray& request) const;
  void Carry();

  emulink::PacedWire::Time Now() const { return std::chrono::milliseconds(timers.now); }

  std::unique_ptr<emulink::PacedWire> wire_;
  // The requests on their way to the ECU, and what of the first has come.
  std::deque<QByteArray> requests_;
  QByteArray received_;
};

QByteArray Rig::AnswerTo(const QByteArray& request) const {
  const QByteArray valid = ValidAnswer(request);
  switch (ecu) {
    case Ecu::Answers: return valid;
    case Ecu::Acknowledges: return QByteArray(1, '\x06');
    case Ecu::CutsFrames: return valid.left(valid.size() / 2);
    case Ecu::Silent:
    case Ecu::Gone: break;
  }
  return {};
}

// The bytes the PC wrote go out after what it wrote before; the ECU
// answers once the last of them is in, after a millisecond of its own.
void Rig::Carry() {
  const QByteArray request = comm.TakeWritten();
  if (!request.isEmpty() && comm.PortOpen()) {
    if (!wire_->Quiet()) ++overlaps;
    wire_->PcSends(request, Now());
    requests_.push_back(request);
  }
  received_ += wire_->EcuReceives(Now());
  while (!requests_.empty() && received_.size() >= requests_.front().size()) {
    received_.remove(0, requests_.front().size());
    const QByteArray answer = AnswerTo(requests_.front());
    requests_.pop_front();
    if (answer.isEmpty()) continue;
    ++answers;
    wire_->EcuSends(answer, Now() + std::chrono::milliseconds(1));
  }
}

class V9Rig : public Rig {
 public:
  V9Rig() {
    v9::ResetAllDefaults(*f);
    f->PagesReady = true;
    f->DatalogRecording = true;
    Attach();
    host->Apply(engine.Start());
  }
  common::link::LinkMachine& Engine() override { return engine; }
  QByteArray ValidAnswer(const QByteArray& request) const override {
    // The link request (01 0A) gets the link reply (0A .. F9), the live
    // request (01 BD) live data (08 .. C9) at 8000 rpm.
    if (request.startsWith(QByteArray::fromHex("010a"))) return linktest::LinkReply({{2, 1}});
    if (request.startsWith(QByteArray::fromHex("01bd"))) return linktest::LiveData({{2, 0x1F}, {3, 0x40}});
    return {};
  }
  bool ShownConnected() const override {
    return f->LinkStatusText.startsWith(" Usart commuication is connect") && panes.link == 0x00FF00;
  }
  bool ShownLost() const override {
    return f->LinkStatusText.startsWith(" Usart commuication is disconnect") && panes.link == 0x0000FF &&
           !f->LiveValid && f->LinkMode == 0;
  }
  float Rpm() const override { return f->LiveRpm; }
  int Records() const override { return f->DatalogRecordCount; }
  void SetLink(int baud, int monitorInterval) override {
    f->BaudRate = baud;
    f->MonitorInterval = monitorInterval;
  }

 private:
  struct Panes : v9::LinkStatusPanes {
    platform::COLORREF link = 0;
    void SetPaneColour(int pane, platform::COLORREF c) override {
      if (pane == 2) link = c;
    }
  };
  std::unique_ptr<v9::FrameModel> f = std::make_unique<v9::FrameModel>();
  Panes panes;
  v9::LinkEngine engine{*f, panes};
};

class MiniFrame : public mini::FrameModel {
 public:
  MiniFrame() { DefaultAll(); }
  void ShowStatusPane(int pane, const QString& text, platform::COLORREF c) override {
    if (pane == 2) status = {text, c};
  }
  void DatalogRecordAdded(int) override { ++records; }
  std::pair<QString, platform::COLORREF> status;
  int records = 0;
};

class MiniRig : public Rig {
 public:
  MiniRig() {
    f->PortIndex = 0;
    f->BaudRate = 19200;
    f->MonitorInterval = 5;
    f->PagesReady = 1;
    Attach();
    timers.SetTimer(0, 50);
  }
  common::link::LinkMachine& Engine() override { return engine; }
  QByteArray ValidAnswer(const QByteArray& request) const override {
    // The poll (82 .. 89 B8) gets 32 words low byte first: the marker
    // 0x5178, 3000 rpm.
    if (!request.startsWith('\x82')) return {};
    QByteArray words(64, '\0');
    words[0] = 0x78;
    words[1] = 0x51;
    words[2] = static_cast<char>(0xB8);
    words[3] = 0x0B;
    return words;
  }
  bool ShownConnected() const override {
    return f->status.first.startsWith("  USB Comm : Ecm module is connect") && f->status.second == 0x00FF00;
  }
  bool ShownLost() const override {
    return f->status.first.contains(" module is disconnect") && f->status.second == 0x0000FF && !f->EcuConnected;
  }
  float Rpm() const override { return f->LiveRpm; }
  int Records() const override { return f->records; }
  void SetLink(int baud, int monitorInterval) override {
    f->BaudRate = baud;
    f->MonitorInterval = monitorInterval;
  }

 private:
  std::unique_ptr<MiniFrame> f = std::make_unique<MiniFrame>();
  mini::LinkEngine engine{*f};
};

struct Program {
  const char* name;
  std::function<std::unique_ptr<Rig>()> make;
};

const Program kPrograms[] = {
    {"QueltECM9", [] { return std::unique_ptr<Rig>(std::make_unique<V9Rig>()); }},
    {"QueltEFI8", [] { return std::unique_ptr<Rig>(std::make_unique<MiniRig>()); }},
};

// The silence a quiet ECU gets, and a poll tick on top for the tick that
// notices it.
constexpr int kLostWithinMs = 2000 + 50;
constexpr int kFoundWithinMs = 3000;

std::unique_ptr<Rig> Connected(const Program& p) {
  auto rig = p.make();
  rig->Run(1000);
  EXPECT_TRUE(rig->ShownConnected()) << p.name;
  EXPECT_GT(rig->Rpm(), 0) << p.name;
  return rig;
}

// The ECU turns bad while the link polls it, or while a dialog holds the
// port (the port then closes and is taken back afterwards): the link is
// shown lost in time, the live values are 0 and no record is taken; a
// good ECU is found again in time.
TEST(LinkJudge, WhateverThePortDoesOnlyValidFramesKeepTheLinkShownConnected) {
  for (const Program& p : kPrograms)
    for (bool duringADialog : {false, true})
      for (Ecu bad : {Ecu::Silent, Ecu::Acknowledges, Ecu::CutsFrames, Ecu::Gone}) {
        SCOPED_TRACE(std::string(p.name) + ", " + NameOf(bad) + (duringADialog ? ", after a dialog" : ", polling"));
        auto rig = Connected(p);
        if (duringADialog) rig->StartDialog();
        rig->ecu = bad;
        if (bad == Ecu::Gone) rig->Unplug();
        if (duringADialog) {
          rig->Run(2500);  // the dialog's own time does not count
          rig->EndDialog();
        }
        const int records = rig->Records();
        const long lostAfter = rig->RunUntil([&] { return rig->ShownLost(); }, 10000);
        EXPECT_GE(lostAfter, 0);
        EXPECT_LE(lostAfter, kLostWithinMs);
        EXPECT_FLOAT_EQ(rig->Rpm(), 0);
        rig->Run(3000);
        EXPECT_TRUE(rig->ShownLost());
        EXPECT_EQ(rig->Records(), records);

        rig->ecu = Ecu::Answers;
        rig->PlugBack();
        const long foundAfter = rig->RunUntil([&] { return rig->ShownConnected() && rig->Rpm() > 0; }, 10000);
        EXPECT_GE(foundAfter, 0);
        EXPECT_LE(foundAfter, kFoundWithinMs);
        EXPECT_GT(rig->Records(), records);
      }
}

TEST(LinkJudge, AGoodEcuStaysShownConnectedAcrossDialogs) {
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.name);
    auto rig = Connected(p);
    for (int i = 0; i < 3; ++i) {
      rig->StartDialog();
      rig->Run(4000);
      rig->EndDialog();
      rig->Run(10);
      EXPECT_TRUE(rig->ShownConnected());
    }
    EXPECT_EQ(rig->RunUntil([&] { return !rig->ShownConnected(); }, 10000), -1);
    EXPECT_GT(rig->Rpm(), 0);
  }
}

// One program's link on a paced line for 4 s after it has connected.
void ExpectShownConnectedOnAPacedLine(const Program& p, int baud, int interval, int holdMs, int ecuByteMs = 0) {
  auto rig = p.make();
  rig->SetLink(baud, interval);
  rig->PaceAt(baud, holdMs, ecuByteMs);
  const long connected = rig->RunUntil([&] { return rig->ShownConnected() && rig->Rpm() > 0; }, 5000);
  ASSERT_GE(connected, 0);
  const int answers = rig->answers;
  for (int t = 0; t < 4000; t += 10) {
    rig->Run(10);
    ASSERT_FALSE(rig->ShownLost()) << "after " << t << " ms";
  }
  EXPECT_TRUE(rig->ShownConnected());
  EXPECT_EQ(rig->overlaps, 0);
  // A frame at least every poll period plus the exchange's own time (64
  // bytes each way, the ECU's turn, the hold).
  const int answerMs = ecuByteMs > 0 ? 64 * ecuByteMs : 64 * 10'000 / baud;
  const int cycleMs = interval * 10 + 64 * 10'000 / baud + answerMs + holdMs + 2;
  EXPECT_GE(rig->answers - answers, 4000 / cycleMs - 1);
}

// Over a cable with real timing, at every baud rate and poll period the
// link setup offers and through adapters that hold bytes anywhere from 1
// to 255 ms: an ECU that answers every request is never shown lost, no
// request goes out while the one before is still on the wire or its
// answer still coming, and live frames keep coming.
TEST(LinkJudge, OnAPacedLineEveryBaudRateAndPollPeriodKeepsAnAnsweringEcuShownConnected) {
  for (const Program& p : kPrograms)
    for (int baud : {9600, 19200, 38400, 57600, 115200})
      for (int interval : {5, 10, 20, 25, 50, 100})
        for (int holdMs : {1, 16, 32, 64, 128, 255}) {
          SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(baud) + " baud, poll " +
                       std::to_string(interval * 10) + " ms, adapter " + std::to_string(holdMs) + " ms");
          ExpectShownConnectedOnAPacedLine(p, baud, interval, holdMs);
        }
}

// An ECU slower than its line (a byte every 2 ms) is waited for to the
// end of each answer: the next request does not cut an answer off and
// start its frame on the answer's last bytes.
TEST(LinkJudge, AnEcuSlowerThanItsLineIsWaitedForToTheEndOfEachAnswer) {
  for (const Program& p : kPrograms)
    for (int baud : {9600, 19200, 115200})
      for (int holdMs : {1, 16, 32}) {
        SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(baud) + " baud, adapter " +
                     std::to_string(holdMs) + " ms");
        ExpectShownConnectedOnAPacedLine(p, baud, 5, holdMs, 2);
      }
}

TEST(LinkJudge, OnlyAValidFrameArmsTheJudgeAndNoRequestStopsIt) {
  int countdown = 0;
  common::link::LinkJudge judge({1, 2000, 30}, countdown);
  common::link::LinkActions a;
  // Not alive yet: the resume starts no silence and the timer loses
  // nothing.
  judge.Resume(5, a, 50);
  EXPECT_EQ(countdown, 5);
  EXPECT_EQ(a.PeriodSet(1), -1);
  EXPECT_FALSE(judge.TimerFired(a));
  // A frame: alive, the countdown full, the silence measured from now (at
  // least three poll periods).
  a.Clear();
  judge.FrameArrived(a, 50);
  EXPECT_TRUE(judge.Alive());
  EXPECT_EQ(countdown, 30);
  EXPECT_EQ(a.PeriodSet(1), 2000);
  a.Clear();
  judge.FrameArrived(a, 1000);
  EXPECT_EQ(a.PeriodSet(1), 3000);
  a.Clear();
  EXPECT_FALSE(judge.RequestSent(a));
  EXPECT_FALSE(a.Kills(1));
  EXPECT_EQ(countdown, 29);
  // An unanswered request runs the countdown down but loses nothing.
  countdown = 1;
  a.Clear();
  EXPECT_TRUE(judge.RequestWithoutAnswer(a, 50));
  EXPECT_EQ(countdown, 0);
  EXPECT_TRUE(judge.Alive());
  EXPECT_EQ(a.PeriodSet(1), 2000);
  // A dialog: the judge waits, and starts again from the resume.
  a.Clear();
  judge.Pause(a);
  EXPECT_TRUE(a.Kills(1));
  a.Clear();
  judge.Resume(5, a, 50);
  EXPECT_EQ(a.PeriodSet(1), 2000);
  EXPECT_TRUE(judge.TimerFired(a));
  EXPECT_FALSE(judge.Alive());
  EXPECT_TRUE(a.Kills(1));
  a.Clear();
  EXPECT_FALSE(judge.TimerFired(a));
}

}  // namespace
