#pragma once
// Everything the main frame owns, without the window: the parameter image,
// the live values, the link state, the PC datalog and the flags that the
// pages, grids and dialogs read and write in place.
#include <QString>
#include <cstdint>
#include <vector>

#include "common/datalog/ChannelSamples.h"
#include "common/link/LinkFlag.h"
#include "common/mapedit/LiveCell.h"
#include "v9/core/ParameterImage.h"
#include "v9/core/SurfaceData.h"
#include "v9/core/Tabs.h"

class QWidget;

namespace v9 {

class LinkEngine;
class PageView;
class WindowCommands;

// Values decoded from the last live frame.
struct LiveValues {
  float LiveRpm = 0, LiveTps = 0, LiveMap = 0, LiveEct = 0, LiveIat = 0;
  float LiveSpeedInput = 0, LiveSpeed = 0;
  float LiveAfr = 0, LiveAfrInternal = 0, LiveAfrWideband = 0;
  float LiveBattery = 0, LiveIgnition = 0, LiveIgnitionPw = 0, LiveInjection = 0;
  float LiveTpsVolt = 0, LiveSubTpsVolt = 0, LiveAfVolt = 0;
  float LiveEnrichment[5] = {};
  float LiveStatusCode = 0, LiveErrorBits = 0;
  float LiveManualTrim[2] = {};
  float LiveTableValue = 0;

  // Every live value to 0.
  void ResetLiveValues() { *this = LiveValues{}; }
};

// A flag of the link that only LinkEngine writes.
template <class T>
using LinkFlag = common::link::LinkFlag<T, LinkEngine>;

// The frame's link settings and state.
struct LinkState {
  LinkFlag<int> LinkMode;  // 0 no link, 1 serial link up
  bool PortFixed = false;
  bool RxInFrame = false;
  std::uint8_t RxFrame[64] = {};
  std::uint8_t TxFrame[64] = {};
  int RxCount = 0;
  int PortIndex = 0;  // port number - 1
  int BaudRate = 0;
  int MonitorInterval = 0;  // live request period in 10 ms units
  int PollCountdown = 0;
  LinkFlag<bool> EcuConnected;
  LinkFlag<bool> EcuModeFlag;
  bool EcuModeShown = false;
  int BlinkTicks = 0;
};

// The datalogger's settings and the state of its recording: all of the
// PC datalog but its samples.
struct DatalogState {
  static constexpr int kChannels = 19;
  static constexpr int kSamples = 80005;
  static constexpr int kCaptureSamples = 80000;

  bool DatalogRecording = false;
  // The records were taken from the live link at DatalogSampleTimeIndex
  // (none an opened file's or the ECU memory's): live records may follow.
  bool DatalogLive = true;
  int DatalogMode = 0;
  int DatalogSampleTimeIndex = 0;
  int DatalogRecordMaxIndex = 0;
  int DatalogRecordCount = 0;
  int DatalogWriteIndex = 0;
  int DatalogAfrSource = 0;
  bool DatalogChannelShown[kChannels] = {};
  int DatalogChannelMax[kChannels] = {};
};

// The PC datalog and the datalogger's settings.
struct DatalogStore : DatalogState {
  // Channel k, sample i at DatalogChannels.data()[k * kSamples + i].
  common::datalog::ChannelSamples<kChannels, kSamples> DatalogChannels;

  std::int32_t& Sample(int channel, int index) { return DatalogChannels.Sample(channel, index); }
  std::int32_t Sample(int channel, int index) const { return DatalogChannels.Sample(channel, index); }
};

// The Increase/Decrease step (MapIncDecStep) and its profile value
// "Map_IncDec" in hundredths: read back as exactly hundredths / 100 and
// written rounded to the nearest hundredth, saturating at the int limits.
// A step is taken only when it is finite and its hundredths fit that int.
float IncDecStepFromProfile(int hundredths);
int IncDecStepToProfile(float step);
bool IncDecStepFits(double step);

class FrameModel : public ParameterImage,
                   public LiveValues,
                   public LinkState,
                   public DatalogStore {
 public:
  FrameModel();
  virtual ~FrameModel();

  ParameterImage& Image() { return *this; }
  const ParameterImage& Image() const { return *this; }

  // Window-side operations the data code calls; the main window overrides
  // them, a model without a window does nothing.
  // The live update after every clearing of the live values and whenever
  // the live displays are to be redrawn (LiveFanOut.cpp): nothing until
  // PagesReady; then TrackLiveViews, the measured AFR into the AFR-analysis
  // map (where the tab table says the tab on show captures it) and
  // Update3DData. The window fills in the hooks below.
  virtual void UpdateLiveViews();
  // The live update after a freshly decoded live frame: the same, and while
  // recording the PC datalog record of the frame's values before
  // Update3DData (InvalidateDatalogView with the datalog window open). Only
  // a decoded frame is recorded: a link loss records nothing.
  void UpdateLiveViewsForFrame();
  // The live point of the tab's page view and the live displays (pop-up
  // editors and monitors, the live view) are brought up to date.
  virtual void TrackLiveViews(int /*tab*/) {}
  // The datalog window repaints.
  virtual void InvalidateDatalogView() {}
  // The current page parses its grid back into the image.
  virtual void StoreCurrentPage() {}
  // A value being typed into one cell of the current page (of the oxygen
  // page while it is open) is committed as a click elsewhere commits it:
  // kept inside the cell's limits, and the page stored. Every command that
  // reads, saves, sends or replaces the page's tables, a tab change and a
  // change of the map set call it first, so that no typed value is lost.
  virtual void CommitPendingEdit() {}
  // The current page (and the open oxygen page) repaint.
  virtual void RefreshPageViews() {}
  // The current page relabels for MapSet and reloads from the image.
  virtual void ShowCurrentPage() {}
  // The page tab shown (a TabId).
  virtual int CurrentTab() const { return kTabIgnitionTps; }
  // The page view of a tab, or null.
  virtual PageView* PageViewOf(int /*tab*/) const { return nullptr; }
  // The window the dialogs a piece opens belong to (null without one).
  virtual QWidget* DialogOwner() { return nullptr; }
  // The open 3D view's surface from the table of `tab` (nothing while the
  // 3D window is closed).
  virtual void Update3DData(int /*tab*/) {}
  // The open 3D view repaints from Page3DSurface.
  virtual void Invalidate3DView() {}

  // The main window's commands other pieces need; null for a model
  // without a window.
  WindowCommands* Window = nullptr;

  bool PagesReady = false;
  bool SystemWorkFlag = false;
  int ProcessEnableFlags[10] = {};

  // Pop-up windows: the open flags (the windows themselves belong to the
  // frame window).
  bool IgnPwWndOpen = false, Page3DWndOpen = false, OxygenDlgOpen = false,
       ManualWndOpen = false, DatalogWndOpen = false, SpeedCorrWndOpen = false;
  // The data block of the open 3D view; set by the 3D window while it is
  // open, null otherwise.
  SurfaceData* Page3DSurface = nullptr;

  bool LiveValid = false;
  // The AFR-analysis cell (1-based row and column) the measured AFR of the
  // live values went into (WriteAfrAnalyzeCell), which the AFR page shows
  // without a search of its own; not found when no cell took it.
  common::mapedit::LiveCell LiveAfrCell;
  bool LinkStatusShown = false;
  bool BlinkPhase = false;
  bool AfrMeterSource = false;
  int MapSet = 0;

  QString BootModeStatusText;
  QString LinkStatusText;

  int TestRequest = 0, TestCommand = 0, TestOutput = 0;

  QString EcuModelText;
  QString EcuSerialText;
  QString EcuFirmwareText;
  QString EcuHardwareText;

 private:
  void RunLiveUpdate(bool freshFrame);
};

}  // namespace v9
