#pragma once
// A value typed into a grid cell (or a range from it) and the cell
// clicked again: what follows the click, each of which must find the
// value the click settled, and the walk over every case, single cell and
// range, that each program's main-window cases share.
#include <cstddef>

#include <gtest/gtest.h>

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

}  // namespace testsupport
