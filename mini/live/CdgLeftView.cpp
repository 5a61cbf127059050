/*
 * Draws the datalogger's scales as turned text, one 42-pixel column for each channel whether or
 * not the graph shows it. Refresh compares Current with the state paintEvent recorded and asks for
 * a repaint only on a difference, so a new input to paintEvent must also be added to Painted. Both
 * take the plot height and the maxima from the frame.
 */
#include "mini/live/CdgLeftView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "mini/core/FrameModel.h"
#include "mini/live/DatalogChannels.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

// Text written upward from (x, y), the top-left of its cell before the
// turn.
void UpwardText(QPainter& p, int x, int y, const QString& text, platform::COLORREF colour) {
  // Moving the origin before turning makes (x, y) the pivot; in the other order the offset itself
  // would be turned. The save and restore keep the turn out of the caller's later drawing.
  p.save();
  p.translate(x, y);
  p.rotate(-90);
  platform::TextOut(p, 0, 0, text, colour);
  p.restore();
}

}  // namespace

CdgLeftView::CdgLeftView(FrameModel& frame, QWidget* parent)
    : QAbstractScrollArea(parent), Frame(&frame) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CdgLeftView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  horizontalScrollBar()->setPageStep(std::max(viewport()->width(), 1));
  // The range is the part that does not fit: a legend 625 wide in a 400-pixel viewport scrolls
  // from 0 to 225, and a viewport wider than the legend gives 0.
  horizontalScrollBar()->setRange(0, std::max(static_cast<int>(LegendWidth) - viewport()->width(), 0));
}

CdgLeftView::Painted CdgLeftView::Current() const {
  Painted now;
  now.width = viewport()->width();
  now.height = viewport()->height();
  now.scroll = horizontalScrollBar()->value();
  now.plot = static_cast<float>(DatalogPlotHeight(Frame->Datalog));
  for (int k = 0; k < DatalogStore::kChannels; ++k)
    now.maximum[static_cast<size_t>(k)] = Frame->DatalogChannelMax[k];
  return now;
}

void CdgLeftView::Refresh() {
  if (!painted_.Still(Current())) viewport()->update();
}

void CdgLeftView::paintEvent(QPaintEvent* event) {
  painted_.Paint(viewport()->rect(), event->region(), Current());
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), Qt::white);
  p.translate(-horizontalScrollBar()->value(), 0);
  p.setFont(platform::MakeFont(QStringLiteral("CordiaNew"), 12, 700));
  const double plot = DatalogPlotHeight(Frame->Datalog);
  // Six steps divide the span from row 5 to the plot's bottom, so a plot of 305 gives steps of 50
  // and ticks at 5, 55 and on to 305.
  const double u = (plot - 5) / 6;
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    const DatalogChannelInfo& info = DatalogChannel(k);
    const int x0 = 42 * k;
    const std::vector<LegendTick> ticks = DatalogLegendTicks(k, Frame->DatalogChannelMax[k]);
    // Empty unless fixed texts are watched, which is why the loop tests it before indexing.
    const std::vector<LegendTick> widest =
        platform::FixedTextWatched() ? DatalogLegendTicks(k, info.maxHigh) : std::vector<LegendTick>();
    for (int t = 0; t <= 6; ++t) {
      const int y = static_cast<int>(5 + t * u);
      platform::DrawLine(p, x0 + 24, y, x0 + 29, y, platform::RGB(0, 0, 0));
      UpwardText(p, x0 + 13, y + ticks[t].dy, ticks[t].text, info.colour);
      // Written upward, a label has the rows above its start.
      platform::ReportFixedText(ticks[t].text, p.font(), y + ticks[t].dy);
      if (!widest.empty()) platform::ReportFixedText(widest[t].text, p.font(), y + widest[t].dy);
    }
    UpwardText(p, x0, static_cast<int>(plot - 5), QString::fromUtf8(info.legendCaption), info.colour);
    platform::ReportFixedText(QString::fromUtf8(info.legendCaption), p.font(), static_cast<int>(plot - 5));
  }
}

}  // namespace mini
