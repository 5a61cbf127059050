/*
 * Builds the shared pieces of the setup dialogs at fixed positions. FixDialogFrame and
 * AddOkCancelButtons work on the dialog itself in dialog units, while rows, groups and tables go
 * through SetupControls in pixels and are found again by the ids given here. The engine and
 * other-parameter groups are made of AddParameterRow, which rests on AddLabelledEdit; the start
 * mode table places its own cells.
 */
#include "common/forms/widgets/SetupDialogFrame.h"

#include <QDialog>
#include <QPushButton>

namespace common::forms {

void FixDialogFrame(QDialog& dialog, const QString& title, int widthDlu, int heightDlu, bool systemMenu) {
  dialog.setWindowTitle(title);
  // Qt hides a visible widget when its window flags change, so this has to run before the dialog
  // is shown.
  if (systemMenu)
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  else
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setFixedSize(DluX(widthDlu), DluY(heightDlu));
  dialog.setFont(TemplateFont());
}

void AddOkCancelButtons(QDialog& dialog, int okX, int cancelX, int y) {
  auto* ok = TemplateButton(&dialog, QStringLiteral("OK"), okX, y, 50, 14, true);
  auto* cancel = TemplateButton(&dialog, QStringLiteral("Cancel"), cancelX, y, 50, 14);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

void AddLabelledEdit(SetupControls& c, int labelId, const QString& text, int labelLeft, int labelRight, int top,
                     int editId, int editLeft, int editRight, const QFont& labelFont, const QFont& editFont) {
  // Both boxes hang on the same top: with top 30 the label spans 30 to 50 and the edit 28 to 45.
  c.Label(labelId, text, labelLeft, top, labelRight, top + 20, labelFont);
  c.Edit(editId, editLeft, top - 2, editRight, top + 15, editFont);
}

void AddParameterRow(SetupControls& c, int labelId, const QString& text, int top, int editId,
                     const SetupFonts& fonts, int labelRight) {
  AddLabelledEdit(c, labelId, text, 15, labelRight, top, editId, 340, 390, fonts.label, fonts.edit);
}

// Takes the ids 1 to 14, so anything else on the same page needs ids outside that range.
void AddEngineStartGroups(SetupControls& c, int right, const SetupFonts& fonts) {
  c.Group(1, QStringLiteral("Engine parameter setup"), 5, 5, right, 95, fonts.group);
  AddParameterRow(c, 2, QStringLiteral("Injection pulse width max [ms.]"), 30, 3, fonts);
  AddParameterRow(c, 4, QStringLiteral("Ignition pulse width proportional to battery voltage"), 50, 5, fonts);
  AddParameterRow(c, 6, QStringLiteral("Injection pulse width proportional to battery voltage"), 70, 7, fonts);
  c.Group(8, QStringLiteral("Injection start initial setup"), 5, 100, right, 185, fonts.group);
  AddParameterRow(c, 9, QStringLiteral("Injection start pulse width [ms.]"), 120, 10, fonts);
  AddParameterRow(c, 11, QStringLiteral("Turn off Injection start at rpm above [rpm]"), 140, 12, fonts);
  AddParameterRow(c, 13, QStringLiteral("Turn off Injection start at time above [second]"), 160, 14, fonts);
}

void AddOtherParameterGroup(SetupControls& c, int top, int right, int bottom, const SetupFonts& fonts) {
  c.Group(20, QStringLiteral("Other parameter setup"), 5, top, right, bottom, fonts.group);
  // This label stops at 275, which leaves the pixels up to the edit at 340 free on this row.
  AddParameterRow(c, 21, QString::fromUtf8("Turn on fan at engine temperature above °c"), top + 20, 22, fonts, 275);
  AddParameterRow(c, 23, QString::fromUtf8("Turn on lamp coolant at engine temperature above °c"), top + 40, 24,
                  fonts);
}

// One table uses the 21 ids from groupId to groupId + 20 (the last injection edit is groupId + 15
// + 5), so two tables in one SetupControls need group ids at least 21 apart.
void AddStartModeTable(SetupControls& c, int groupId, const QString& caption, int top, int right,
                       int injectionLabelBottom, const SetupFonts& fonts) {
  static const char* const kTemperatures[6] = {"0°c", "10°c", "20°c", "30°c", "40°c", "50°c"};
  c.Group(groupId, caption, 5, top, right, top + 85, fonts.group);
  // Columns repeat every 60 pixels whatever `right` is: k = 5 gives a group from 405 to 460, and
  // its edits run from 415 to 450.
  for (int k = 0; k < 6; ++k)
    c.Group(groupId + 1 + k, QString::fromUtf8(kTemperatures[k]), 105 + 60 * k, top + 20, 160 + 60 * k, top + 85,
            fonts.group);
  c.Label(groupId + 7, QStringLiteral("Time off [Sec]"), 15, top + 40, 105, top + 60, fonts.label);
  for (int k = 0; k < 6; ++k) c.Edit(groupId + 8 + k, 115 + 60 * k, top + 38, 150 + 60 * k, top + 55, fonts.edit);
  c.Label(groupId + 14, QStringLiteral("Injection [mS]"), 15, top + 60, 105, injectionLabelBottom, fonts.label);
  for (int k = 0; k < 6; ++k) c.Edit(groupId + 15 + k, 115 + 60 * k, top + 58, 150 + 60 * k, top + 75, fonts.edit);
}

}  // namespace common::forms
