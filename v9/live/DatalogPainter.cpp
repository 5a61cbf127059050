#include "v9/live/DatalogPainter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "platform/NumberText.h"

namespace v9 {

namespace {

QColor Argb(int a, int r, int g, int b) { return QColor(r, g, b, a); }

void DrawCentred(QPainter& p, double cx, double top, const QString& text) {
  const QFontMetricsF fm(p.font());
  p.drawText(QPointF(cx - fm.horizontalAdvance(text) / 2, top + fm.ascent()), text);
}

void DrawChannelGraph(QPainter& p, const DatalogStore& store, DatalogViewState& s, int x, int y,
                      int wv, int h, int channel, double m) {
  const DatalogChannelInfo& info = DatalogChannel(channel);
  const QColor colour = Argb(info.a, info.r, info.g, info.b);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(QRectF(x, y, wv - 40, h));

  const double f = h / 12.0;
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(std::max(1.0, f));
  p.setFont(font);
  const double fontPx = QFontMetricsF(font).height();
  for (int i = 0; i <= 4; ++i) {
    if (i == 2) {
      p.setPen(QPen(QColor(255, 255, 255, 128), 1));
      p.drawLine(QPointF(x, y + h / 2.0), QPointF(wv, y + h / 2.0));
      p.setPen(QPen(Qt::white, 1));
    }
    DrawCentred(p, 20, y + i * h / 4.0 - fontPx / 2,
                platform::QFormat("%.0f", m - i * m / 4));
  }

  s.GraphWidth = wv - x;
  const int n = std::clamp(store.DatalogWriteIndex, 0, DatalogStore::kSamples);
  const SampleWindow win = VisibleSamples(static_cast<int>(s.GraphWidth), n);
  const int columns = std::min(win.count, kDatalogMaxColumns);
  const std::int32_t* samples =
      store.DatalogChannels.data() + static_cast<size_t>(channel) * DatalogStore::kSamples + win.first;
  const int used = ReduceToColumns(samples, win.count, columns, s.Columns.data());
  // One column per pixel while the samples fit; a wider graph spreads its
  // columns over the width.
  const double step = used > 0 && win.count > used ? static_cast<double>(win.count) / used : 1.0;
  int points = 0;
  for (int c = 0; c < used; ++c) {
    const ColumnRange& r = s.Columns[c];
    const double px = x + c * step;
    const double yMin = GraphPointY(DatalogShownValue(channel, r.min), m, y, h);
    const double yMax = GraphPointY(DatalogShownValue(channel, r.max), m, y, h);
    if (r.min == r.max) {
      s.Points[points++] = QPointF(px, yMin);
    } else {
      s.Points[points++] = QPointF(px, r.minFirst ? yMin : yMax);
      s.Points[points++] = QPointF(px, r.minFirst ? yMax : yMin);
    }
  }

  const int valueIndex =
      ValueSampleIndex(store.DatalogWriteIndex, store.DatalogRecordCount, s.ValueOffset);
  const QString valueText = DatalogValueText(channel, store.Sample(channel, valueIndex));

  if (store.DatalogRecording)
    s.CursorX = s.GraphWidth > 0 ? static_cast<int>(x + s.GraphWidth) : x;

  if (points >= 2) {
    // Drawn as separate segments: a long, often self-crossing polyline is
    // stroked as one path, which costs far more than its segments.
    for (int i = 1; i < points; ++i) s.Segments[i - 1] = QLineF(s.Points[i - 1], s.Points[i]);
    p.setPen(QPen(colour, 2));
    p.drawLines(s.Segments.data(), points - 1);
  }
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(QPointF(s.CursorX, y), QPointF(s.CursorX, y + h));

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 255));
  p.drawRect(QRectF(42, y + 2, 14 * f, 4 * f));
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(42, y + 2 * f), QPointF(42 + 14 * f, y + 2 * f));
  DrawCentred(p, 42 + 7 * f, y + 2, QString::fromUtf8(info.label));
  DrawCentred(p, 42 + 7 * f, y + 2 + 2 * f, valueText);
}

void DrawPositionBar(QPainter& p, const DatalogStore& store, DatalogViewState& s, int w) {
  const int top = s.ScrollY;
  p.setPen(Qt::NoPen);
  p.fillRect(QRect(0, top, w, 25), QColor(128, 128, 128));
  p.fillRect(QRect(s.ClientRect.left(), top + 5, s.ClientRect.width(), 16), QColor(64, 64, 64));
  const int l = s.TrackLeft(), r = s.TrackRight();
  ThumbPlace previous = s.Thumb;
  previous.width = s.ThumbWidth;
  s.Thumb = PlaceThumb(store.DatalogRecording, l, r, store.DatalogRecordCount,
                       store.DatalogWriteIndex, previous);
  s.ThumbWidth = s.Thumb.width;
  s.ThumbRect = QRect(s.Thumb.left, 5, s.Thumb.right - s.Thumb.left, 16);
  p.fillRect(QRect(s.Thumb.left, top + 5, s.Thumb.right - s.Thumb.left, 16), QColor(255, 0, 0));
  p.fillRect(QRectF(s.MarkerX - 5, top + 3, 10, 20), Qt::white);
  s.MarkerLeft = static_cast<int>(s.MarkerX - 5);
}

}  // namespace

void DrawDatalogGraphs(QPainter& p, const DatalogStore& store, DatalogViewState& s, int w, int h,
                       int scrollY) {
  p.setRenderHint(QPainter::Antialiasing, true);
  s.ScrollY = scrollY;
  s.ClientRect = QRect(QPoint(kDatalogTrackLeft, 0), QPoint(w - 10 - 1, h - 1));
  s.TrackRect = s.ClientRect;
  s.MarkerX = PlaceMarker(store.DatalogRecording, s.TrackLeft(), s.GraphWidth,
                          store.DatalogRecordCount, store.DatalogWriteIndex);
  int y = kDatalogFirstGraphTop;
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    if (!store.DatalogChannelShown[c]) continue;
    DrawChannelGraph(p, store, s, kDatalogTrackLeft, y, w - 10, kDatalogGraphHeight, c,
                     static_cast<double>(store.DatalogChannelMax[c]));
    y += kDatalogGraphStep;
  }
  DrawPositionBar(p, store, s, w);
}

}  // namespace v9
