#pragma once
// The arithmetic of the datalog graphs: the channel table, shown values and
// their texts, the layout of the stacked graphs, the reduction of samples to
// pixel columns, the position strip's thumb and marker and the value cursor.
#include <QString>
#include <cstdint>

#include "common/datalog/ColumnReduce.h"
#include "v9/core/DatalogChannels.h"
#include "v9/core/FrameModel.h"

namespace v9 {

constexpr int kDatalogTrackLeft = 40;
constexpr int kDatalogFirstGraphTop = 40;
constexpr int kDatalogGraphStep = 90;
constexpr int kDatalogGraphHeight = 80;
constexpr int kDatalogMaxColumns = 5000;

// The row of a channel (kDatalogChannels; a number outside the channels
// gives the nearest).
const DatalogChannelInfo& DatalogChannel(int channel);
// Shown value = sample / divisor (the channel's factor).
int DatalogDivisor(int channel);
double DatalogShownValue(int channel, std::int32_t sample);
QString DatalogValueText(int channel, std::int32_t sample);

// 30 + 92 per shown channel.
int DatalogScrollHeight(const DatalogStore& store);

// The samples a graph of `graphWidth` columns shows when the traces end
// before index n: the newest graphWidth samples, or all from 0.
struct SampleWindow {
  int first = 0;
  int count = 0;
};
SampleWindow VisibleSamples(int graphWidth, int n);

// The reduction of samples to pixel columns (lowest and highest of each
// column's share).
using common::datalog::ColumnRange;
using common::datalog::ReduceToColumns;

// y of a shown value v in a graph at top y with height h and maximum m:
// values above m stand on the top edge.
double GraphPointY(double v, double m, double top, double height);

// The thumb of the position strip over the track L..R.
struct ThumbPlace {
  int left = 0;
  int right = 0;
  double width = 0;
};
ThumbPlace PlaceThumb(bool recording, int trackLeft, int trackRight, int recordCount,
                      int writeIndex, const ThumbPlace& previous);

// The white marker's x.
double PlaceMarker(bool recording, int trackLeft, double graphWidth, int recordCount,
                   int writeIndex);

// Thumb width and cursor x after a load or a resize (nothing when the
// store is empty: returns false).
bool ThumbAfterLoad(int trackLeft, int trackRight, int recordCount, double* thumbWidth,
                    int* cursorX);

// The review position for a marker dragged to x.
int MarkerDragIndex(int x, int trackLeft, int trackRight, int recordCount, double graphWidth,
                    double* markerX);

// Brings the cursor back behind the newest plotted sample and gives the
// number of samples between the data's right end and the cursor (never
// below 0).
int CursorValueOffset(int* cursorX, int writeIndex, int trackLeft, int trackRight,
                      double graphWidth);

// The index whose value the title boxes print, kept inside the store.
int ValueSampleIndex(int writeIndex, int recordCount, int valueOffset);

}  // namespace v9
