/*
 * Translates between the rows of the setup lists and the settings behind them. The shown texts and
 * the numbers are separate arrays tied only by position, so a row added or moved in one needs the
 * same change in the other. The baud and interval text tables are built on first use and returned
 * by reference.
 */
#include "common/link/LinkOptions.h"

#include "platform/NumberText.h"

namespace common::link {

namespace detail {
QStringList PortNames(int count) {
  QStringList names;
  for (int n = 1; n <= count; ++n) names << platform::QFormat("Com %d ", n);
  return names;
}
}  // namespace detail

int PortSelectionIn(const QStringList& names, int portIndex) {
  return portIndex >= 0 && portIndex < names.size() ? portIndex : -1;
}

const QStringList& BaudRateTable() {
  static const QStringList t = {"9600", "19200", "38400", "57600", "115200"};
  return t;
}

const QStringList& MonitorIntervalTable() {
  static const QStringList t = {"50 ms", "100 ms", "200 ms", "250 ms", "500 ms", "1 sec"};
  return t;
}

namespace {
// The entry holding `value`; -1 when none does.
template <size_t N>
int EntryOf(const int (&values)[N], int value) {
  for (size_t i = 0; i < N; ++i)
    if (values[i] == value) return static_cast<int>(i);
  return -1;
}
// The value of entry `index`; `none` outside the list.
template <size_t N>
int ValueOf(const int (&values)[N], int index, int none) {
  // The lower bound keeps out the -1 that the lookups use for no entry.
  return index >= 0 && index < static_cast<int>(N) ? values[index] : none;
}
}  // namespace

// An unlisted rate does not survive a round trip: it gives -1 here, which BaudOfSelection turns
// into 9600.
int BaudSelectionFor(int baudRate) { return EntryOf(kBaudRates, baudRate); }

int IntervalSelectionFor(int monitorInterval) {
  const int entry = EntryOf(kMonitorIntervals, monitorInterval);
  // A period of 25 is entry 3, "250 ms"; 30 is not found, so its -1 becomes 0.
  return entry < 0 ? 0 : entry;
}

int BaudOfSelection(int index) { return ValueOf(kBaudRates, index, kBaudRates[0]); }

int IntervalOfSelection(int index) { return ValueOf(kMonitorIntervals, index, kMonitorIntervals[0]); }

}  // namespace common::link
