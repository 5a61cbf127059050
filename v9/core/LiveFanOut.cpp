#include "v9/core/LiveFanOut.h"

#include <cmath>

#include "common/mapedit/LiveCell.h"
#include "v9/core/DatalogChannels.h"
#include "v9/core/MapSets.h"
#include "v9/core/Tabs.h"
#include "v9/core/TextForms.h"

namespace v9 {

bool FindAfrAnalyzeCell(const MapTable& t, float rpm, float tps, int& row, int& column) {
  // A page grid has 40 x 40 cells with the axes in row and column 0.
  constexpr int kMaxUsed = MapTable::kMax - 1;
  const common::mapedit::LiveCell cell =
      common::mapedit::FindLiveCell(rpm, t.ColumnAxis, ClampCount(t.ColumnCount, kMaxUsed),
                                    tps, t.RowAxis, ClampCount(t.RowCount, kMaxUsed));
  if (!cell.found) return false;
  row = cell.row;
  column = cell.column;
  return true;
}

void WriteAfrAnalyzeCell(FrameModel& f) {
  f.LiveAfrCell = {};
  if (!f.LiveValid) return;
  // No AFR-analysis map takes the AFR while the set is neither A nor B.
  MapTable* t = PickBySet(f.MapSet, f.AfrAnalyzeMapA, f.AfrAnalyzeMapB);
  if (!t) return;
  int row = 0, column = 0;
  if (!FindAfrAnalyzeCell(*t, f.LiveRpm, f.LiveTps, row, column)) return;
  t->Cells[row - 1][column - 1] = common::mapedit::LiveCellValue(f.LiveAfr);
  f.LiveAfrCell = {row, column, true};
}

void CaptureDatalogRecord(FrameModel& f) {
  if (f.DatalogWriteIndex >= DatalogStore::kCaptureSamples) {
    f.DatalogWriteIndex = DatalogStore::kCaptureSamples;
    return;
  }
  if (f.DatalogWriteIndex < 0) f.DatalogWriteIndex = 0;
  const int i = f.DatalogWriteIndex;
  for (int ch = 0; ch < DatalogStore::kChannels; ++ch) f.Sample(ch, i) = 0;
  // Each live value goes back to the integer the datalogger's channel keeps
  // (the graph divides by the same factor). The live values come from whole
  // frame bytes, so rounding gives that integer exactly.
  for (int ch = 0; ch < kDatalogGraphChannels; ++ch) {
    const DatalogChannelInfo& c = kDatalogChannels[ch];
    if (!c.live) continue;
    const double scaled = static_cast<double>(f.*c.live) * c.factor;
    f.Sample(ch, i) = static_cast<std::int32_t>(std::lround(scaled));
  }
  f.DatalogWriteIndex = i + 1;
  f.DatalogRecordCount = f.DatalogWriteIndex;
}

// The live fan-out; the window parts are the frame's hooks.
void FrameModel::RunLiveUpdate(bool freshFrame) {
  if (!PagesReady) return;
  const int tab = CurrentTab();
  // The AFR-analysis map takes the measured AFR before the page on show
  // moves its live cell: the AFR page shows the cell as the map holds it.
  // The cell found goes on to the AFR page, which searches for none.
  if (const TabInfo* shown = TabInfoOf(tab); shown && shown->capturesLiveAfr)
    WriteAfrAnalyzeCell(*this);
  else
    LiveAfrCell = {};
  TrackLiveViews(tab);
  if (DatalogRecording && freshFrame) {
    CaptureDatalogRecord(*this);
    if (DatalogWndOpen) InvalidateDatalogView();
  }
  Update3DData(tab);
}

void FrameModel::UpdateLiveViews() { RunLiveUpdate(false); }

void FrameModel::UpdateLiveViewsForFrame() { RunLiveUpdate(true); }

}  // namespace v9
