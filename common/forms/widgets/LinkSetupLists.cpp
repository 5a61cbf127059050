/*
 * Builds the port, baud rate and interval lists and sets which entry each one shows. The longer
 * AddLinkLists does the work, one lambda call per caption and list; the shorter one only supplies
 * the fonts. The widgets are children of `owner`, so the returned pointers last no longer than it
 * does.
 */
#include "common/forms/widgets/LinkSetupLists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "platform/Gdi.h"
#include "platform/widgets/ListWidth.h"

namespace common::forms {

LinkLists AddLinkLists(QWidget* owner, const LinkListsPlace& place, const LinkListItems& items,
                       const QFont& captionFont, const QFont& listFont, std::function<void()> chosen) {
  auto* group = new QGroupBox(QStringLiteral("Communication port"), owner);
  group->setFont(captionFont);
  group->setGeometry(place.group);
  group->lower();
  auto add = [&](const char* caption, int top, int right, const QStringList& entries, const QRect& r) {
    auto* label = new QLabel(QString::fromLatin1(caption), owner);
    label->setFont(listFont);
    label->setGeometry(platform::EdgeRect(20, top, right, top + 20));
    auto* list = new QComboBox(owner);
    list->setFont(listFont);
    list->setGeometry(r);
    platform::KeepListEntriesWhole(list);
    list->addItems(entries);
    // Has to follow addItems: a combo box that was empty selects its first entry when items
    // arrive.
    list->setCurrentIndex(-1);
    // Qt emits activated for the user's choices only, so SelectLinkEntries does not run `chosen`.
    // Each connection holds its own copy of the function and ends with `owner`; an empty function
    // is allowed.
    QObject::connect(list, &QComboBox::activated, owner, [chosen] {
      if (chosen) chosen();
    });
    return list;
  };
  LinkLists lists;
  lists.captionFont = captionFont;
  lists.listFont = listFont;
  lists.port = add("Port number", 35, 180, items.ports, place.port);
  lists.baud = add("Buard rate", 57, 180, items.bauds, place.baud);
  lists.interval = add("Mornitor time interval [x10 ms]", 79, 210, items.intervals, place.interval);
  return lists;
}

LinkLists AddLinkLists(QWidget* owner, const LinkListsPlace& place, const LinkListItems& items,
                       std::function<void()> chosen) {
  return AddLinkLists(owner, place, items, platform::MakeFont("Tahoma", 13, 700), platform::MakeFont("Arial", 14, 400),
                      std::move(chosen));
}

// The lists must already be filled, since an index can only select an entry that exists; -1 leaves
// a list with nothing selected.
void SelectLinkEntries(const LinkLists& lists, int port, int baud, int interval) {
  lists.port->setCurrentIndex(port);
  lists.baud->setCurrentIndex(baud);
  lists.interval->setCurrentIndex(interval);
}

}  // namespace common::forms
