/*
 * Does the arithmetic behind the datalog graphs: value texts, the samples that fit the width, and
 * the places of thumb, marker and cursor. The functions keep no state; callers pass in the track
 * edges, counts and earlier positions. Once there are more records than track pixels, places on
 * the track are scaled down.
 */
#include "v9/live/DatalogGraph.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

namespace v9 {

const DatalogChannelInfo& DatalogChannel(int channel) {
  return kDatalogChannels[std::clamp(channel, 0, kDatalogGraphChannels - 1)];
}

int DatalogDivisor(int channel) { return DatalogChannel(channel).factor; }

double DatalogShownValue(int channel, std::int32_t sample) {
  return static_cast<double>(static_cast<float>(sample) / static_cast<float>(DatalogDivisor(channel)));
}

QString DatalogValueText(int channel, std::int32_t sample) {
  if (!DatalogChannel(channel).decimal) return platform::QFormat("%d", static_cast<int>(sample));
  return platform::QFormat("%.1f", DatalogShownValue(channel, sample));
}

int DatalogScrollHeight(const DatalogStore& store) {
  int shown = 0;
  for (int c = 0; c < kDatalogGraphChannels; ++c) shown += store.DatalogChannelShown[c] ? 1 : 0;
  return 30 + 92 * shown;
}

// The newest samples win: 1000 samples on 800 pixels give first 200 and count 800.
SampleWindow VisibleSamples(int graphWidth, int n) {
  n = std::clamp(n, 0, DatalogStore::kSamples);
  if (graphWidth <= 0) return {};
  if (graphWidth >= n) return {0, n};
  return {n - graphWidth, graphWidth};
}

double GraphPointY(double v, double m, double top, double height) {
  if (m <= 0) return top + height;
  // Screen y grows downwards: v 50 of m 100 in a graph 80 high at top 0 gives 40. Values above m
  // stop at the top edge.
  return top + height - std::min(v, m) * height / m;
}

ThumbPlace PlaceThumb(bool recording, int l, int r, int n, int w, const ThumbPlace& previous) {
  const long long t = r - l;
  ThumbPlace p = previous;
  if (recording) {
    if (n == 0) return previous;
    if (t >= n) return {l, l + n, static_cast<double>(n)};
    // With l 50, r 850 and n 1000, t is 800 and left is 50 + 200 * 800 / 1000 = 210, so the thumb
    // is 640 wide.
    p.left = static_cast<int>(l + (n - t) * t / n);
    p.right = r;
    p.width = r - p.left;
    return p;
  }
  if (t >= n) return {l, l + n, previous.width};
  const int width = r - static_cast<int>(l + (n - t) * t / n);
  p.width = width;
  p.right = static_cast<int>(l + static_cast<long long>(w) * t / n);
  p.left = p.right - width;
  // Near the start the thumb would stick out to the left, so it is pushed back to l with its width
  // kept.
  if (p.left < l) p.left = l, p.right = l + width;
  if (p.right >= r) p.right = r, p.left = r - width;
  return p;
}

double PlaceMarker(bool recording, int l, double t, int n, int w) {
  if (recording) return t >= n ? l + n : l + t;
  if (t >= n) return l + w;
  return l + static_cast<double>(w) * t / n;
}

bool ThumbAfterLoad(int l, int r, int n, double* thumbWidth, int* cursorX) {
  if (n <= 0) return false;
  const long long t = r - l;
  if (t >= n) {
    *thumbWidth = n;
    *cursorX = l + n;
  } else {
    *thumbWidth = r - static_cast<int>(l + (n - t) * t / n);
    *cursorX = r;
  }
  return true;
}

int MarkerDragIndex(int x, int l, int r, int n, double t, double* markerX) {
  const int m = std::clamp(x, l, std::max(l, r));
  *markerX = m;
  if (t <= 0) return 0;
  // On a track from 50 to 850 with 1000 records, x 450 gives 400 * 1000 / 800 = index 500.
  return static_cast<int>(static_cast<double>(m - l) * n / t);
}

int CursorValueOffset(int* cursorX, int w, int l, int r, double t) {
  // The cursor is first pulled back to the last record, so the offset belongs to the corrected
  // place.
  if (*cursorX > w + l) *cursorX = w + l;
  int offset;
  if (*cursorX == r)
    offset = 0;
  else if (t > w)
    offset = w - *cursorX + l;
  else
    offset = static_cast<int>(l + t - *cursorX);
  return std::max(offset, 0);
}

int ValueSampleIndex(int w, int n, int offset) {
  if (w == 0 && n == 0) return 0;
  return std::clamp(w - offset, 0, DatalogStore::kSamples - 1);
}

}  // namespace v9
