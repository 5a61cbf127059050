#pragma once
// The run-time controls of the setup dialogs: created at fixed pixel
// rectangles (edges, right and bottom exclusive), each with its font, and
// found again by control id. The template buttons are placed in dialog
// units of the dialog font.
#include <QFont>
#include <QString>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace common::forms {

// Dialog units of the dialogs' 8-point font to pixels.
int DluX(int d);
int DluY(int d);

class SetupControls {
 public:
  explicit SetupControls(QWidget* owner) : owner_(owner) {}

  QGroupBox* Group(int id, const QString& caption, int l, int t, int r, int b, const QFont& font);
  QLabel* Label(int id, const QString& caption, int l, int t, int r, int b, const QFont& font);
  // A disabled, bordered static text (a live value).
  QLabel* ValueBox(int id, const QString& text, int l, int t, int r, int b, const QFont& font);
  // A single-line, bordered edit that takes only as much text as its width
  // shows (no horizontal scrolling).
  QLineEdit* Edit(int id, int l, int t, int r, int b, const QFont& font);
  QCheckBox* Check(int id, const QString& caption, int l, int t, int r, int b, const QFont& font);
  // A radio button that does not tick itself: its handler does.
  QRadioButton* Radio(int id, const QString& caption, int l, int t, int r, int b, const QFont& font);

  QWidget* Control(int id) const;
  QLineEdit* EditAt(int id) const;
  QCheckBox* CheckAt(int id) const;
  QRadioButton* RadioAt(int id) const;
  QLabel* LabelAt(int id) const;

 private:
  template <class W>
  W* Place(int id, W* w, int l, int t, int r, int b, const QFont& font);
  QWidget* owner_;
  std::map<int, QWidget*> controls_;
};

// A push button of the dialog template, in dialog units.
QPushButton* TemplateButton(QWidget* owner, const QString& text, int x, int y, int w, int h,
                            bool isDefault = false);

// The edit takes at most `max` typed characters (a longer text written by
// the program is shown whole).
void LimitTypedChars(QLineEdit* edit, int max);

// The font of the dialog templates, "MS Shell Dlg" 8 point, for the
// controls a template holds itself.
QFont TemplateFont();

// Tahoma of a cell height in pixels.
QFont TahomaFont(int height, int weight);

}  // namespace common::forms
