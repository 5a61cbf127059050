#pragma once
// A value typed into a grid cell (or a range from it) and the cell
// clicked again: what follows the click, each of which must find the
// value the click settled, and the walk over every case, single cell and
// range, and the typing and the click in each, that each program's
// main-window cases share.
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstddef>

#include <gtest/gtest.h>

#include "GridDriver.h"

namespace testsupport {

// What follows the click: the file Save As writes, the screen after a
// change of tab and back, the ECU after the program's send.
enum class Then { SaveAs, AnotherTabAndBack, Send };

// Calls `expectKept(case, then, range)` for each of the three that
// follow, the cell alone and a range, and every case, with the case, the
// range and what followed in the trace; stops at the first fatal failure.
// `sendCaption` names the send as the program's menu does.
template <class Case, std::size_t N, class ExpectKept>
void ForEachClickedAgain(const Case (&cases)[N], const char* sendCaption, ExpectKept expectKept) {
  const char* const follows[] = {"Save As", "another tab and back", sendCaption};
  for (const Then then : {Then::SaveAs, Then::AnotherTabAndBack, Then::Send})
    for (const bool range : {false, true})
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << (range ? ", a range" : "") << " typed " << c.typed
                                        << ", then " << follows[static_cast<int>(then)]);
        ASSERT_NO_FATAL_FAILURE(expectKept(c, then, range));
      }
}

// The last cell of a case's range, as (column, row): the next cell along
// its axis line (down the row axis in column 0, along the row elsewhere);
// without a range the cell itself.
inline QPoint LastOfRange(int row, int column, bool range) {
  return {column + (range && column != 0), row + (range && column == 0)};
}

// Selects the cell of `engine`'s block `block` at `row`, `column` on
// `grid` with the mouse, or the range from it to LastOfRange, types
// `typed`, calls `beforeClick()` while the keys stand as typed, and clicks
// the cell again.
template <class Engine, class BeforeClick>
void TypeAndClickAgain(QWidget* grid, const Engine& engine, int block, int row, int column, bool range,
                       const char* typed, BeforeClick beforeClick) {
  const QPoint last = LastOfRange(row, column, range);
  const QPoint cell = CellCentre(engine, block, row, column);
  const QPoint end = CellCentre(engine, block, last.y(), last.x());
  QTest::mousePress(grid, Qt::LeftButton, {}, cell);
  if (range) QTest::mouseMove(grid, end);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, end);
  ASSERT_EQ(engine.RangeSelected, range);
  QTest::keyClicks(grid, QString::fromLatin1(typed));
  beforeClick();
  QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
}

}  // namespace testsupport
