#pragma once
// Everything the main frame owns, without the window: the parameter image,
// the live values, the link state, the PC datalog and the flags that the
// pages, grids and dialogs read and write in place. The window operations
// the model calls are virtual hooks, in which a model without a window does
// nothing; the window's commands other pieces need come through Window.
#include <QString>
#include <optional>

#include "mini/core/EcuPages.h"
#include "mini/core/LiveValues.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/Tabs.h"
#include "platform/Colour.h"

namespace mini {

class PageView;
class WindowCommands;
struct SurfaceData;

// Status pane colours.
constexpr platform::COLORREF kPaneDisconnected = 0x0000FF;
constexpr platform::COLORREF kPaneConnected = 0x00FF00;
constexpr platform::COLORREF kPanePage = 0x0080FF;

class FrameModel : public ParameterImage, public LiveValues, public LinkState {
 public:
  static constexpr int kChannelsInProfile = 12;

  FrameModel();
  virtual ~FrameModel();

  ParameterImage& Image() { return *this; }

  // --- Page coordination and the live fan-out.
  // After every decoded live frame and every clearing of the live values:
  // the live cursor of the page on show, the PC datalog, the live displays,
  // the AFR capture and the 3D view.
  void UpdateLiveViews();
  // Relabels and reloads the page on show for MapSet and chooses the live
  // poll's selector. A page shown after another tab loads afresh; the page
  // that was on show already keeps a selected range.
  void ShowCurrentPage();
  // The page on show parses its grid back into the tables.
  void StoreCurrentPage();
  // Before anything reads or replaces the parameter image (a send, a read,
  // Save As, Copy, Paste, the 3D view) and before the page on show or the
  // map set changes: the page on show commits a value being typed into one
  // cell through its grid's commit and settles a value typed into a
  // selected range the same way; the range stays selected (only "Send
  // data..." drops it, through the view's CommitSelection).
  void CommitPendingEdit();
  // The page on show repaints.
  void RefreshPageViews();
  // Resets the tables of the page on show and the current set, then
  // reloads the page.
  void OnFileNew();
  // The open 3D view's surface from the table of `tab`.
  void Update3DData(int tab);

  // --- AFR capture into each family, whichever page is on show (before
  // the page on show moves its live cell).
  void WriteAfrAnalyzeCell();
  void WriteTuningAfrCell();
  void WriteAfrDatalogCell();

  // EcuModelText from EcuModelIndex.
  void UpdateTitleByModel();

  // Every live value and the ECU's error report to 0.
  void ClearLiveValues();
  // A status pane's text (followed by its blanks) in StatusText, then the
  // pane shows it in the colour.
  void PostStatus(int pane, const QString& text, platform::COLORREF colour);

  // --- Window hooks.
  virtual int CurrentTab() const { return kTabIgnitionTps; }
  virtual PageView* PageViewOf(int /*tab*/) const { return nullptr; }
  // The page view of `tab` repaints (the datalogger tab: its panes too
  // when `withPanes`).
  virtual void RepaintPage(int /*tab*/, bool /*withPanes*/ = false) {}
  // The datalogger's value pane repaints.
  virtual void RepaintDatalogValues() {}
  // A status pane shows `text` in `colour`.
  virtual void ShowStatusPane(int /*pane*/, const QString& /*text*/, platform::COLORREF /*colour*/) {}
  // The live view, the open curve editors and the oxygen view follow the
  // live values.
  virtual void UpdateLiveDisplays() {}
  // The datalogger's main pane after a record was written at index n:
  // its graph takes the newest record and its scroll width becomes n.
  virtual void DatalogRecordAdded(int /*n*/) {}
  // The main pane scrolls to n; it re-lays itself out.
  virtual void DatalogScrollTo(int /*n*/) {}
  virtual void DatalogRelayout() {}
  // The main and the left pane repaint.
  virtual void RepaintDatalog() {}
  // The open 3D view repaints.
  virtual void Invalidate3DView() {}

  // The main window's commands; null for a model without a window.
  WindowCommands* Window = nullptr;

  // --- Flags and state.
  int PagesReady = 0;
  int IgnPwWndOpen = 0, InjDegWndOpen = 0, Page3DWndOpen = 0, OxygenDlgOpen = 0;
  // The open 3D view's data block (null while it is closed).
  SurfaceData* Page3DSurface = nullptr;
  // The view of the open oxygen-sensor setup (null while it is closed): a
  // read of its page reloads it, every live frame repaints it.
  PageView* OxygenView = nullptr;

  int MapSet = 0;
  int EcuMapSetB = 0, EcuMapSetBShown = 0;
  int EcuModelIndex = 0, EcuModelIndexShown = 0;
  QString EcuModelText;
  int EcuErrorFlag = 0, EcuErrorCode = 0;
  int EcuDatalogRecords = 0;
  double MapIncDecStep = 0;
  int PopupHandled = 0;
  int AfrMeterSource = 0;
  QString StatusText;

  // Copy and paste of a page, one text grid per table group.
  QString CopyBuffer[5][40][40];
  int CopyValid = 0;
  // What the last copy wrote: the layout of its page (0 none) and the
  // column and row count of each table group.
  int CopyLayout = 0;
  int CopyColumns[5] = {}, CopyRows[5] = {};

  QString EcuSerialNumber = QStringLiteral("QTE00000001");
  QString SerialNumberChars[15];
  int EcuFirmwareVersion = 88;
  int EnginePageReadDone = 0;

  // The ECU's page commit code from the profile; sends stop without it.
  std::optional<PageCommitCode> PageCommit;
  // Page 23 as the last complete read of all pages brought it (it has no
  // place in the image; a send of all pages writes it back).
  std::optional<PageWords> Page23Words;

  // The PC datalog and the datalogger's settings.
  DatalogStore Datalog;
  int DatalogScrollLatch = 0;
  int DatalogPaused = 0;
  // The datalogger setup: indexes into SampleTimeTable and RecordMaxTable,
  // and the mode (0 real-time capture on the PC, 1 ECU memory).
  struct DatalogSettingsValues {
    int SampleTimeIndex = 0;
    int RecordMaxIndex = 0;
    int Mode = 0;
  } DatalogSettings;
  int DatalogChannelShown[DatalogStore::kChannels];
  float DatalogChannelMax[DatalogStore::kChannels];
  // The "Datalogger" profile section, kept and written back.
  struct DatalogProfileValues {
    int ShowHide[kChannelsInProfile];
    int SampleTime = 0;
    int Max[kChannelsInProfile];
  } DatalogProfile;

 private:
  void AppendDatalogRecord();
  // The tab whose page ShowCurrentPage loaded last (-1: none yet).
  int loadedTab_ = -1;
};

// The datalog time step (seconds) of a live poll period in 10 ms units:
// 5, 10, 20, 25, 50, 100 give 0.05 .. 1.0, any other 0.05.
float TimeStepForInterval(int monitorInterval);

}  // namespace mini
