/*
 * Turns each datalog record into an AFR text for the map cell nearest its engine speed and
 * row-channel value. FillAfrOverlay walks the records in order and carries the last cell along as
 * the fallback for a sample that matches no axis interval.
 */
#include "v9/live/AfrOverlay.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "v9/core/DatalogChannels.h"

namespace v9 {

// Columns count from 1: between axis points 1000 and 2000, a speed of 1499 gives column 1 and 1500
// column 2.
int OverlayColumn(const MapTable& table, int s, int previous) {
  const int nc = table.Columns();
  const auto* ax = table.ColumnAxis;
  for (int e = 0; e <= nc; ++e) {
    if (e == 0) {
      if (s <= ax[0]) return 1;
    } else if (e < nc) {
      if (ax[e - 1] <= s && s <= ax[e]) {
        if (s == ax[e - 1]) return e;
        const long long mid = (static_cast<long long>(ax[e - 1]) + ax[e]) / 2;
        return s >= mid ? e + 1 : e;
      }
    } else if (s >= ax[nc - 1]) {
      return nc;
    }
  }
  return previous;
}

// Searches the row axis as descending: between points 100 and 80, a value of 90 gives row 1 and 89
// row 2.
int OverlayRow(const MapTable& table, int x, int previous) {
  const int nr = table.Rows();
  const auto* ay = table.RowAxis;
  for (int f = 0; f <= nr; ++f) {
    if (f == 0) {
      if (x >= ay[0]) return 1;
    } else if (f < nr) {
      if (ay[f - 1] >= x && x >= ay[f])
        return x >= (static_cast<double>(ay[f - 1]) + ay[f]) * 0.5 ? f : f + 1;
    } else if (x <= ay[nr - 1]) {
      return nr;
    }
  }
  return previous;
}

void FillAfrOverlay(const DatalogStore& store, const MapTable& table, int rowChannel,
                    const OverlaySink& put) {
  const int afrChannel = store.DatalogAfrSource == 1 ? kDatalogAfrWideband : kDatalogAfrInternal;
  const int count = std::clamp(store.DatalogRecordCount, 0, DatalogStore::kSamples);
  int column = 0, row = 19;
  for (int k = 0; k < count; ++k) {
    column = OverlayColumn(table, store.Sample(kDatalogRpm, k), column);
    row = OverlayRow(table, store.Sample(rowChannel, k), row);
    // The AFR sample is in tenths, so 147 becomes 14.7.
    put(row, column, platform::QFormat("%.1f", store.Sample(afrChannel, k) / 10.0));
  }
}

}  // namespace v9
