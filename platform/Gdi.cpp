#include "platform/Gdi.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace platform {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QRect EdgeRect(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

QString MapFontFace(const QString& face) {
  static const QHash<QString, QStringList> candidates = {
      {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
      {"Tahoma", {"DejaVu Sans", "Liberation Sans"}},
      {"MS Shell Dlg", {"DejaVu Sans", "Liberation Sans"}},
      {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans"}},
      {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
      {"Cordia New", {"DejaVu Sans Condensed", "Liberation Sans Narrow", "DejaVu Sans"}},
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
  };
  static QHash<QString, QString> cache;
  auto hit = cache.find(face);
  if (hit != cache.end()) return *hit;
  QString chosen = face;
  const QStringList installed = QFontDatabase::families();
  auto it = candidates.find(face);
  if (it != candidates.end()) {
    for (const QString& family : *it) {
      if (installed.contains(family)) {
        chosen = family;
        break;
      }
    }
  }
  cache.insert(face, chosen);
  return chosen;
}

QFont MakeFont(const QString& face, int height, int weight, bool italic) {
  QFont f(MapFontFace(face));
  // A logical font's height is its cell height; Qt's pixel size is the em
  // height, about 0.86 of the cell for the fonts used here.
  int px = height > 0 ? std::max(1, static_cast<int>(height * 0.86 + 0.5)) : 12;
  f.setPixelSize(px);
  f.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
  f.setItalic(italic);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void DrawRectangle(QPainter& p, int left, int top, int right, int bottom, COLORREF pen,
                   COLORREF brush) {
  if (right <= left || bottom <= top) return;
  p.fillRect(EdgeRect(left, top, right, bottom), ToQColor(brush));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(ToQColor(pen), 1));
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline on the inside edges of the rectangle.
  p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  p.restore();
}

void FillRect(QPainter& p, int left, int top, int right, int bottom, COLORREF brush) {
  if (right <= left || bottom <= top) return;
  p.fillRect(EdgeRect(left, top, right, bottom), ToQColor(brush));
}

void DrawLine(QPainter& p, int x1, int y1, int x2, int y2, COLORREF pen, int width) {
  p.save();
  p.setPen(QPen(ToQColor(pen), width));
  p.drawLine(x1, y1, x2, y2);
  p.restore();
}

void TextOut(QPainter& p, int x, int y, const QString& text, COLORREF colour) {
  p.save();
  p.setPen(ToQColor(colour));
  QFontMetrics fm(p.font());
  p.drawText(x, y + fm.ascent(), text);
  p.restore();
}

}  // namespace platform
