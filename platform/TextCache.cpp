#include "platform/TextCache.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {
// Room for glyphs that reach left of their origin or past their advance,
// above the ascent or below the descent.
constexpr int kPad = 2;
}  // namespace

TextCache::TextCache(const QFont& font, int maxEntries) : font_(font), maxEntries_(maxEntries) {
  const QFontMetrics fm(font_);
  ascent_ = fm.ascent();
  height_ = fm.height();
}

const QImage& TextCache::Rendered(const QString& text, COLORREF colour, qreal ratio) {
  if (ratio != ratio_) {
    images_.clear();
    ratio_ = ratio;
  }
  const auto key = std::make_pair(text, static_cast<quint32>(colour));
  auto it = images_.find(key);
  if (it != images_.end()) return *it;
  if (images_.size() >= maxEntries_) images_.clear();

  const QFontMetrics fm(font_);
  const int width = fm.horizontalAdvance(text) + 2 * kPad;
  QImage image(static_cast<int>(std::ceil(width * ratio)),
               static_cast<int>(std::ceil((height_ + 2 * kPad) * ratio)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter q(&image);
  q.setFont(font_);
  q.setPen(ToQColor(colour));
  q.drawText(kPad, kPad + ascent_, text);
  q.end();
  return *images_.insert(key, image);
}

qreal TextCache::RatioOf(QPainter& p) {
  // The ratio of what the engine paints into (a widget's backing store
  // image, an image, a pixmap's image) is a stored number; asking a widget
  // looks up its screen on every text.
  const QPaintEngine* engine = p.paintEngine();
  const QPaintDevice* target = engine && engine->paintDevice() ? engine->paintDevice() : p.device();
  return target ? target->devicePixelRatio() : 1.0;
}

void TextCache::TextOut(QPainter& p, int x, int y, const QString& text, COLORREF colour) {
  if (text.isEmpty()) return;
  p.drawImage(x - kPad, y - kPad, Rendered(text, colour, RatioOf(p)));
}

int TextCache::Width(QPainter& p, const QString& text, COLORREF colour) {
  if (text.isEmpty()) return 0;
  const QImage& image = Rendered(text, colour, RatioOf(p));
  return static_cast<int>(image.deviceIndependentSize().width()) - 2 * kPad;
}

}  // namespace platform
