// The profile values kept between runs, and which page routine Read data
// and Send data serve.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "mini/core/FrameCommands.h"
#include "mini/core/FrameModel.h"
#include "mini/core/FrameProfile.h"
#include "platform/Profile.h"

namespace mini {
namespace {

// Checks how a FrameModel is loaded from and saved to a profile file, and which page routine a
// Read or Send command picks. The profile tests share a fixture with a temporary directory and a
// model; they store values, reopen the file and compare, so data makes the trip through p.ini. The
// remaining tests need no file: they check the time step for a poll period and the choice of
// routine from the open windows, the active window and the tab.
class ProfileValues : public ::testing::Test {
 protected:
  // Each call makes a new Profile on the same p.ini, which is how a test plays a restart. The
  // directory belongs to the fixture, so each test begins without a stored file.
  platform::Profile Open() { return platform::Profile::AtFile(dir.filePath("p.ini")); }
  QTemporaryDir dir;
  std::unique_ptr<FrameModel> f = std::make_unique<FrameModel>();
};

TEST_F(ProfileValues, AnEmptyProfileGivesTheStartValues) {
  ReadFrameProfile(Open(), *f);
  EXPECT_EQ(f->MonitorInterval, 5);
  EXPECT_EQ(f->MapIncDecStep, 0.0);
  EXPECT_EQ(f->DatalogProfile.SampleTime, 0);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(f->DatalogProfile.ShowHide[i], 0) << i;
    // These fallbacks belong to the reading, not to the model: an untouched FrameModel has 16000
    // as its rpm maximum, as the write-back test shows, yet reading an empty profile turns it into
    // 5.
    EXPECT_EQ(f->DatalogProfile.Max[i], 5) << i;
  }
}

TEST_F(ProfileValues, StoredValuesAreReadAsTheRulesSay) {
  {
    // The inner scope ends this Profile before the file is opened again for reading.
    platform::Profile p = Open();
    p.WriteProfileInt("General", "delay", 7);
    p.WriteProfileInt("General", "Map_IncDec", 1);
    p.WriteProfileInt("General", "Comm", 9);
    p.WriteProfileInt("General", "Buardrate", 57600);
    p.WriteProfileInt("Datalogger", "SampleTime", 3);
    p.WriteProfileInt("Datalogger", "ShowHide_Tps", 7);
    p.WriteProfileInt("Datalogger", "MaxIGNd", 3);
    p.WriteProfileInt("Datalogger", "MaxINJp", 250);
    p.Sync();
  }
  // Set to values other than the stored 9 and 57600, so that reading those keys by mistake would
  // show.
  f->PortIndex = 0;
  f->BaudRate = 19200;
  ReadFrameProfile(Open(), *f);
  EXPECT_EQ(f->MonitorInterval, 7);
  EXPECT_EQ(f->MapIncDecStep, 0.01);  // exactly one hundredth, no bias
  EXPECT_EQ(f->PortIndex, 0);  // "Comm" and "Buardrate" are not read
  EXPECT_EQ(f->BaudRate, 19200);
  EXPECT_EQ(f->DatalogProfile.SampleTime, 3);
  // The stored 7 becomes 1: a nonzero flag is brought down to plain on or off.
  EXPECT_EQ(f->DatalogProfile.ShowHide[1], 1);
  // The stored 3 is raised to 5, the least maximum, while the 250 below is kept.
  EXPECT_EQ(f->DatalogProfile.Max[8], 5);
  EXPECT_EQ(f->DatalogProfile.Max[11], 250);
  EXPECT_FLOAT_EQ(TimeStepForInterval(f->MonitorInterval), 0.05f);
}

TEST_F(ProfileValues, ANegativeDelayDoesNotStopTheLink) {
  {
    platform::Profile p = Open();
    p.WriteProfileInt("General", "delay", -3);
    p.Sync();
  }
  // The stored -3 is replaced by the start value 5 rather than being used as a period.
  ReadFrameProfile(Open(), *f);
  EXPECT_EQ(f->MonitorInterval, 5);
}

TEST_F(ProfileValues, EveryValueIsWrittenBackAtClose) {
  f->PortIndex = 4;
  f->BaudRate = 38400;
  f->MonitorInterval = 25;
  f->MapIncDecStep = 0.01;
  f->DatalogProfile.SampleTime = 2;
  f->DatalogProfile.ShowHide[0] = 0;
  f->DatalogProfile.Max[5] = 18;
  {
    platform::Profile p = Open();
    WriteFrameProfile(p, *f);
  }
  platform::Profile p = Open();
  EXPECT_EQ(p.GetProfileInt("General", "Comm"), 4);
  EXPECT_EQ(p.GetProfileInt("General", "Buardrate"), 38400);
  EXPECT_EQ(p.GetProfileInt("General", "delay"), 25);
  EXPECT_EQ(p.GetProfileInt("General", "Map_IncDec"), 1);
  EXPECT_EQ(p.GetProfileInt("Datalogger", "SampleTime"), 2);
  // The fallback 9 tells a stored 0 from a missing key.
  EXPECT_EQ(p.GetProfileInt("Datalogger", "ShowHide_Rpm", 9), 0);
  // This flag and MaxRpm below were not set by the test; the model's own start values are written
  // too.
  EXPECT_EQ(p.GetProfileInt("Datalogger", "ShowHide_INJp"), 1);
  EXPECT_EQ(p.GetProfileInt("Datalogger", "MaxAfr"), 18);
  EXPECT_EQ(p.GetProfileInt("Datalogger", "MaxRpm"), 16000);
}

TEST_F(ProfileValues, TheStepIsSavedToTheNearestHundredth) {
  // The step is scaled by 100 and rounded, not cut off: 0.29 * 100 falls just under 29 in a double
  // and would be saved as 28. 0.015 goes up to 2 and 0.014 down to 1.
  for (auto [step, saved] : {std::pair{0.29, 29}, std::pair{0.015, 2}, std::pair{0.014, 1}, std::pair{-0.5, -50}}) {
    f->MapIncDecStep = step;
    platform::Profile p = Open();
    WriteFrameProfile(p, *f);
    EXPECT_EQ(p.GetProfileInt("General", "Map_IncDec"), saved) << step;
  }
}

TEST_F(ProfileValues, StepsSurviveARestartWhateverTheirSign) {
  // The key holds whole hundredths, so -7 loads as -0.07 and must be saved as -7 again; 125 shows
  // that steps above 1 are kept.
  for (int hundredths : {-50, -7, 0, 7, 125}) {
    {
      platform::Profile p = Open();
      p.WriteProfileInt("General", "Map_IncDec", hundredths);
      p.Sync();
    }
    ReadFrameProfile(Open(), *f);
    {
      platform::Profile p = Open();
      WriteFrameProfile(p, *f);
    }
    EXPECT_EQ(Open().GetProfileInt("General", "Map_IncDec"), hundredths);
  }
}

TEST_F(ProfileValues, ThePageCommitCodeIsEightHexDigitsAndNeverWrittenBack) {
  struct Case { const char* text; std::optional<PageCommitCode> code; };
  // Digits of either case pass and spaces around them are dropped, but there must be exactly
  // eight. The last two texts are eight characters long, yet a prefix or a sign is no hex digit,
  // so a lenient number parser would not do here.
  const Case cases[] = {
      {"635AA5BA", PageCommitCode{0x63, 0x5A, 0xA5, 0xBA}},
      {"0011ffEe", PageCommitCode{0x00, 0x11, 0xFF, 0xEE}},
      {" 01020304 ", PageCommitCode{0x01, 0x02, 0x03, 0x04}},
      {"", std::nullopt},
      {"635AA5B", std::nullopt},
      {"635AA5BA0", std::nullopt},
      {"635AA5BG", std::nullopt},
      {"0x5AA5BA", std::nullopt},
      {"-1020304", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePageCommit(c.text), c.code) << c.text;
  {
    platform::Profile p = Open();
    p.WriteProfileString("General", "PageCommit", "635AA5BA");
    p.Sync();
  }
  ReadFrameProfile(Open(), *f);
  EXPECT_EQ(f->PageCommit, (PageCommitCode{0x63, 0x5A, 0xA5, 0xBA}));
  // With the code emptied in the model, the write must neither store nor erase the key: the text
  // put there earlier has to survive.
  f->PageCommit.reset();
  {
    platform::Profile p = Open();
    WriteFrameProfile(p, *f);
  }
  EXPECT_EQ(Open().GetProfileString("General", "PageCommit"), "635AA5BA");
}

TEST(TimeStep, FollowsThePollPeriod) {
  // The listed periods give a hundredth of their number, 25 giving 0.25. A period outside the
  // list, such as 7, falls back to 0.05, not 0.07.
  const std::pair<int, float> cases[] = {{5, 0.05f}, {10, 0.1f}, {20, 0.2f}, {25, 0.25f},
                                         {50, 0.5f}, {100, 1.0f}, {7, 0.05f}};
  for (auto [interval, step] : cases) EXPECT_FLOAT_EQ(TimeStepForInterval(interval), step) << interval;
}

struct RoutineCase {
  int ignPw, injDeg, oxygen;
  ActiveWindow active;
  int tab;
  PageRoutine routine;
  int handled;
};

TEST(PageRoutines, AnOpenEditorTakesTheCommandOnlyWhileItIsActive) {
  // With no editor open the tab picks the routine, and tabs 4 and 7 have none. An open editor
  // overrides the tab: it gets its own routine if it is active, otherwise the command does
  // nothing. In the row with the IgnPw window open but InjDegEditor active, tab 3 does not fall
  // back to Enrichment. The oxygen dialog is matched by ActiveWindow::Other.
  const RoutineCase cases[] = {
      {0, 0, 0, ActiveWindow::Main, 0, PageRoutine::IgnitionTps, 0},
      {0, 0, 0, ActiveWindow::Main, 1, PageRoutine::InjectionKpa, 0},
      {0, 0, 0, ActiveWindow::Main, 2, PageRoutine::InjectionTps, 0},
      {0, 0, 0, ActiveWindow::Main, 3, PageRoutine::Enrichment, 0},
      {0, 0, 0, ActiveWindow::Main, 4, PageRoutine::None, 0},
      {0, 0, 0, ActiveWindow::Main, 5, PageRoutine::TrimSetup, 0},
      {0, 0, 0, ActiveWindow::Main, 6, PageRoutine::TrimTuning, 0},
      {0, 0, 0, ActiveWindow::Main, 7, PageRoutine::None, 0},
      {0, 1, 0, ActiveWindow::Main, 0, PageRoutine::None, 1},
      {0, 1, 0, ActiveWindow::InjDegEditor, 0, PageRoutine::InjDegCurve, 1},
      {1, 0, 0, ActiveWindow::IgnPwEditor, 3, PageRoutine::IgnPwCurve, 1},
      {1, 0, 0, ActiveWindow::InjDegEditor, 3, PageRoutine::None, 1},
      {0, 0, 1, ActiveWindow::Other, 2, PageRoutine::OxygenSensor, 1},
  };
  for (const RoutineCase& c : cases) {
    auto f = std::make_unique<FrameModel>();
    f->IgnPwWndOpen = c.ignPw;
    f->InjDegWndOpen = c.injDeg;
    f->OxygenDlgOpen = c.oxygen;
    EXPECT_EQ(ChoosePageRoutine(*f, c.tab, c.active), c.routine) << c.tab;
    // PopupHandled separates the two kinds of None: 0 when the tab has no routine, 1 when an open
    // editor held the command back.
    EXPECT_EQ(f->PopupHandled, c.handled) << c.tab;
  }
}

}  // namespace
}  // namespace mini
