// The texts of the instruments: shaped once and drawn from their kept
// layouts, they keep the pixels of QPainter::drawText.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include "common/gauges/PaintHelpers.h"

namespace {

// A new QImage holds undefined pixels, so the gradient must cover all of it for two backdrops to
// compare equal. Its changing colours also put the blended edges of the glyphs on a different
// ground at each place.
QImage Backdrop() {
  QImage image(260, 70, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient shade(0, 0, 260, 70);
  shade.setColorAt(0, QColor(0, 0, 90));
  shade.setColorAt(1, QColor(230, 220, 40));
  p.fillRect(image.rect(), shade);
  return image;
}

// What a strip writes: numbers, signs, units, texts with a space.
const QString kTexts[] = {QStringLiteral("1234"), QStringLiteral("-12.5"), QStringLiteral("AFR 14.7"),
                          QStringLiteral("8888 rpm"), QStringLiteral("%")};

// Each text is drawn four times in the table: the first as drawText draws
// it, the others from its kept line.
TEST(InstrumentTexts, CordiaTextDrawsThePixelsOfDrawTextAtItsBaseline) {
  // A COLORREF has red in its lowest byte, so 0x0028FF is red 255, green 40, blue 0.
  const platform::COLORREF colours[] = {0xFFFFFF, 0x0028FF};
  // The baseline offset is rounded to whole pixels: a cell of 21 gives 14.78, cut to 14, so the
  // text stands on y 21. Colour and x vary inside the text loop, so one kept line has to serve
  // both colours and both places.
  for (const int cellHeight : {14, 21, 30})
    for (const int weight : {400, 700})
      for (const platform::COLORREF colour : colours)
        for (const QString& text : kTexts)
          for (const int x : {13, 63}) {
            QImage expected = Backdrop(), drawn = Backdrop();
            {
              // Each painter lives in its own block, so that it has finished with its image before
              // the two are compared.
              QPainter p(&expected);
              p.setFont(common::gauges::CordiaFont(cellHeight, weight));
              p.setPen(platform::ToQColor(colour));
              // The baseline 0.68 of the cell below its top.
              p.drawText(x, 7 + static_cast<int>(cellHeight * 0.68 + 0.5), text);
            }
            {
              QPainter p(&drawn);
              common::gauges::CordiaText(p, x, 7, cellHeight, weight, text, colour);
            }
            EXPECT_TRUE(drawn == expected) << cellHeight << " " << weight << " " << text.toStdString() << " " << x;
          }
}

TEST(InstrumentTexts, ATextIsKeptFromItsSecondUseAndNeverWithALineBreak) {
  const QFont font = common::gauges::CordiaFont(21, 400);
  // The first use only makes the text known and returns nothing; the second returns the kept line.
  // The text must be one no other test in this program draws in this font, or the first call would
  // already find it.
  EXPECT_FALSE(common::gauges::KeptLine(font, QStringLiteral("met 1")));
  EXPECT_TRUE(common::gauges::KeptLine(font, QStringLiteral("met 1")));
  EXPECT_TRUE(common::gauges::KeptLine(font, QStringLiteral("met 1")));
  // The font is part of what identifies a line, so the same text in weight 700 counts as a first
  // use again.
  EXPECT_FALSE(common::gauges::KeptLine(common::gauges::CordiaFont(21, 700), QStringLiteral("met 1")));
  // Three rounds, since an ordinary text would be kept from the second on. An empty text and those
  // with a line break must still return nothing.
  for (const QString& text : {QString(), QStringLiteral("a\nb"), QStringLiteral("a\rb")})
    for (int round = 0; round < 3; ++round) EXPECT_FALSE(common::gauges::KeptLine(font, text));
}

TEST(InstrumentTexts, CentredTextDrawsThePixelsOfDrawTextCentredInARectangle) {
  const QColor colours[] = {Qt::white, QColor(255, 40, 0)};
  for (const double points : {9.0, 12.0, 16.5})
    for (const QColor& colour : colours)
      for (const QString& text : kTexts)
        for (const QPointF at : {QPointF(120, 7), QPointF(120.3, 7.25), QPointF(131.77, 20.5)}) {
          QImage expected = Backdrop(), drawn = Backdrop();
          {
            QPainter p(&expected);
            p.setFont(common::gauges::CentredFont(points));
            p.setPen(colour);
            // The rectangle reaches 1000 to either side of the point, so its middle is at.x() and
            // no text here comes near its width. With top alignment, at.y() is the upper edge of
            // the text, not its baseline.
            const double wide = 2000;
            p.drawText(QRectF(at.x() - wide / 2, at.y(), wide, wide), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                       text);
          }
          {
            QPainter p(&drawn);
            common::gauges::CentredText(p, text, at, points, colour);
          }
          EXPECT_TRUE(drawn == expected) << points << " " << text.toStdString() << " " << at.x();
        }
}

}  // namespace

TEST(InstrumentTexts, ShapedTextOutDrawsThePixelsOfTextOut) {
  for (const int height : {13, 16, 24})
    for (const int weight : {400, 700})
      for (const QString& text : kTexts)
        for (const int y : {3, 20}) {
          QImage expected = Backdrop(), drawn = Backdrop();
          const QFont font = platform::MakeFont(QStringLiteral("Arial"), height, weight);
          {
            QPainter p(&expected);
            p.setFont(font);
            platform::TextOut(p, 17, y, text, 0x00FFFF);
          }
          {
            QPainter p(&drawn);
            // Unlike CordiaText and CentredText, ShapedTextOut gets no size or weight, so the
            // painter must carry the font before the call.
            p.setFont(font);
            common::gauges::ShapedTextOut(p, 17, y, text, 0x00FFFF);
          }
          EXPECT_TRUE(drawn == expected) << height << " " << weight << " " << text.toStdString() << " " << y;
        }
}
