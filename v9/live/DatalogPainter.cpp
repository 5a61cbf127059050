/*
 * Paints the shown channels' graphs one below the other and then the position strip, and leaves in
 * DatalogViewState the rectangles and positions found on the way. A paint sets up the client
 * rectangle and marker, goes through the shown channels in order, and draws the strip last so that
 * it covers graphs scrolled beneath it. The state must live on between paints: it holds the
 * traces, the laid-out texts and the cursor. Each channel updates its trace before testing the
 * dirty region, because the rows the trace covers decide whether it needs drawing.
 */
#include "v9/live/DatalogPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Gdi.h"
#include "platform/NumberText.h"

namespace v9 {

namespace {

// Alpha comes first here but last in QColor's constructor.
QColor Argb(int a, int r, int g, int b) { return QColor(r, g, b, a); }

// Draws text centred on cx; gives its right end.
double DrawCentred(QPainter& p, const QFontMetricsF& fm, double cx, double top,
                   const QString& text) {
  // drawText places the baseline, so the ascent is added to make `top` the upper edge of the text.
  const double width = fm.horizontalAdvance(text);
  p.drawText(QPointF(cx - width / 2, top + fm.ascent()), text);
  return cx + width / 2;
}

// The pixel-column spans of the dirty area, merged.
struct Spans {
  // Both ends of a span are inclusive, as QRect::left and QRect::right give them. When a ninth
  // separate span would be needed, `everything` is set and the caller paints the full width
  // instead.
  std::array<std::pair<int, int>, 8> span{};
  int count = 0;
  bool everything = false;
};

// The spans of the dirty rectangles that reach into the rows top..bottom.
Spans DirtySpans(const QRegion& dirty, int top, int bottom) {
  // Spans that overlap or touch are joined: 10..20 and 21..30 become 10..30, since 21 <= 20 + 1.
  // Rectangles wholly above or below the given rows are passed over.
  Spans s;
  for (const QRect& r : dirty) {
    if (r.bottom() < top || r.top() > bottom) continue;
    std::pair<int, int> next{r.left(), r.right()};
    bool merged = false;
    for (int i = 0; i < s.count && !merged; ++i) {
      auto& have = s.span[static_cast<size_t>(i)];
      if (next.first <= have.second + 1 && next.second >= have.first - 1) {
        have = {std::min(have.first, next.first), std::max(have.second, next.second)};
        merged = true;
      }
    }
    if (merged) continue;
    if (s.count == static_cast<int>(s.span.size())) {
      s.everything = true;
      return s;
    }
    s.span[static_cast<size_t>(s.count++)] = next;
  }
  return s;
}

// Draws one graph from back to front: frame and scale, trace, cursor, then the title box. `wv` is
// the x of the right edge, not a width; with w = 640 it is 630, which gives 590 columns from x =
// 40.
void DrawChannelGraph(QPainter& p, const DatalogStore& store, DatalogViewState& s, int x, int y,
                      int wv, int h, int channel, double m, const QRegion& dirty,
                      const QFont& font) {
  const DatalogChannelInfo& info = DatalogChannel(channel);
  const double f = h / 12.0;
  const QFontMetricsF fm(font);
  const double fontPx = fm.height();

  s.GraphWidth = wv - x;
  // The write index is held to 0..kSamples so that the window stays within this channel's samples.
  const int n = std::clamp(store.DatalogWriteIndex, 0, DatalogStore::kSamples);
  const SampleWindow win = VisibleSamples(static_cast<int>(s.GraphWidth), n);
  // At most one column per pixel: the window never holds more samples.
  const int columns = std::clamp(static_cast<int>(s.GraphWidth), 0, kDatalogMaxColumns);
  // Rows grow downwards, so zero lies on the bottom edge y + h and the maximum on the top edge y.
  common::datalog::TracePlot& trace = s.Traces[static_cast<size_t>(channel)];
  common::datalog::TraceScale scale;
  scale.divisor = DatalogDivisor(channel);
  scale.maximum = m;
  scale.zeroRow = y + h;
  scale.maximumRow = y;
  scale.capAtMaximum = true;
  // The channels lie one after another in a single array, channel c starting at c * kSamples. The
  // update comes before the early return below, so TopRow and BottomRow describe the present
  // samples.
  trace.Update(store.DatalogChannels.data() + static_cast<size_t>(channel) * DatalogStore::kSamples,
               win.first, win.count, columns, scale);

  if (store.DatalogRecording)
    s.CursorX = s.GraphWidth > 0 ? static_cast<int>(x + s.GraphWidth) : x;

  // The frame, scale and title reach from half a text line above the graph
  // to half a line below; a trace may reach below it.
  const QRect band(0, static_cast<int>(y - fontPx), wv + 10,
                   static_cast<int>(h + 2 * fontPx) + 1);
  // Two separate tests, because a trace that reaches out of the band can need repainting while the
  // frame and texts do not.
  const bool bandDirty = dirty.intersects(band);
  const QRect traceBand(0, trace.TopRow(), wv + 10, trace.BottomRow() - trace.TopRow() + 1);
  if (!bandDirty && !dirty.intersects(traceBand)) return;

  // The texts are laid out again only for a new maximum or on the first paint, when the title is
  // still empty. A maximum of 8000 gives 8000, 6000, 4000, 2000 and 0 from top to bottom.
  if (s.ScaleMaximum[static_cast<size_t>(channel)] != m ||
      s.Titles[static_cast<size_t>(channel)].text().isEmpty()) {
    s.ScaleMaximum[static_cast<size_t>(channel)] = m;
    for (int i = 0; i <= 4; ++i) {
      QStaticText& text = s.ScaleTexts[static_cast<size_t>(channel)][static_cast<size_t>(i)];
      text.setText(platform::QFormat("%.0f", m - i * m / 4));
      text.setTextFormat(Qt::PlainText);
      text.prepare(QTransform(), font);
    }
    QStaticText& title = s.Titles[static_cast<size_t>(channel)];
    title.setText(QString::fromUtf8(info.label));
    title.setTextFormat(Qt::PlainText);
    title.prepare(QTransform(), font);
  }

  if (bandDirty) {
    // The frame: a 1-pixel white line on the pixel edges, half over each
    // pixel beside it.
    const QColor half(255, 255, 255, 128);
    const int right = wv;
    p.fillRect(QRect(x - 1, y - 1, right - x + 2, 2), half);
    p.fillRect(QRect(x - 1, y + h - 1, right - x + 2, 2), half);
    // The side strips start below the top strip and end above the bottom one; overlapping
    // half-transparent fills would make the corners brighter.
    p.fillRect(QRect(x - 1, y + 1, 2, h - 2), half);
    p.fillRect(QRect(right - 1, y + 1, 2, h - 2), half);
    if (dirty.intersects(QRect(0, band.top(), x, band.height()))) {
      p.setFont(font);
      p.setPen(QPen(Qt::white, 1));
      for (int i = 0; i <= 4; ++i) {
        const QStaticText& text = s.ScaleTexts[static_cast<size_t>(channel)][static_cast<size_t>(i)];
        // Each text is centred on x = 20 and on its own quarter line; with h = 80 these lie 0, 20,
        // 40, 60 and 80 below y.
        p.drawStaticText(QPointF(20 - text.size().width() / 2, y + i * h / 4.0 - fontPx / 2), text);
      }
    }
    // The half-white middle line, likewise.
    const QColor quarter(255, 255, 255, 64);
    p.fillRect(QRect(x, static_cast<int>(std::floor(y + h / 2.0)) - 1, right - x, 2), quarter);
  }

  const QColor colour = Argb(info.a, info.r, info.g, info.b);
  // The spans come from the trace's own rows, not the band's, so parts of the trace outside the
  // frame are repainted too.
  const Spans spans = DirtySpans(dirty, trace.TopRow(), trace.BottomRow());
  if (spans.everything) {
    trace.Paint(p, colour, x, x - 2, wv + 2);
  } else {
    for (int i = 0; i < spans.count; ++i)
      trace.Paint(p, colour, x, spans.span[static_cast<size_t>(i)].first,
                  spans.span[static_cast<size_t>(i)].second);
  }
  // The cursor and the title box lie inside the band, so a clean band leaves nothing more to draw.
  if (!bandDirty) return;

  // The cursor, a 2-pixel red line centred on the pixel edge CursorX.
  p.fillRect(QRect(s.CursorX - 1, y, 2, h), Qt::red);

  // With h = 80, f is 6.67 and the box about 93 by 27 pixels: the title goes in the upper half,
  // the value in the lower.
  const QRectF box(42, y + 2, 14 * f, 4 * f);
  if (!dirty.intersects(box.toAlignedRect())) return;
  const int valueIndex =
      ValueSampleIndex(store.DatalogWriteIndex, store.DatalogRecordCount, s.ValueOffset);
  const QString valueText = DatalogValueText(channel, store.Sample(channel, valueIndex));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 255));
  p.drawRect(box);
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(42, y + 2 * f), QPointF(42 + 14 * f, y + 2 * f));
  const QStaticText& title = s.Titles[static_cast<size_t>(channel)];
  platform::ReportFixedText(title.text(), font, static_cast<int>(box.width()));
  const double labelWidth = title.size().width();
  p.drawStaticText(QPointF(42 + 7 * f - labelWidth / 2, y + 2), title);
  const double labelRight = 42 + 7 * f + labelWidth / 2;
  const double valueRight = DrawCentred(p, fm, 42 + 7 * f, y + 2 + 2 * f, valueText);
  // TitleRight only grows here, so it ends up covering the widest box or text of the graphs. The
  // box alone ends at 135.33, which gives 136 + 2 = 138.
  s.TitleRight = std::max(
      s.TitleRight, static_cast<int>(std::ceil(std::max({box.right(), labelRight, valueRight}))) + 2);
}

// Painting adds the scroll offset to keep the strip at the top of the view, while ThumbRect is
// stored without it, in client coordinates.
void DrawPositionBar(QPainter& p, const DatalogStore& store, DatalogViewState& s, int w) {
  const int top = s.ScrollY;
  p.setPen(Qt::NoPen);
  p.fillRect(QRect(0, top, w, 25), QColor(128, 128, 128));
  p.fillRect(QRect(s.ClientRect.left(), top + 5, s.ClientRect.width(), 16), QColor(64, 64, 64));
  const int l = s.TrackLeft(), r = s.TrackRight();
  ThumbPlace previous = s.Thumb;
  // The width is taken from ThumbWidth, so a value put there since the last paint is the one
  // PlaceThumb receives.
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
  // A full paint takes one graph step more above and below the view: scrollY = 200 and h = 400
  // give 580 rows from 110. The lower bounds of 1 keep the region from being empty.
  DrawDatalogGraphs(p, store, s, w, h, scrollY,
                    QRegion(0, scrollY - kDatalogGraphStep, std::max(w, 1),
                            std::max(h, 1) + 2 * kDatalogGraphStep));
}

void DrawDatalogGraphs(QPainter& p, const DatalogStore& store, DatalogViewState& s, int w, int h,
                       int scrollY, const QRegion& dirty) {
  p.setRenderHint(QPainter::Antialiasing, true);
  s.ScrollY = scrollY;
  // This QRect constructor takes an inclusive bottom-right corner, hence the extra - 1: the width
  // is w - 50 and TrackRight() gives w - 10.
  s.ClientRect = QRect(QPoint(kDatalogTrackLeft, 0), QPoint(w - 10 - 1, h - 1));
  s.TrackRect = s.ClientRect;
  s.MarkerX = PlaceMarker(store.DatalogRecording, s.TrackLeft(), s.GraphWidth,
                          store.DatalogRecordCount, store.DatalogWriteIndex);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(std::max(1.0, kDatalogGraphHeight / 12.0));
  int y = kDatalogFirstGraphTop;
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    // A hidden channel does not advance y, so the shown graphs close up at 40, 130, 220 and so on.
    if (!store.DatalogChannelShown[c]) continue;
    DrawChannelGraph(p, store, s, kDatalogTrackLeft, y, w - 10, kDatalogGraphHeight, c,
                     static_cast<double>(store.DatalogChannelMax[c]), dirty, font);
    y += kDatalogGraphStep;
  }
  DrawPositionBar(p, store, s, w);
}

}  // namespace v9
