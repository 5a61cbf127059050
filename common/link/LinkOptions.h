#pragma once
// The entries of the link setup's lists, alike in both programs: the port
// names, the baud rates and the poll intervals, with the settings behind
// the entries.
#include <QStringList>

namespace common::link {

// "Com 1 " .. "Com <Count> ": entry i names port number i + 1. The
// trailing blank tells "Com 1 " from "Com 10 " in a prefix search, so the
// entry that begins with a port's name is that port's own.
template <int Count>
const QStringList& PortNameList();
// The entry of port index `portIndex` in a list of port names; -1 beyond
// the list.
int PortSelectionIn(const QStringList& names, int portIndex);

// "9600" .. "115200".
const QStringList& BaudRateTable();
// "50 ms" .. "1 sec".
const QStringList& MonitorIntervalTable();

// The baud rates and poll periods (10 ms units) of the lists' entries.
inline constexpr int kBaudRates[5] = {9600, 19200, 38400, 57600, 115200};
inline constexpr int kMonitorIntervals[6] = {5, 10, 20, 25, 50, 100};

// The baud list entry of a baud rate; -1 for a rate not in the list.
int BaudSelectionFor(int baudRate);
// The interval list entry of a poll period; "50 ms" for any other period.
int IntervalSelectionFor(int monitorInterval);
// The baud rate of a list entry; 9600 without one.
int BaudOfSelection(int index);
// The poll period of a list entry; 5 (50 ms) without one.
int IntervalOfSelection(int index);

namespace detail {
QStringList PortNames(int count);
}  // namespace detail

template <int Count>
const QStringList& PortNameList() {
  static const QStringList names = detail::PortNames(Count);
  return names;
}

}  // namespace common::link
