#include "platform/Gdi.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <utility>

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

namespace {
// A face as the programs spell it, reduced to its letters: "Cordia New",
// "CordiaNew" and "cordia new" name the same face.
QString FaceKey(const QString& face) {
  QString key;
  for (QChar c : face)
    if (!c.isSpace()) key += c.toLower();
  return key;
}

// The installed families that stand in for each face, nearest metrics
// first; none is wider than the face it stands for. The dialog templates
// ask for "MS Shell Dlg" with the shell-font style, which stands for
// Tahoma; Tahoma itself is Wine's, with Tahoma's metrics. Thai letters,
// which none of them has, come from the system's Thai font.
const QHash<QString, QStringList>& StandIns() {
  static const QHash<QString, QStringList> standIns = [] {
    const std::pair<const char*, QStringList> faces[] = {
        {"Tahoma", {"Tahoma", "Liberation Sans"}},
        {"MS Shell Dlg", {"Tahoma", "Liberation Sans"}},
        {"Arial", {"Liberation Sans", "Arimo"}},
        {"Microsoft Sans Serif", {"Liberation Sans", "Arimo"}},
        {"MS Sans Serif", {"Liberation Sans", "Arimo"}},
        {"Times New Roman", {"Liberation Serif", "Tinos"}},
        {"Courier New", {"Liberation Mono", "Cousine"}},
        // Cordia New's Latin letters are narrow, and so are AngsanaUPC's
        // serif ones: narrow faces of the same kind stand in.
        {"Cordia New", {"Nimbus Sans Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed"}},
        {"AngsanaUPC", {"Nimbus Roman", "Liberation Serif", "DejaVu Serif Condensed"}},
    };
    QHash<QString, QStringList> byKey;
    for (const auto& [face, families] : faces) byKey.insert(FaceKey(QString::fromLatin1(face)), families);
    return byKey;
  }();
  return standIns;
}

// The installed families by their plain names: a family installed by more
// than one foundry is listed as "Family [foundry]".
bool Installed(const QString& family) {
  static const QRegularExpression foundry(QStringLiteral(" \\[[^]]*\\]$"));
  for (QString name : QFontDatabase::families())
    if (name.remove(foundry) == family) return true;
  return false;
}
}  // namespace

QString FontStandIn(const QString& face) {
  QHash<QString, QString>& cache = MappedFaces();
  const QString key = FaceKey(face);
  auto hit = cache.find(key);
  if (hit != cache.end()) return *hit;
  QString chosen;
  auto it = StandIns().find(key);
  if (it != StandIns().end()) {
    for (const QString& family : *it) {
      if (Installed(family)) {
        chosen = family;
        break;
      }
    }
  }
  cache.insert(key, chosen);
  return chosen;
}

QString MapFontFace(const QString& face) {
  const QString standIn = FontStandIn(face);
  return standIn.isEmpty() ? face : standIn;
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

bool FixedTextWatched() { return static_cast<bool>(Watch()); }

}  // namespace platform
