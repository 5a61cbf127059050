/*
 * Builds the dialog for testing single ECU outputs and runs it modally. The state of the test
 * lives in Test and not in the buttons: an output press or a menu choice goes to Test first, then
 * all buttons are repainted and ask it for their colours. An output button also pops up its menu,
 * whose choice comes back as a command id.
 */
#include "v9/live/CHwAnalyzeDlg.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionButton>

#include "common/forms/widgets/EdgedButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
// Dialog units of the 8-point dialog font in pixels.
int Dx(double units) { return static_cast<int>(units * 1.5 + 0.5); }
// Adding 0.5 before the cast rounds to the nearest pixel for the positive sizes used here: Dy(14)
// is 22.75 and becomes 23.
int Dy(double units) { return static_cast<int>(units * 1.625 + 0.5); }

// A small picture of an output: a dark tile with its number.
QPixmap OutputPicture(int output) {
  QPixmap pm(48, 48);
  pm.fill(QColor(40, 40, 60));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 200, 220), 2));
  p.drawEllipse(QRectF(6, 6, 36, 36));
  p.setFont(platform::MakeFont(QStringLiteral("Arial"), 20, 700));
  p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, platform::QFormat("%d", output));
  return pm;
}
}  // namespace

// Keeps a function instead of a fixed look, so the colours are fetched at each paint and a plain
// update() is enough to refresh the button.
StateButton::StateButton(const QString& text, std::function<OutputTest::Look()> look,
                         QWidget* parent)
    : QPushButton(text, parent), look_(std::move(look)) {}

void StateButton::paintEvent(QPaintEvent*) {
  const OutputTest::Look look = look_();
  QPainter p(this);
  // The edge: sunken while pressed, raised otherwise.
  common::forms::PaintEdgedButton(p, rect(), {platform::ToQColor(look.face), platform::ToQColor(look.text)},
                                  isDown(), text());
}

CHwAnalyzeDlg::CHwAnalyzeDlg(FrameModel& frame, QWidget* parent)
    : QDialog(parent), Test(frame) {
  setWindowTitle(QStringLiteral("Hardware Analyze..."));
  // The size is fixed because the controls sit at absolute places without a layout.
  setFixedSize(Dx(331), Dy(242));
  setFont(platform::MakeFont(QStringLiteral("MS Shell Dlg"), 13, 400));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(Dx(281), Dy(224), Dx(50), Dy(14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* analyze = new StateButton(QStringLiteral("Analyze"),
                                  [this] { return Test.ButtonLook(ID_ANALYZE_BUTTON); }, this);
  analyze->setGeometry(Dx(0), Dy(224), Dx(50), Dy(14));
  connect(analyze, &QPushButton::clicked, this, &CHwAnalyzeDlg::OnAnalyze);
  buttons_[ID_ANALYZE_BUTTON] = analyze;

  // Row tops in dialog units, one list for the buttons and one for the pictures. The first five
  // outputs fill the left column and the others the right one: index 7 goes right in row 2, its
  // button at 89. With five rows per column there is room for ten outputs.
  const int leftY[] = {15, 53, 89, 127, 164}, pictureY[] = {7, 44, 82, 119, 156};
  int index = 0;
  for (const OutputButton& o : OutputButtons()) {
    const bool left = index < 5;
    const int row = left ? index : index - 5;
    auto* b = new StateButton(QString::fromLatin1(o.caption),
                              [this, id = o.buttonId] { return Test.ButtonLook(id); }, this);
    b->setGeometry(Dx(left ? 47 : 215), Dy(leftY[row]), Dx(92), Dy(14));
    const int output = o.output;
    connect(b, &QPushButton::clicked, this, [this, output] { OnOutputButton(output); });
    buttons_[o.buttonId] = b;
    auto* picture = new QLabel(this);
    picture->setPixmap(OutputPicture(o.output));
    picture->setGeometry(Dx(left ? 7 : 173), Dy(pictureY[row]), Dx(32), Dy(30));
    ++index;
  }
}

// Finds the Analyze button as well as the output buttons; an id without a button gives null.
StateButton* CHwAnalyzeDlg::Button(int id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

// Repaints all of them, because switching one output can change the look of another button too.
void CHwAnalyzeDlg::RepaintButtons() {
  for (auto& [id, b] : buttons_) b->update();
}

// When the test refuses, the user gets the warning and the buttons are left as they are.
void CHwAnalyzeDlg::OnAnalyze() {
  if (!Test.Analyze()) {
    platform::MessageBox(
        this, QStringLiteral("Analyze error!..., Please switch to analyze mode and try again..."),
        QStringLiteral("TORQUILL v9 < Analyze Message >"), platform::BoxButtons::Ok,
        platform::BoxIcon::Warning);
    return;
  }
  RepaintButtons();
}

// The press reaches Test before the menu opens, so it counts even if the user closes the menu
// without a choice.
void CHwAnalyzeDlg::OnOutputButton(int output) {
  Test.PressOutput(output);
  RepaintButtons();
  for (const OutputButton& o : OutputButtons()) {
    if (o.output != output) continue;
    // popup() returns at once, so the menu has to outlive this method; it deletes itself when it
    // closes.
    QMenu* menu = CreateOutputMenu(o.menuId);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Not null here: the constructor entered a button for each entry of the same table.
    StateButton* b = Button(o.buttonId);
    menu->popup(b->mapToGlobal(b->rect().bottomLeft()));
  }
}

// An item with command id 0 becomes a separator. The dialog is the menu's parent, so a menu still
// left over goes with it.
QMenu* CHwAnalyzeDlg::CreateOutputMenu(int menuId) {
  auto* menu = new QMenu(QStringLiteral("Hw_Analyze"), this);
  for (const OutputMenuItem& item : OutputMenu(menuId)) {
    if (item.commandId == 0) {
      menu->addSeparator();
      continue;
    }
    QAction* a = menu->addAction(QString::fromLatin1(item.text));
    a->setData(item.commandId);
    const int id = item.commandId;
    connect(a, &QAction::triggered, this, [this, id] { OnMenuCommand(id); });
  }
  return menu;
}

void CHwAnalyzeDlg::OnMenuCommand(int commandId) {
  Test.OnCommand(commandId);
  RepaintButtons();
}

// Close() runs after the modal loop however the dialog was left, and while the dialog that holds
// Test still exists.
void OnHardwareAnalyze(FrameModel& frame, QWidget* parent) {
  CHwAnalyzeDlg dialog(frame, parent);
  platform::RunModal(dialog);
  dialog.Test.Close();
}

}  // namespace v9
