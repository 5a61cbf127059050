#include "platform/Gdi.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>

namespace platform {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QRect EdgeRect(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

namespace {
// Fonts the programs use that the system keeps outside the font path:
// Wine's Tahoma has the metrics the dialogs were laid out with.
const char* const kProgramFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

QHash<QString, QString>& MappedFaces() {
  static QHash<QString, QString> cache;
  return cache;
}
}  // namespace

int RegisterProgramFonts() {
  static int registered = -1;
  if (registered >= 0) return registered;
  registered = 0;
  for (const char* file : kProgramFontFiles) {
    if (QFile::exists(QString::fromLatin1(file)) &&
        QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0)
      ++registered;
  }
  MappedFaces().clear();
  return registered;
}

QString MapFontFace(const QString& face) {
  // The dialog templates ask for "MS Shell Dlg" with the shell-font style,
  // which stands for Tahoma; the controls the dialogs create themselves
  // name Tahoma directly. Where Tahoma is missing a wider face stands in.
  static const QHash<QString, QStringList> candidates = {
      {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
      {"Tahoma", {"Tahoma", "DejaVu Sans", "Liberation Sans"}},
      {"MS Shell Dlg", {"Tahoma", "DejaVu Sans", "Liberation Sans"}},
      {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans"}},
      {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
      // Cordia New's Latin letters are narrow: a narrow sans stands in
      // before a condensed one.
      {"Cordia New", {"Nimbus Sans Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed", "DejaVu Sans"}},
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
  };
  QHash<QString, QString>& cache = MappedFaces();
  auto hit = cache.find(face);
  if (hit != cache.end()) return *hit;
  QString chosen = face;
  // A family installed by more than one foundry is listed as "Family
  // [foundry]"; the plain name finds either.
  QStringList installed = QFontDatabase::families();
  for (QString& family : installed) family.remove(QRegularExpression(QStringLiteral(" \\[[^]]*\\]$")));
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

namespace {
FixedTextWatch& Watch() {
  static FixedTextWatch watch;
  return watch;
}
}  // namespace

void SetFixedTextWatchForTest(FixedTextWatch watch) { Watch() = std::move(watch); }

void ReportFixedText(const QString& text, const QFont& font, int room) {
  if (Watch()) Watch()(text, font, room);
}

}  // namespace platform
