#pragma once
// Drawing conventions shared by every painted window: COLORREF colours,
// rectangles given by their edges with the right and bottom edges
// exclusive, text placed by its top-left corner, fonts sized by their cell
// height in pixels, and the font faces mapped to installed fonts.
#include <QColor>
#include <QRegion>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/Colour.h"

class QPainter;

namespace platform {

QColor ToQColor(COLORREF c);
COLORREF FromQColor(const QColor& c);

// A rectangle by its edges: left/top inclusive, right/bottom exclusive.
QRect EdgeRect(int left, int top, int right, int bottom);

// Registers the fonts the programs bring along from outside the system's
// font path (Wine's Tahoma, when it is installed) and returns how many
// files were registered. Called once the application object exists, before
// the first window is made; later calls change nothing.
int RegisterProgramFonts();

// The installed family that stands in for a face the programs name
// ("Tahoma", "Arial", "Times New Roman", "Cordia New", "MS Shell Dlg" ...),
// however the name is spaced or cased ("CordiaNew" is "Cordia New"), or
// an empty text when no stand-in of the face is installed.
QString FontStandIn(const QString& face);
// The stand-in of a face, or the face itself for the system's font
// substitution when it has none.
QString MapFontFace(const QString& face);

// A font whose character cell is `height` pixels high (the height of a
// logical font), `weight` on the 100..900 scale (400 normal, 700 bold).
QFont MakeFont(const QString& face, int height, int weight = 400, bool italic = false);

// Fills and outlines the rectangle [left, right) x [top, bottom) with the
// given pen and brush colours, as a one-pixel pen rectangle.
void DrawRectangle(QPainter& p, int left, int top, int right, int bottom, COLORREF pen,
                   COLORREF brush);
// Fills [left, right) x [top, bottom) without an outline.
void FillRect(QPainter& p, int left, int top, int right, int bottom, COLORREF brush);
void DrawLine(QPainter& p, int x1, int y1, int x2, int y2, COLORREF pen, int width = 1);

// Draws text with its cell's top-left corner at (x, y) in the painter's
// current font.
void TextOut(QPainter& p, int x, int y, const QString& text, COLORREF colour);

// Texts painted into a fixed room (owner-drawn tab captions, the captions
// of painted boxes) are reported as they are drawn, with their font and the
// room they have in pixels, so that a test can see whether they fit.
using FixedTextWatch = std::function<void(const QString& text, const QFont& font, int room)>;
void SetFixedTextWatchForTest(FixedTextWatch watch);
void ReportFixedText(const QString& text, const QFont& font, int room);
// Whether a watch is set: a window then also reports the texts its live
// values may come to show, at their widest.
bool FixedTextWatched();

}  // namespace platform
