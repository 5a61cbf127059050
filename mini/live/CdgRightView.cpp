/*
 * Lists the ECU's record count and, below it, one coloured line for each shown channel with its
 * sample at the cursor. Refresh works at two levels: a difference in the Layout repaints the whole
 * pane, while a changed value repaints only its own line. It depends on the line spacing that
 * paintEvent stores, and its line counting has to match the order paintEvent draws in.
 */
#include "mini/live/CdgRightView.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "mini/core/FrameModel.h"
#include "mini/live/DatalogChannels.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

// The sample at the top of channel k's widest range, whose texts are the
// widest its live values show.
std::int32_t WidestSample(int k) { return DatalogChannel(k).maxHigh * (k == 0 ? 1 : 100); }

}  // namespace

QFont ValueFont(int paneHeight, int lines) {
  constexpr int kLargestCell = 14, kSmallestCell = 9;
  for (int cell = kLargestCell;; --cell) {
    QFont font = platform::MakeFont(QStringLiteral("CordiaNew"), cell, 700);
    const QFontMetrics metrics(font);
    // The last line needs only its own height, the ones above it a full spacing: 10 lines with a
    // spacing of 15 and a height of 14 need 149 pixels. The smallest cell is returned even when it
    // does not fit, which ends the loop.
    if (cell == kSmallestCell || (lines - 1) * metrics.lineSpacing() + metrics.height() <= paneHeight) return font;
  }
}

CdgRightView::CdgRightView(FrameModel& frame, QWidget* parent) : QWidget(parent), Frame(&frame) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CdgRightView::Layout CdgRightView::CurrentLayout() const {
  Layout now;
  now.width = width();
  now.height = height();
  now.index = DatalogValueIndex(Frame->Datalog.Cursor);
  for (int k = 0; k < DatalogStore::kChannels; ++k)
    now.shown[static_cast<size_t>(k)] = Frame->DatalogChannelShown[k] != 0;
  return now;
}

CdgRightView::Values CdgRightView::CurrentValues() const {
  Values now{};
  now[0] = Frame->EcuDatalogRecords;
  const int index = DatalogValueIndex(Frame->Datalog.Cursor);
  // Channel k sits at k + 1, after the record count; a hidden channel stays 0, so its new samples
  // ask for no repaint.
  for (int k = 0; k < DatalogStore::kChannels; ++k)
    if (Frame->DatalogChannelShown[k]) now[static_cast<size_t>(k) + 1] = Frame->Datalog.Sample(k, index);
  return now;
}

int CdgRightView::ShownValueLines() const {
  int lines = 1;
  for (int k = 0; k < DatalogStore::kChannels; ++k) lines += Frame->DatalogChannelShown[k] ? 1 : 0;
  return lines;
}

void CdgRightView::Refresh() {
  const Values now = CurrentValues();
  if (!painted_.Still(CurrentLayout())) {
    update();
    shownValues_ = now;
    return;
  }
  // Line 0 holds the ECU's record count, the next lines the shown channels.
  QRegion dirty;
  int line = 0;
  for (size_t i = 0; i < now.size(); ++i) {
    // Skipping a hidden channel without counting a line keeps line equal to the row paintEvent
    // gives the next shown one.
    if (i > 0 && !Frame->DatalogChannelShown[i - 1]) continue;
    if (now[i] != shownValues_[i]) dirty += QRect(0, line * lineSpacing_ - 2, width(), lineSpacing_ + 4);
    ++line;
  }
  shownValues_ = now;
  if (!dirty.isEmpty()) update(dirty);
}

void CdgRightView::paintEvent(QPaintEvent* event) {
  if (painted_.Paint(rect(), event->region(), CurrentLayout())) shownValues_ = CurrentValues();
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  platform::DrawLine(p, 1, 0, 1, height(), platform::RGB(0, 0, 0), 2);
  const QFont font = ValueFont(height(), ShownValueLines());
  p.setFont(font);
  const int line = QFontMetrics(font).lineSpacing();
  lineSpacing_ = line;
  int y = 0;
  const int room = width() - 5;
  const QString records = platform::QFormat("%d [Datalog rec.]", Frame->EcuDatalogRecords);
  platform::TextOut(p, 5, y, records, platform::RGB(0, 0, 0));
  platform::ReportFixedText(records, font, room);
  const DatalogStore& d = Frame->Datalog;
  const int index = DatalogValueIndex(d.Cursor);
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    // Reported before the shown test, so the widest texts of hidden channels are measured too.
    if (platform::FixedTextWatched()) platform::ReportFixedText(DatalogValueLine(k, WidestSample(k)), font, room);
    if (!Frame->DatalogChannelShown[k]) continue;
    y += line;
    const QString value = DatalogValueLine(k, d.Sample(k, index));
    platform::TextOut(p, 5, y, value, DatalogChannel(k).colour);
    // A line that runs past the pane's bottom has no room at all.
    platform::ReportFixedText(value, font, y + QFontMetrics(font).height() <= height() ? room : 0);
  }
}

}  // namespace mini
