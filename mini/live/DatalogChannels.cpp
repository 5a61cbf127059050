/*
 * Holds the display settings of the datalog channels and the arithmetic that turns samples into
 * text, plot rows, time lines, cursor positions and legend ticks. Samples of channel 0 are whole
 * numbers, the others hundredths, and DatalogShownValue and DatalogTraceScale must agree on that.
 * The functions work only on their arguments, except DatalogTimeGridLines, which carries its
 * counters from one call to the next.
 */
#include "mini/live/DatalogChannels.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

namespace mini {

namespace {
using platform::RGB;
#define DEG "[\u0E10c]"
// The position in the table is the channel number. The value formats go through QFormat, so a
// percent sign is doubled there, while the captions are plain text with a single one.
const DatalogChannelInfo kChannels[DatalogStore::kChannels] = {
    {RGB(0, 0, 0), "%.0f Rpm", "Engine Rpm (x1000)", 1000, "Engine rpm", 1, 16000},
    {RGB(128, 0, 255), "%.1f Tps [%%]", "TPS [%] (x10)", 10, "Tps", 1, 100},
    {RGB(255, 0, 255), "%.1f MAP [kPa]", "MAP [kPa] (x10)", 10, "Map", 1, 110},
    {RGB(128, 64, 64), "%.1f Engine Temp " DEG, "Engine Temp " DEG " (x10)", 10, "ECT", 1, 140},
    {RGB(128, 128, 255), "%.1f IAT Temp " DEG, "IAT Temp " DEG " (x10)", 10, "IAT", 1, 80},
    {RGB(0, 255, 0), "%.2f AFR-In", "AFR-Internal", 1, "AF-Internal", 1, 20},
    {RGB(255, 128, 0), "%.2f Battery [v.]", "Battery [Volt]", 1, "Battery", 1, 20},
    {RGB(0, 0, 255), "%.2f Ignition [deg.]", "Ignition degree [deg.]", 1, "Ignition degree", 1, 60},
    {RGB(255, 0, 0), "%.2f Injection [pw.]", "Injection pw [mS.]", 1, "Injection pulse width", 1, 30},
    {RGB(128, 128, 128), "%.2f Ignition [pw.]", "Ignition pw [mS.]", 1, "Ignition pulse width", 1, 15},
    {RGB(128, 128, 0), "%.2f Injection [deg.]", "Injection degree [deg.] (x10)", 10, "Injection degree", 1, 380},
    {RGB(0, 128, 64), "%.2f AFR-Ex", "AFR-Wideband", 1, "AF-External", 1, 20},
    {RGB(128, 0, 255), "%.1f Speed [km/h]", "Speed [km/h] (x10)", 10, "Speed", 1, 250},
    {RGB(128, 128, 192), "%.1f Humidity [%%]", "Humidity [%] (x10)", 10, "Humidity", 1, 100},
    {RGB(0, 255, 255), "%.1f Barometer [kPa]", "Barometer [kPa] (x10)", 10, "Barometer", 1, 250},
};
#undef DEG
}  // namespace

const DatalogChannelInfo& DatalogChannel(int channel) {
  // A channel outside the table gets the first or last entry instead of reading past the array.
  return kChannels[std::clamp(channel, 0, DatalogStore::kChannels - 1)];
}

double DatalogShownValue(int channel, std::int32_t sample) {
  // A sample of 1345 is shown as 13.45 on channel 3 but as 1345 on channel 0.
  return channel == 0 ? static_cast<double>(sample) : sample / 100.0;
}

QString DatalogValueLine(int channel, std::int32_t sample) {
  return platform::QFormat(DatalogChannel(channel).valueFormat,
                           DatalogShownValue(channel, sample));
}

double DatalogRow(double v, double maximum, double plotHeight) {
  // A maximum of zero, infinity or NaN has no scale, so the value is put on the zero row instead
  // of dividing by it.
  if (!(maximum != 0) || !std::isfinite(maximum)) return plotHeight;
  // With plotHeight 200 and maximum 100, a value of 50 lands on row 200 - 50 * 195 / 100 = 102.5,
  // and 100 lands on row 5.
  return plotHeight - v * (plotHeight - 5) / maximum;
}

common::datalog::TraceScale DatalogTraceScale(int channel, double maximum, double plotHeight,
                                              int paneHeight) {
  common::datalog::TraceScale s;
  // The divisor is applied to raw samples and must match DatalogShownValue, or trace and value
  // line would disagree.
  s.divisor = channel == 0 ? 1 : 100;
  s.maximum = maximum;
  s.zeroRow = plotHeight;
  s.maximumRow = 5;
  s.cutTop = -4;
  s.cutBottom = paneHeight + 4;
  return s;
}

std::vector<TimeGridLine> DatalogTimeGrid(int count, float step) {
  DatalogTimeGridLines lines;
  return lines.For(count, step);
}

const std::vector<TimeGridLine>& DatalogTimeGridLines::For(int count, float step) {
  // Written as a negated equality so that a NaN step also counts as changed and clears the old
  // lines.
  if (count < count_ || !(step == step_)) {
    lines_.clear();
    count_ = 0;
    step_ = step;
    x_ = c_ = 0;
    second_ = 1;
    ticks_ = 0;
  }
  if (!(step > 0) || !std::isfinite(step)) return lines_;
  const float perSecond = 1.0f / step;
  // The period is the number of ticks between labelled lines. At step 0.5 a tick comes every 2
  // records, so the first line is at x 40 with label 20; at step 1 it is at x 50 with label 50.
  const int period = step == 1.0f ? 50 : step == 0.5f ? 20 : 10;
  for (int j = count_; j < count; ++j) {
    c_ += 1;
    if (c_ >= perSecond) {
      c_ = 0;
      x_ += perSecond;
      const int second = second_++;
      if (++ticks_ >= period) {
        ticks_ = 0;
        if (j != 0) lines_.push_back({x_, QString::number(second)});
      }
    }
  }
  // The counters now stand just after record count_, so a later call with more records goes on
  // from there.
  count_ = std::max(count_, count);
  return lines_;
}

int DatalogCursorAt(int x, int paneLeft, int paneRight, int count) {
  const int width = paneRight - paneLeft;
  if (width <= 0 || count <= 0) return 0;
  double p = 0;
  if (x > paneLeft && x < paneRight)
    p = x - paneLeft;
  else if (x >= paneRight)
    p = width;
  // For a pane from 100 to 500, x 300 and 1000 records this gives 200 * 1000 / 400 = 500. The
  // right edge gives count itself, one past the last record, unless the store is full.
  const int cursor = static_cast<int>(p * count / width);
  return std::clamp(cursor, 0, std::min(count, DatalogStore::kSamples - 1));
}

int DatalogHandleX(int paneLeft, int paneWidth, int cursor, int count) {
  if (count <= 0 || paneWidth <= 0) return paneLeft;
  return paneLeft + static_cast<int>(static_cast<double>(cursor) * paneWidth / count);
}

int DatalogValueIndex(int cursor) { return std::clamp(cursor, 0, DatalogStore::kSamples - 1); }

std::vector<LegendTick> DatalogLegendTicks(int k, double maximum) {
  const DatalogChannelInfo& info = DatalogChannel(k);
  const bool afr = k == 5 || k == 11;
  // The two AFR channels run down to 10 instead of 0: a maximum of 20 gives steps of 10 / 6.
  const double w = afr ? (maximum - 10) / 6 : maximum / 6;
  std::vector<LegendTick> ticks;
  double v = maximum;
  for (int t = 0; t <= 6; ++t) {
    // Repeated subtraction can leave the last tick a hair below zero, which would print as -0.0.
    if (v < 0) v = 0;
    const double shown = v / info.legendDivisor;
    int dy;
    if (k == 0)
      dy = v >= 10000 ? 16 : 8;
    else if (k == 3)
      dy = v / 10 >= 100 ? 25 : v / 10 >= 10 ? 20 : 10;
    else
      dy = shown >= 100 ? 23 : shown >= 10 ? 16 : 8;
    ticks.push_back({platform::QFormat("%.1f", shown), dy});
    v -= w;
  }
  return ticks;
}

int DatalogRecordsShown(const DatalogStore& d) {
  return std::clamp(static_cast<int>(d.RecordCount), 0, DatalogStore::kSamples);
}

double DatalogPlotHeight(const DatalogStore& d) { return d.GraphHeight > 0 ? d.GraphHeight : 200.0; }

}  // namespace mini
