#include "mini/core/FrameModel.h"

#include <algorithm>

#include "common/datalog/DatalogOptions.h"
#include "common/mapedit/LiveCell.h"
#include "mini/core/AfrCapture.h"
#include "mini/core/PageView.h"
#include "mini/core/PageLabels.h"
#include "mini/core/StaticTables.h"
#include "mini/core/SurfaceData.h"
#include "mini/core/TableSet.h"
#include "mini/core/TextForms.h"

namespace mini {

namespace {
constexpr float kChannelMaxima[DatalogStore::kChannels] = {15000, 100, 110, 140, 60, 20, 20, 60,
                                                           20,    15,  380, 20,  200, 100, 110};
constexpr int kProfileMaxima[FrameModel::kChannelsInProfile] = {16000, 100, 110, 130, 50, 18,
                                                                150,   15,  50,  15,  330, 20};
}  // namespace

FrameModel::FrameModel() {
  std::fill(std::begin(DatalogChannelShown), std::end(DatalogChannelShown), 1);
  std::copy(std::begin(kChannelMaxima), std::end(kChannelMaxima), DatalogChannelMax);
  std::fill(std::begin(DatalogProfile.ShowHide), std::end(DatalogProfile.ShowHide), 1);
  std::copy(std::begin(kProfileMaxima), std::end(kProfileMaxima), DatalogProfile.Max);
}

FrameModel::~FrameModel() = default;

float TimeStepForInterval(int monitorInterval) {
  float step = 0;
  common::datalog::SampleTimeSeconds(common::datalog::SampleTimeIndexOfInterval(monitorInterval), &step);
  return step;
}

void FrameModel::ClearLiveValues() {
  ResetLiveValues();
  EcuErrorFlag = 0;
  EcuErrorCode = 0;
}

void FrameModel::PostStatus(int pane, const QString& text, platform::COLORREF colour) {
  StatusText = StatusPaneText(text, pane == 2 ? 500 : 300);
  ShowStatusPane(pane, StatusText, colour);
}

void FrameModel::UpdateTitleByModel() { EcuModelText = ModelTitle(EcuModelIndex); }

void FrameModel::UpdateLiveViews() {
  if (!PagesReady) return;
  const int tab = CurrentTab();
  const TabInfo* shown = TabInfoOf(tab);
  const bool datalogPanes = shown && shown->datalogPanes;
  // Every AFR family takes the measured AFR first, whichever page is on
  // show: the page then shows its live cell as its table holds it.
  WriteAfrAnalyzeCell();
  WriteTuningAfrCell();
  WriteAfrDatalogCell();
  // The page shown moves its live cell; its view is repainted once, and
  // only when it changed. On the datalogger tab that is the table alone,
  // and the value pane below it shows the new values.
  if (PageView* view = PageViewOf(tab); view && view->TrackLiveCell()) {
    if (datalogPanes)
      view->Repaint();
    else
      RepaintPage(tab);
  }
  if (datalogPanes) RepaintDatalogValues();

  // Only a frame just received is recorded: after a link loss the cleared
  // values would be recorded as zeros. Live records go only into a live
  // recording: an opened file takes none until Clear or Resume.
  if (DatalogSettings.Mode == 0 && !DatalogPaused && LiveValid && EcuConnected && Datalog.Live)
    AppendDatalogRecord();

  UpdateLiveDisplays();

  Update3DData(tab);
}

void FrameModel::AppendDatalogRecord() {
  DatalogStore& d = Datalog;
  const int n = std::clamp(static_cast<int>(d.RecordCount), 0, DatalogStore::kSamples - 1);
  // The engine speed is kept in whole rpm, every other channel in hundredths
  // of the reading as it reads in decimal (a 0.53 of the frame is 53, not the
  // 52 its single-precision value times 100 would cut to).
  d.Sample(0, n) = static_cast<std::int32_t>(LiveRpm);
  const float readings[DatalogStore::kChannels - 1] = {
      LiveTps,       LiveMap,        LiveEct,         LiveIat,       LiveAfr,
      LiveBattery,   LiveIgnition,   LiveInjection,   LiveIgnitionPw, LiveInjDegree,
      LiveAfrWideband, LiveSpeed,    LiveHumidity,    LiveBarometer};
  for (int ch = 1; ch < DatalogStore::kChannels; ++ch)
    d.Sample(ch, n) = common::mapedit::LiveCellValue(readings[ch - 1]);
  DatalogRecordAdded(n);
  if (d.RecordsFitting < d.RecordCount) {
    DatalogScrollTo(n);
    if (!DatalogScrollLatch && d.RecordsFitting < d.RecordCount - 1) {
      DatalogScrollLatch = 1;
      DatalogRelayout();
    }
  } else {
    DatalogScrollLatch = 0;
  }
  // Live recording stops growing the log at kMaxRecords; a longer log read
  // from a file keeps its count and takes new records in its last slot.
  const float cap = static_cast<float>(DatalogStore::kMaxRecords);
  if (d.RecordCount < cap)
    d.RecordCount = std::min(d.RecordCount + 1, cap);
  else
    d.RecordCount = std::min(d.RecordCount, static_cast<float>(DatalogStore::kSamples));
  RepaintDatalog();
}

void FrameModel::WriteAfrAnalyzeCell() {
  // Only a frame just received counts: after a link loss the cleared values
  // would write 0 into the first column of the last row.
  if (!LiveValid || !EcuConnected) return;
  if (MapTable* t = PickBySet(MapSet, AfrAnalyzeMapA, AfrAnalyzeMapB)) CaptureAfrCell(*t, LiveRpm, LiveTps, LiveAfr);
}

void FrameModel::WriteTuningAfrCell() {
  if (!LiveValid || !EcuConnected) return;
  const std::optional<TableSet> set = TableSetOf(MapSet);
  if (!set) return;
  CaptureAfrCell(OfSet(*set, TuningAfrTables[kTuningAfr1A], TuningAfrTables[kTuningAfr1B]), LiveRpm, LiveTps, LiveAfr);
  CaptureAfrCell(OfSet(*set, TuningAfrTables[kTuningAfr2A], TuningAfrTables[kTuningAfr2B]), LiveRpm, LiveTps, LiveAfr);
}

void FrameModel::WriteAfrDatalogCell() {
  if (!LiveValid || !EcuConnected) return;
  if (MapTable* t = PickBySet(MapSet, AfrDatalogTableA, AfrDatalogTableB)) CaptureAfrCell(*t, LiveRpm, LiveTps, LiveAfr);
}

void FrameModel::ShowCurrentPage() {
  if (!PagesReady) return;
  const int tab = CurrentTab();
  PageView* view = PageViewOf(tab);
  // A MapSet that picks no set leaves the marks; the page still reloads.
  const PageLabel label = PageLabelFor(tab, TableSetOf(MapSet));
  if (view && !label.captions.empty()) view->Relabel(label);
  if (label.selector >= 0) LiveViewSelector = label.selector;
  const bool fresh = tab != loadedTab_;
  loadedTab_ = tab;
  if (view) {
    if (fresh)
      view->LoadTables();
    else
      view->ReloadTables();
    if (const TabInfo* shown = TabInfoOf(tab); shown && shown->tpsCalibration) view->ShowTpsCalibration();
  }
  RepaintPage(tab, true);
  PostStatus(1, label.status, kPanePage);
  Update3DData(tab);
}

void FrameModel::StoreCurrentPage() {
  if (!PagesReady) return;
  if (PageView* view = PageViewOf(CurrentTab())) view->StoreTables();
}

void FrameModel::CommitPendingEdit() {
  if (!PagesReady) return;
  if (PageView* view = PageViewOf(CurrentTab())) view->CommitPendingEdit();
}

void FrameModel::RefreshPageViews() {
  if (!PagesReady) return;
  RepaintPage(CurrentTab());
}

void FrameModel::OnFileNew() {
  if (!PagesReady) return;
  const int tab = CurrentTab();
  if (const TabInfo* info = TabInfoOf(tab))
    if (const auto* fill = PickBySet(MapSet, info->newA, info->newB)) (this->**fill)();
  if (PageView* view = PageViewOf(tab)) view->ReloadTables();
  RepaintPage(tab);
  UpdateLiveDisplays();
}

void FrameModel::Update3DData(int tab) {
  if (!Page3DWndOpen || !Page3DSurface) return;
  const PageView* view = PageViewOf(tab);
  if (FillSurface(*this, tab, MapSet, view ? view->ActiveTable() : 0, *Page3DSurface))
    Invalidate3DView();
}

}  // namespace mini
