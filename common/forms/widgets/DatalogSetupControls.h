#pragma once
// The controls both "Datalogger setup..." dialogs share: the datalogger
// mode list, a show check and a graph maximum edit per channel, and the
// ECU memory's sample time and record maximum lists in their groups, with
// the dialog's title and size. The program adds its memory buttons and
// whatever else it shows, then its OK button, and fills the lists.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

namespace common::forms {

struct DatalogSetupPlace {
  QSize size;
  QStringList channelNames;  // one check (and edit) per name
  int channelGroupBottom;    // the channels' group ends here
  int maxEditLeft;           // the maximum edits are 60 wide from here
  int wideChecksFrom;        // checks of these channels on reach 190, the others 165
};

struct DatalogSetupControls {
  QFont normal, bold;
  QComboBox* modeList = nullptr;
  std::vector<QCheckBox*> shown;
  std::vector<QLineEdit*> max;
  QComboBox* sampleTimeList = nullptr;
  QComboBox* recordMaxList = nullptr;
};

DatalogSetupControls AddDatalogSetupControls(QDialog* dialog, const DatalogSetupPlace& place);

// "OK", the default button, at `edges`.
QPushButton* AddOkButton(QDialog* dialog, const QRect& edges);

// A group box behind the controls it frames (edges), in `font`.
void AddGroup(QDialog* dialog, const QString& caption, const QRect& edges, const QFont& font);

}  // namespace common::forms
