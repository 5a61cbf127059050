/*
 * Widens a combo box until its longest entry and its current text fit the text field. A helper
 * object watches the list and its model and measures again when entries, text, font or style
 * change.
 */
#include "platform/widgets/ListWidth.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace platform {

int ListTextRoom(const QComboBox& list) {
  QStyleOptionComboBox opt;
  opt.initFrom(&list);
  opt.editable = list.isEditable();
  opt.frame = list.hasFrame();
  opt.subControls = QStyle::SC_All;
  const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &list);
  // The label keeps a pixel from either side of its field, an edit line
  // two.
  return field.width() - 4;
}

namespace {
class ListEntriesWhole : public QObject {
 public:
  // The list is the parent and deletes this object with itself, so list_ stays valid. The signals
  // come from the model the list has now, so a model of its own has to be set beforehand.
  explicit ListEntriesWhole(QComboBox* list) : QObject(list), list_(list) {
    list->installEventFilter(this);
    QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListEntriesWhole::Fit);
    connect(model, &QAbstractItemModel::dataChanged, this, &ListEntriesWhole::Fit);
    connect(model, &QAbstractItemModel::modelReset, this, &ListEntriesWhole::Fit);
    connect(list, &QComboBox::editTextChanged, this, &ListEntriesWhole::Fit);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show || e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) Fit();
    // False lets the list handle the event as usual.
    return false;
  }

 private:
  void Fit() {
    const QFontMetrics fm(list_->font());
    int needed = fm.horizontalAdvance(list_->currentText());
    for (int i = 0; i < list_->count(); ++i) needed = std::max(needed, fm.horizontalAdvance(list_->itemText(i)));
    const int room = ListTextRoom(*list_);
    // Only the shortfall is added, and the list never shrinks: with 150 needed, room for 120 and a
    // width of 160, it becomes 190.
    if (needed > room) list_->resize(list_->width() + needed - room, list_->height());
  }

  QComboBox* list_;
};
}  // namespace

void KeepListEntriesWhole(QComboBox* list) { new ListEntriesWhole(list); }

}  // namespace platform
