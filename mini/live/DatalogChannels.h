#pragma once
// The fifteen channels of QueltEFI8's PC datalog as the graph, the side
// panes and the setup dialog show them, and the arithmetic of the graph,
// the time strip and the legend.
#include <QString>
#include <cstdint>
#include <vector>

#include "common/datalog/TracePlot.h"
#include "mini/core/LiveValues.h"
#include "platform/Gdi.h"

namespace mini {

struct DatalogChannelInfo {
  platform::COLORREF colour;      // trace, legend and value line
  const char* valueFormat;        // value line, of the shown value
  const char* legendCaption;
  double legendDivisor;           // tick labels show value / divisor
  const char* setupName;          // the setup dialog's check box
  int maxLow, maxHigh;            // the range of a maximum entered there
};
const DatalogChannelInfo& DatalogChannel(int channel);
// The records the panes show: the store's count kept inside its samples.
int DatalogRecordsShown(const DatalogStore& d);
// The height of each channel's plot (200 before the graph's first layout).
double DatalogPlotHeight(const DatalogStore& d);

// The shown value of a sample: the sample for channel 0, else / 100.
double DatalogShownValue(int channel, std::int32_t sample);
// The value pane's line of channel k for a sample.
QString DatalogValueLine(int channel, std::int32_t sample);

// The row of a shown value v on a graph whose band runs from row 5
// (the maximum) to row plotHeight (zero). Values outside are not clamped.
double DatalogRow(double v, double maximum, double plotHeight);
// The same rows for the trace of channel k, cut to the pane of height
// paneHeight with a few rows to spare.
common::datalog::TraceScale DatalogTraceScale(int channel, double maximum, double plotHeight,
                                              int paneHeight);

// A time-grid line: its x and the seconds label.
struct TimeGridLine {
  double x;
  QString label;
};
// The labelled lines of `count` records taken `step` seconds apart.
std::vector<TimeGridLine> DatalogTimeGrid(int count, float step);

// The same lines kept between paints: more records only add the lines of
// the new ones; fewer records or another step build them again.
class DatalogTimeGridLines {
 public:
  const std::vector<TimeGridLine>& For(int count, float step);

 private:
  std::vector<TimeGridLine> lines_;
  int count_ = 0;
  float step_ = 0;
  float x_ = 0, c_ = 0;
  int second_ = 1, ticks_ = 0;
};

// The cursor record for a handle dragged to x over the graph pane L..R, for
// `count` records; inside 0..count, 0 for a pane without width.
int DatalogCursorAt(int x, int paneLeft, int paneRight, int count);
// The handle's centre x for the cursor; the pane's left edge for an empty
// log or a pane without width.
int DatalogHandleX(int paneLeft, int paneWidth, int cursor, int count);
// The record whose values the value pane shows: the cursor kept inside the
// store.
int DatalogValueIndex(int cursor);

// The legend of channel k: seven tick labels from the maximum down and
// how far below its tick each is written.
struct LegendTick {
  QString text;
  int dy;
};
std::vector<LegendTick> DatalogLegendTicks(int channel, double maximum);

}  // namespace mini
