#include "v9/core/LiveFanOut.h"

#include <cmath>

#include "v9/core/DatalogChannels.h"
#include "v9/core/Tabs.h"
#include "v9/core/TextForms.h"

namespace v9 {

bool FindAfrAnalyzeCell(const MapTable& t, float rpm, double tps, int& row, int& column) {
  // A page grid has 40 x 40 cells with the axes in row and column 0.
  constexpr int kMaxUsed = MapTable::kMax - 1;
  const int n = ClampCount(t.ColumnCount, kMaxUsed);
  const int m = ClampCount(t.RowCount, kMaxUsed);
  const auto* a = t.ColumnAxis;
  const auto* r = t.RowAxis;

  int c = 0;
  for (int k = 0; k <= n && c == 0; ++k) {
    if (k == 0) {
      if (rpm <= static_cast<float>(a[0])) c = 1;
    } else if (k < n) {
      const float lo = static_cast<float>(a[k - 1]), hi = static_cast<float>(a[k]);
      if (lo <= rpm && rpm <= hi) {
        if (rpm == lo) {
          c = k;
        } else {
          const auto mid = static_cast<std::int32_t>((std::int64_t{a[k - 1]} + a[k]) / 2);
          c = rpm >= static_cast<float>(mid) ? k + 1 : k;
        }
      }
    } else if (rpm >= static_cast<float>(a[n - 1])) {
      c = n;
    }
  }

  int rr = 0;
  for (int k = 0; k <= m && rr == 0; ++k) {
    if (k == 0) {
      if (tps >= r[0]) rr = 1;
    } else if (k < m) {
      if (r[k - 1] >= tps && tps >= r[k]) {
        const auto mid = static_cast<std::int32_t>((std::int64_t{r[k - 1]} + r[k]) / 2);
        rr = tps >= mid ? k : k + 1;
      }
    } else if (tps <= r[m - 1]) {
      rr = m;
    }
  }

  if (c < 1 || rr < 1) return false;
  row = rr;
  column = c;
  return true;
}

void WriteAfrAnalyzeCell(FrameModel& f) {
  if (!f.LiveValid) return;
  MapTable* t = f.MapSet == 0 ? &f.AfrAnalyzeMapA : f.MapSet == 1 ? &f.AfrAnalyzeMapB : nullptr;
  if (!t) return;
  int row = 0, column = 0;
  if (!FindAfrAnalyzeCell(*t, f.LiveRpm, f.LiveTps, row, column)) return;
  const float product = f.LiveAfr * 100.0f;
  const auto value = static_cast<std::int32_t>(product);
  t->Cells[row - 1][column - 1] = value;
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
    const DatalogChannelScale& c = kDatalogChannelScales[ch];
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
  TrackLiveViews(tab);
  if (const TabInfo* shown = TabInfoOf(tab); shown && shown->capturesLiveAfr) WriteAfrAnalyzeCell(*this);
  if (DatalogRecording && freshFrame) {
    CaptureDatalogRecord(*this);
    if (DatalogWndOpen) InvalidateDatalogView();
  }
  Update3DData(tab);
}

void FrameModel::UpdateLiveViews() { RunLiveUpdate(false); }

void FrameModel::UpdateLiveViewsForFrame() { RunLiveUpdate(true); }

}  // namespace v9
