/*
 * Creates the controls of a setup dialog, places them by pixel edges and files them under their
 * ids for later lookup. The makers of SetupControls pass each new widget through Place, which sets
 * geometry, font and focus, shows it and records it; Control finds it again by id, and the typed
 * lookups cast that result. Edits carry a validator that limits typing by width or, after
 * LimitTypedChars, by number of characters. TemplateButton works in dialog units instead and
 * records nothing.
 */
#include "common/forms/widgets/SetupControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "platform/Gdi.h"

namespace common::forms {

namespace {
// Refuses a longer text that no longer fits the edit's width; a text set
// by the program is never refused.
class FitWidthValidator : public QValidator {
 public:
  // The edit is the parent and deletes the validator. shown_ starts at 0 and follows textChanged,
  // so a text set before this point is not counted.
  explicit FitWidthValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {
    // The edit already holds the candidate text while it is validated, so
    // the width of the text last shown is kept here.
    QObject::connect(edit, &QLineEdit::textChanged, this,
                     [this](const QString& text) { shown_ = edit_->fontMetrics().horizontalAdvance(text); });
  }
  State validate(QString& input, int&) const override {
    const int room = edit_->width() - 4;  // the frame
    const int wanted = edit_->fontMetrics().horizontalAdvance(input);
    // An overlong text can still be shortened: with room for 50 pixels and 80 shown, a deletion
    // down to 74 passes, while typing up to 86 is refused.
    return (wanted > room && wanted > shown_) ? Invalid : Acceptable;
  }

 private:
  QLineEdit* edit_;
  int shown_ = 0;
};
// Refuses typing beyond `max` characters; a longer text set by the program
// is shown whole.
class MaxCharsValidator : public QValidator {
 public:
  MaxCharsValidator(QLineEdit* edit, int max) : QValidator(edit), max_(max) {
    QObject::connect(edit, &QLineEdit::textChanged, this,
                     [this](const QString& text) { shown_ = static_cast<int>(text.size()); });
  }
  State validate(QString& input, int&) const override {
    const int n = static_cast<int>(input.size());
    // With max 5 and 8 characters shown, 7 are accepted and 9 refused.
    return (n > max_ && n > shown_) ? Invalid : Acceptable;
  }

 private:
  int max_;
  int shown_ = 0;
};
}  // namespace

// An edit has one active validator, so this replaces the width limit that Edit installed.
void LimitTypedChars(QLineEdit* edit, int max) { edit->setValidator(new MaxCharsValidator(edit, max)); }

// Integer division cuts the fraction: 7 units become 10 pixels across and 11 down.
int DluX(int d) { return d * 3 / 2; }
int DluY(int d) { return d * 13 / 8; }

QFont TemplateFont() { return platform::MakeFont(QStringLiteral("MS Shell Dlg"), 13, 400); }

QFont TahomaFont(int height, int weight) { return platform::MakeFont(QStringLiteral("Tahoma"), height, weight); }

template <class W>
W* SetupControls::Place(int id, W* w, int l, int t, int r, int b, const QFont& font) {
  w->setGeometry(platform::EdgeRect(l, t, r, b));
  w->setFont(font);
  // None of them is a tab stop: Tab moves between the template buttons.
  if (w->focusPolicy() != Qt::NoFocus) w->setFocusPolicy(Qt::ClickFocus);
  // A child added to a window that is already visible stays hidden until it is shown.
  w->show();
  // A repeated id replaces the earlier entry; the older widget stays in the dialog but can no
  // longer be found by id.
  controls_[id] = w;
  return w;
}

QGroupBox* SetupControls::Group(int id, const QString& caption, int l, int t, int r, int b, const QFont& font) {
  auto* g = Place(id, new QGroupBox(caption, owner_), l, t, r, b, font);
  g->lower();  // group boxes stay behind the controls they frame
  return g;
}

QLabel* SetupControls::Label(int id, const QString& caption, int l, int t, int r, int b, const QFont& font) {
  auto* s = Place(id, new QLabel(caption, owner_), l, t, r, b, font);
  s->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return s;
}

QLabel* SetupControls::ValueBox(int id, const QString& text, int l, int t, int r, int b, const QFont& font) {
  auto* s = Place(id, new QLabel(text, owner_), l, t, r, b, font);
  s->setFrameStyle(QFrame::Box | QFrame::Plain);
  s->setEnabled(false);
  return s;
}

QLineEdit* SetupControls::Edit(int id, int l, int t, int r, int b, const QFont& font) {
  auto* e = Place(id, new QLineEdit(owner_), l, t, r, b, font);
  e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  e->setValidator(new FitWidthValidator(e));
  return e;
}

QCheckBox* SetupControls::Check(int id, const QString& caption, int l, int t, int r, int b, const QFont& font) {
  return Place(id, new QCheckBox(caption, owner_), l, t, r, b, font);
}

QRadioButton* SetupControls::Radio(int id, const QString& caption, int l, int t, int r, int b, const QFont& font) {
  auto* rb = Place(id, new QRadioButton(caption, owner_), l, t, r, b, font);
  // Radio buttons with the same parent exclude each other by default, and these all share owner_,
  // so one choice would clear every other in the dialog. With this off, the caller has to clear
  // the alternatives itself.
  rb->setAutoExclusive(false);
  return rb;
}

QWidget* SetupControls::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}
// The cast gives null both for an unknown id and for a control of another type, so one null test
// covers both; the same holds for the lookups below.
QLineEdit* SetupControls::EditAt(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QCheckBox* SetupControls::CheckAt(int id) const { return qobject_cast<QCheckBox*>(Control(id)); }
QRadioButton* SetupControls::RadioAt(int id) const { return qobject_cast<QRadioButton*>(Control(id)); }
QLabel* SetupControls::LabelAt(int id) const { return qobject_cast<QLabel*>(Control(id)); }

QPushButton* TemplateButton(QWidget* owner, const QString& text, int x, int y, int w, int h, bool isDefault) {
  auto* b = new QPushButton(text, owner);
  b->setGeometry(DluX(x), DluY(y), DluX(w), DluY(h));
  b->setDefault(isDefault);
  // Push buttons in a QDialog are auto-default unless told otherwise, and would take over Enter
  // when focused.
  b->setAutoDefault(isDefault);
  return b;
}

}  // namespace common::forms
