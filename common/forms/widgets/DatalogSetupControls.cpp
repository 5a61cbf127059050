/*
 * Builds the common part of a datalogger setup dialog at fixed pixel positions and returns
 * pointers to the controls that the caller fills and reads. The widgets are children of the
 * dialog, which deletes them, so the pointers last no longer than it does. The lists come back
 * empty and the checks and edits unset.
 */
#include "common/forms/widgets/DatalogSetupControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Gdi.h"
#include "platform/widgets/ListWidth.h"

namespace common::forms {

void AddGroup(QDialog* dialog, const QString& caption, const QRect& edges, const QFont& font) {
  auto* g = new QGroupBox(caption, dialog);
  g->setFont(font);
  g->setGeometry(edges);
  // Put at the bottom of the sibling stack, so that the frame does not cover controls created
  // before it.
  g->lower();
}

DatalogSetupControls AddDatalogSetupControls(QDialog* dialog, const DatalogSetupPlace& place) {
  using platform::EdgeRect;
  dialog->setWindowTitle(QStringLiteral("Datalogger setup..."));
  dialog->setFixedSize(place.size);
  DatalogSetupControls c;
  c.normal = platform::MakeFont(QStringLiteral("Tahoma"), 15, 400);
  c.bold = platform::MakeFont(QStringLiteral("Tahoma"), 12, 700);
  auto list = [&](const QRect& edges) {
    auto* l = new QComboBox(dialog);
    l->setFont(c.normal);
    l->setGeometry(edges);
    platform::KeepListEntriesWhole(l);
    return l;
  };
  AddGroup(dialog, QStringLiteral("Datalogger mode"), EdgeRect(4, 2, 300, 45), c.bold);
  c.modeList = list(EdgeRect(16, 20, 288, 40));
  AddGroup(dialog, QStringLiteral("Show/Hide all data display....Max data graph"),
           EdgeRect(4, 50, 300, place.channelGroupBottom), c.bold);
  // Both vectors grow by one per pass, so index k in either belongs to channelNames[k]. The
  // group's bottom edge is not derived from the number of names: ten names end at 70 + 20 * 10 =
  // 270, and channelGroupBottom has to allow for that.
  for (int k = 0; k < place.channelNames.size(); ++k) {
    const int top = 70 + 20 * k;
    auto* check = new QCheckBox(place.channelNames[k], dialog);
    check->setFont(c.normal);
    check->setGeometry(EdgeRect(20, top, k >= place.wideChecksFrom ? 190 : 165, top + 20));
    c.shown.push_back(check);
    auto* edit = new QLineEdit(dialog);
    edit->setFont(c.bold);
    edit->setGeometry(EdgeRect(place.maxEditLeft, top, place.maxEditLeft + 60, top + 17));
    c.max.push_back(edit);
  }
  AddGroup(dialog, QStringLiteral("Ecm memory mode"), EdgeRect(305, 2, 555, 120), c.bold);
  AddGroup(dialog, QStringLiteral("Sample time"), EdgeRect(310, 20, 420, 60), c.bold);
  c.sampleTimeList = list(EdgeRect(322, 35, 408, 55));
  AddGroup(dialog, QStringLiteral("Record max"), EdgeRect(440, 20, 550, 60), c.bold);
  c.recordMaxList = list(EdgeRect(452, 35, 538, 55));
  return c;
}

QPushButton* AddOkButton(QDialog* dialog, const QRect& edges) {
  auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
  ok->setGeometry(edges);
  // Enter in the dialog presses this button. No slot is connected here; the caller connects the
  // click.
  ok->setDefault(true);
  return ok;
}

}  // namespace common::forms
