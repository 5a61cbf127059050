/*
 * Gives the shared about box its title, its layout and a function that draws the heading texts.
 * PaintAbout keeps no state and sets up font and colours itself on each call.
 */
#include "v9/app/CAboutDlg.h"

#include <QPainter>

#include "platform/Gdi.h"
#include "v9/app/ProgramLook.h"

namespace v9 {

using platform::RGB;

namespace {
void PaintAbout(QPainter& p, QWidget&) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(platform::MakeFont("Arial", 20, 700));
  platform::TextOut(p, 40, 8, QStringLiteral("QueltECM9 version 9.0"), RGB(0, 0, 255));
  platform::DrawLine(p, 40, 32, 320, 32, RGB(0, 0, 255));
  p.setFont(platform::MakeFont("Arial", 15, 700));
  platform::TextOut(p, 40, 40, QStringLiteral("Tuning program of the v9 engine control unit"),
                    RGB(0, 96, 96));
  platform::TextOut(p, 40, 60, QStringLiteral("Quelt tuning tools"), RGB(0, 96, 96));
  platform::DrawLine(p, 40, 84, 320, 84, RGB(0, 96, 96));
}
}  // namespace

// The picture starts at y 120, below the last line drawn at y 84. The 80 by 26 rectangle ends at
// 480, 476, inside the 494 by 496 window.
CAboutDlg::CAboutDlg(QWidget* parent)
    : AboutBox({QStringLiteral("Program Information"), QSize(494, 496), QRect(400, 450, 80, 26),
                QRect(78, 120, kPictureWidth, kPictureHeight)},
               ProgramLook(), &PaintAbout, parent) {}

}  // namespace v9
