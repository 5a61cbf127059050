#pragma once
// The pieces the parameter setup dialogs of both programs build alike: the
// fixed dialog frame, the OK and Cancel buttons, a label with its edit,
// and the start-injection table of one mode by engine temperature.
#include <QFont>
#include <QString>

#include "common/forms/widgets/SetupControls.h"

class QDialog;

namespace common::forms {

// The caption `title`, a fixed size of width x height dialog units, the
// template font for the controls the template holds, and
// with `systemMenu` the system menu and close box (without them the
// caption alone).
void FixDialogFrame(QDialog& dialog, const QString& title, int widthDlu, int heightDlu, bool systemMenu = true);

// "OK" (the default button) at (okX, y) and "Cancel" at (cancelX, y), 50 x
// 14 dialog units, running the dialog's accept and reject.
void AddOkCancelButtons(QDialog& dialog, int okX, int cancelX, int y);

// A label of the row at `top` from labelLeft to labelRight, 20 pixels
// high, and its edit from editLeft to editRight, 2 pixels higher and 17
// high.
void AddLabelledEdit(SetupControls& c, int labelId, const QString& text, int labelLeft, int labelRight, int top,
                     int editId, int editLeft, int editRight, const QFont& labelFont, const QFont& editFont);

// The fonts of a setup page: group captions, labels and edits.
struct SetupFonts {
  QFont group, label, edit;
};

// The label-and-edit rows of the engine parameter page: labels from 15 to
// 335 (or labelRight), edits from 340 to 390.
void AddParameterRow(SetupControls& c, int labelId, const QString& text, int top, int editId,
                     const SetupFonts& fonts, int labelRight = 335);
// "Engine parameter setup" (group 1, edits 3, 5, 7) and "Injection start
// initial setup" (group 8, edits 10, 12, 14), the groups `right` wide.
void AddEngineStartGroups(SetupControls& c, int right, const SetupFonts& fonts);
// "Other parameter setup" (group 20 from top to bottom): the fan (edit 22)
// and the coolant lamp (edit 24).
void AddOtherParameterGroup(SetupControls& c, int top, int right, int bottom, const SetupFonts& fonts);

// "Injection time start setup [ Mode n ]" at `top`, `right` wide: group
// `groupId` with the six temperature columns "0°c" .. "50°c" (ids groupId
// + 1 ..), the row "Time off [Sec]" (label groupId + 7, edits groupId + 8
// ..) and the row "Injection [mS]" (label groupId + 14 ending at
// injectionLabelBottom, edits groupId + 15 ..).
void AddStartModeTable(SetupControls& c, int groupId, const QString& caption, int top, int right,
                       int injectionLabelBottom, const SetupFonts& fonts);

}  // namespace common::forms
