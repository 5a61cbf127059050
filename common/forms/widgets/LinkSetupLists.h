#pragma once
// The "Communication port" group of the link setup dialogs: the port, baud
// rate and monitor interval lists with their captions, and the frame's
// link settings shown in them.
#include <QFont>
#include <QRect>
#include <QStringList>
#include <functional>

class QComboBox;
class QWidget;

namespace common::forms {

// Where a program's dialog puts the group and its lists (pixels).
struct LinkListsPlace {
  QRect group, port, baud, interval;
};

// The list items of each list, as the program names them.
struct LinkListItems {
  QStringList ports, bauds, intervals;
};

// Which list entry shows a frame value (-1: none), by the program's rules.
struct LinkSelections {
  int (*port)(int portIndex);
  int (*baud)(int baudRate);
  int (*interval)(int monitorInterval);
};

struct LinkLists {
  QComboBox* port = nullptr;
  QComboBox* baud = nullptr;
  QComboBox* interval = nullptr;
  // The group's font and that of its captions and lists, for the dialog's
  // other controls in the same look.
  QFont captionFont, listFont;
};

// The group in `captionFont`, its captions and lists in `listFont`, the
// lists filled with nothing selected; `chosen` runs when the user picks an
// entry of any of them.
LinkLists AddLinkLists(QWidget* owner, const LinkListsPlace& place, const LinkListItems& items,
                       const QFont& captionFont, const QFont& listFont, std::function<void()> chosen);
// The same in the setup dialogs' fonts: "Tahoma" 13 bold for the group,
// "Arial" 14 for the captions and lists.
LinkLists AddLinkLists(QWidget* owner, const LinkListsPlace& place, const LinkListItems& items,
                       std::function<void()> chosen);

void SelectLinkEntries(const LinkLists& lists, int port, int baud, int interval);

// The lists show the frame's port, baud rate and monitor interval; a
// frame with no baud rate yet takes 57600.
template <class Frame>
void ShowLinkSettings(const LinkLists& lists, const LinkSelections& rules, Frame& frame) {
  if (frame.BaudRate == 0) frame.BaudRate = 57600;
  SelectLinkEntries(lists, rules.port(frame.PortIndex), rules.baud(frame.BaudRate),
                    rules.interval(frame.MonitorInterval));
}

}  // namespace common::forms
