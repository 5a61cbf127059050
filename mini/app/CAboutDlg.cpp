/*
 * Fills the shared about box with this program's caption, sizes and a paint function for its text.
 * The upper lines sit at fixed heights, while those after the maker name are stepped down by font
 * metrics, so they keep their spacing whatever fonts the system supplies.
 */
#include "mini/app/CAboutDlg.h"

#include <QFontMetrics>
#include <QPainter>

#include "mini/app/ProgramLook.h"
#include "platform/Gdi.h"

namespace mini {

namespace {
void PaintAbout(QPainter& p, QWidget& box) {
  p.fillRect(box.rect(), box.palette().window());
  const QFont title = platform::MakeFont("Cordia New", 20, 700);
  p.setFont(title);
  platform::TextOut(p, 40, 5, QStringLiteral("Tuning software for single-cylinder ECUs"), 0xFF0000);
  platform::DrawLine(p, 40, 32, 320, 32, 0x000000);
  platform::TextOut(p, 40, 40, QStringLiteral("TORQUILL v2015"), 0xFF0000);

  platform::TextOut(p, 40, 350, QStringLiteral("Quelt"), 0xC13E86);
  const QFontMetrics tm(title);
  // A title height of 30 with no leading gives 390, which puts the rule at 402; the small text
  // then starts its own line height plus 10 below 390, clear of the rule.
  int y = 350 + tm.height() + tm.leading() + 10;
  platform::DrawLine(p, 40, y + 12, 320, y + 12, 0x000000);

  const QFont small = platform::MakeFont("Microsoft Sans Serif", 15, 400);
  p.setFont(small);
  const QFontMetrics sm(small);
  y += sm.height() + sm.leading() + 10;
  for (const char* line : {"Engine management tuning tools", "For use with the v8 ECU"}) {
    platform::TextOut(p, 40, y, QString::fromLatin1(line), 0x000000);
    y += sm.height() + sm.leading();
  }
  p.setFont(platform::MakeFont("Microsoft Sans Serif", 15, 700));
  platform::TextOut(p, 40, y, QStringLiteral("Programs: QueltECM9, QueltEFI8"), 0x000000);
}
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : AboutBox({QStringLiteral("About Quelt. ECM"), QSize(420, 470), QRect(320, 425, 80, 26),
                QRect(37, 110, kPictureWidth, kPictureHeight)},
               ProgramLook(), &PaintAbout, parent) {}

}  // namespace mini
