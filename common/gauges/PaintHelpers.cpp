#include "common/gauges/PaintHelpers.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace common::gauges {

void FillEllipseGradient(QPainter& p, const QRectF& r, const QRectF& over, const QColor& from,
                         const QColor& to, Gradient g) {
  QPointF end;
  switch (g) {
    case Gradient::Down: end = over.bottomLeft(); break;
    case Gradient::Diagonal: end = over.bottomRight(); break;
    case Gradient::Across: end = over.topRight(); break;
  }
  QLinearGradient grad(over.topLeft(), end);
  grad.setColorAt(0, from);
  grad.setColorAt(1, to);
  grad.setSpread(QGradient::RepeatSpread);
  p.setPen(Qt::NoPen);
  p.setBrush(grad);
  p.drawEllipse(r);
}

QFont CentredFont(double points) {
  // Kept by pixel size: every live frame writes its readouts in the same
  // few.
  static QHash<int, QFont> made;
  const int pixels = std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
  auto it = made.find(pixels);
  if (it == made.end()) {
    QFont font(platform::MapFontFace(QStringLiteral("Times New Roman")));
    font.setBold(true);
    font.setPixelSize(pixels);
    it = made.insert(pixels, font);
  }
  return *it;
}

void CentredText(QPainter& p, const QString& text, QPointF topCentre, double points,
                 const QColor& colour) {
  const QFont font = CentredFont(points);
  p.setFont(font);
  p.setPen(colour);
  const double wide = 2000;
  if (const std::optional<QTextLine> line = KeptLine(font, text)) {
    // Centred in a rectangle `wide` across as QPainter::drawText centres it.
    line->draw(&p, QPointF(topCentre.x() - wide / 2 + (wide - line->horizontalAdvance()) / 2, topCentre.y()));
    return;
  }
  p.drawText(QRectF(topCentre.x() - wide / 2, topCentre.y(), wide, wide),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
}

QFont CordiaFont(int cellHeight, int weight) {
  // Capitals about 0.41 of the cell high. The fitted fonts are kept, as
  // every live frame asks for the same few.
  constexpr double kCapOfCell = 0.41;
  static QHash<quint64, QFont> fitted;
  const quint64 key = (static_cast<quint64>(static_cast<quint32>(cellHeight)) << 32) |
                      static_cast<quint32>(weight);
  auto it = fitted.find(key);
  if (it == fitted.end()) {
    QFont font = platform::MakeFont(QStringLiteral("Cordia New"), cellHeight, weight);
    const QFontMetricsF probe(font);
    const double capRatio = probe.capHeight() > 0 ? probe.capHeight() / font.pixelSize() : 0.7;
    font.setPixelSize(std::max(1, static_cast<int>(cellHeight * kCapOfCell / capRatio + 0.5)));
    it = fitted.insert(key, font);
  }
  return *it;
}

namespace {
// The baseline of CordiaText, 0.68 of the cell below its top.
int CordiaBaseline(int y, int cellHeight) {
  constexpr double kBaselineOfCell = 0.68;
  return y + static_cast<int>(cellHeight * kBaselineOfCell + 0.5);
}
// Pixels an antialiased glyph may reach past its font's ascent or descent.
constexpr int kGlyphSpill = 3;
}  // namespace

std::optional<QTextLine> KeptLine(const QFont& font, const QString& text) {
  // A live frame writes the same few readouts again and again, and shaping
  // a text costs more than drawing its glyphs: a text met again is shaped
  // once more and kept. One met only once (a value that keeps moving) is
  // only noted. Both records are let go at once when they hold many.
  constexpr qsizetype kMostKept = 512;
  using Key = std::pair<QFont, QString>;
  static QHash<Key, std::shared_ptr<QTextLayout>> kept;
  static QSet<Key> metOnce;
  if (text.isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) return {};
  Key key{font, text};
  if (const auto it = kept.constFind(key); it != kept.cend()) return (*it)->lineAt(0);
  if (kept.size() + metOnce.size() > kMostKept) {
    kept.clear();
    metOnce.clear();
  }
  if (!metOnce.contains(key)) {
    metOnce.insert(std::move(key));
    return {};
  }
  metOnce.remove(key);
  auto layout = std::make_shared<QTextLayout>(text, font);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return kept.insert(std::move(key), std::move(layout)).value()->lineAt(0);
}

void ShapedTextOut(QPainter& p, int x, int y, const QString& text, platform::COLORREF colour) {
  const std::optional<QTextLine> line = KeptLine(p.font(), text);
  if (!line) return platform::TextOut(p, x, y, text, colour);
  p.save();
  p.setPen(platform::ToQColor(colour));
  line->draw(&p, QPointF(x, y + QFontMetrics(p.font()).ascent() - line->ascent()));
  p.restore();
}

void CordiaText(QPainter& p, int x, int y, int cellHeight, int weight, const QString& text,
                platform::COLORREF colour) {
  p.save();
  const QFont font = CordiaFont(cellHeight, weight);
  p.setPen(platform::ToQColor(colour));
  const int baseline = CordiaBaseline(y, cellHeight);
  if (const std::optional<QTextLine> line = KeptLine(font, text)) {
    line->draw(&p, QPointF(x, baseline - line->ascent()));
  } else {
    p.setFont(font);
    p.drawText(x, baseline, text);
  }
  p.restore();
}

TextRows CordiaRows(int y, int cellHeight, int weight) {
  const QFontMetrics metrics(CordiaFont(cellHeight, weight));
  const int baseline = CordiaBaseline(y, cellHeight);
  return {baseline - metrics.ascent() - kGlyphSpill, baseline + metrics.descent() + kGlyphSpill};
}

TextRows LineRows(const QFont& font, int y) {
  const QFontMetrics metrics(font);
  return {y - kGlyphSpill, y + metrics.height() + kGlyphSpill};
}

QRect TextBand(const QRect& within, TextRows rows) {
  return within & QRect(within.left(), rows.top, within.width(), rows.bottom - rows.top);
}

void WideRectangle(QPainter& p, int left, int top, int right, int bottom, platform::COLORREF pen,
                   int penWidth, platform::COLORREF brush) {
  if (penWidth <= 1) {
    platform::DrawRectangle(p, left, top, right, bottom, pen, brush);
    return;
  }
  if (right <= left || bottom <= top) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(platform::EdgeRect(left, top, right, bottom), platform::ToQColor(brush));
  QPen wide(platform::ToQColor(pen), penWidth);
  wide.setJoinStyle(Qt::MiterJoin);
  p.setPen(wide);
  p.setBrush(Qt::NoBrush);
  // The pen's middle runs on the one-pixel outline of the rectangle.
  p.drawRect(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
  p.restore();
}

bool FaceKey::operator==(const FaceKey& other) const {
  return std::memcmp(numbers.data(), other.numbers.data(), sizeof(double) * numbers.size()) == 0 &&
         text == other.text;
}

void FaceCache::Draw(QPainter& p, const QRect& area, const FaceKey& key,
                     const std::function<void(QPainter&)>& paint) {
  if (!Enabled) {
    if (OnBlack) p.fillRect(area, Qt::black);
    paint(p);
    return;
  }
  if (area.isEmpty()) return;
  if (image_.isNull() || !(key == key_) || area != area_ || onBlack_ != OnBlack) {
    image_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    QPainter ip(&image_);
    ip.translate(-area.left(), -area.top());
    paint(ip);
    ip.end();
    if (OnBlack) {
      // Laid over black as the owner's paint would lay it, and kept
      // without an alpha channel: the copy is then a plain one.
      QImage laid(area.size(), QImage::Format_RGB32);
      laid.fill(Qt::black);
      QPainter lp(&laid);
      lp.drawImage(0, 0, image_);
      lp.end();
      image_ = std::move(laid);
    }
    key_ = key;
    area_ = area;
    onBlack_ = OnBlack;
    ++Renders;
  }
  p.drawImage(area.topLeft(), image_);
}

}  // namespace common::gauges
