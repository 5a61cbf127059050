#pragma once
// Walks a program's windows as the user sees them and collects every text
// that is wider than the room its control or painted rectangle gives it:
// labels, check boxes, radio buttons, push buttons, group box captions,
// tab captions, drop-down lists (the text they show and their widest
// entry), the items of list views, and the texts the windows paint into
// fixed rooms (reported
// through platform::ReportFixedText while the window repaints). Every tab
// of a window is shown in turn, so the controls of each page are measured
// while they are on show.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "OwnedWindows.h"
#include "common/shell/MainApp.h"
#include "TestSupport.h"
#include "platform/Gdi.h"

namespace testsupport {

struct CutText {
  QString window;  // the window walked, as the table names it
  QString text;
  QString what;    // the control's class, or "painted in" the painting widget's
  int needed = 0;  // pixels the text takes in its font
  int room = 0;    // pixels its rectangle gives it
};

inline std::ostream& operator<<(std::ostream& os, const CutText& c) {
  return os << c.window.toStdString() << ": " << c.what.toStdString() << " \"" << c.text.toStdString()
            << "\" needs " << c.needed
            << " px, has " << c.room;
}

class TextFitWalker {
 public:
  // Measures everything on show in `root` (a top-level window or a page)
  // under the name `window`, tab after tab.
  void Walk(QWidget* root, const QString& window) {
    walked << window;
    QApplication::processEvents();
    MeasureShown(root, window);
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
      if (!bar->isVisibleTo(root)) continue;
      const int start = bar->currentIndex();
      for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabEnabled(i)) continue;
        bar->setCurrentIndex(i);
        QApplication::processEvents();
        MeasureShown(root, window + " / " + bar->tabText(i));
      }
      bar->setCurrentIndex(start);
      QApplication::processEvents();
    }
  }

  // A text drawn in `font` with `room` pixels by the widget `painter`
  // names.
  void Check(const QString& window, const QString& text, const QFont& font, int room,
             const QString& painter = QString()) {
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > room)
      Add({window, text, painter.isEmpty() ? QStringLiteral("painted") : "painted in " + painter, needed, room});
  }

  std::vector<CutText> cuts;
  QStringList walked;

 private:
  void Add(CutText cut) {
    const QString key = cut.window + '\n' + cut.text;
    if (seen_.contains(key)) return;
    seen_.insert(key);
    cuts.push_back(std::move(cut));
  }

  // Lines of a plain text; a rich text is measured as its document lays it
  // out without wrapping.
  static int TextWidth(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : QString(text).remove('&').split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
  }

  static QString ClassOf(const QWidget* w) { return QString::fromLatin1(w->metaObject()->className()); }

  // A painting widget by its class; a scroll area's viewport, a plain
  // widget, by its area's.
  static QString PainterName(const QWidget* w) {
    while (w->metaObject() == &QWidget::staticMetaObject && w->parentWidget()) w = w->parentWidget();
    return ClassOf(w);
  }

  void MeasureShown(QWidget* root, const QString& window) {
    // Painted texts: every widget on show paints itself once (the OpenGL
    // views, which paint no texts of their own, excepted).
    QString painter;
    platform::SetFixedTextWatchForTest([&](const QString& text, const QFont& font, int room) {
      Check(window, text, font, room, painter);
    });
    QWidgetList shown{root};
    for (QWidget* w : root->findChildren<QWidget*>())
      if (w->isVisibleTo(root) && w->window() == root->window()) shown << w;
    for (QWidget* w : shown) {
      if (w->inherits("QOpenGLWidget") || w->size().isEmpty()) continue;
      painter = PainterName(w);
      QImage canvas(w->size(), QImage::Format_ARGB32_Premultiplied);
      w->render(&canvas, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    platform::SetFixedTextWatchForTest(nullptr);

    for (QWidget* w : root->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(root) || w->window() != root->window()) continue;
      if (auto* label = qobject_cast<QLabel*>(w)) MeasureLabel(label, window);
      else if (auto* group = qobject_cast<QGroupBox*>(w)) MeasureGroup(group, window);
      else if (auto* button = qobject_cast<QAbstractButton*>(w)) MeasureButton(button, window);
      else if (auto* bar = qobject_cast<QTabBar*>(w)) MeasureTabs(bar, window);
      else if (auto* list = qobject_cast<QComboBox*>(w)) MeasureList(list, window);
      else if (auto* view = qobject_cast<QListView*>(w)) MeasureListView(view, window);
    }
  }

  void MeasureLabel(QLabel* label, const QString& window) {
    if (label->text().isEmpty() || label->wordWrap()) return;
    const QFontMetrics fm(label->font());
    int needed = TextWidth(fm, label->text());
    if (Qt::mightBeRichText(label->text())) {
      QTextDocument doc;
      doc.setDefaultFont(label->font());
      doc.setDocumentMargin(0);
      doc.setHtml(label->text());
      needed = static_cast<int>(doc.idealWidth() + 0.5);
    }
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int room = label->contentsRect().width() - 2 * label->margin() - indent;
    if (needed > room) Add({window, label->text(), ClassOf(label), needed, room});
  }

  void MeasureGroup(QGroupBox* group, const QString& window) {
    if (group->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(group);
    opt.text = group->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
    // The caption starts at its label's left and keeps the same margin
    // from the frame's right edge.
    const int room = group->width() - 2 * std::max(label.left(), 0);
    const int needed = TextWidth(QFontMetrics(group->font()), group->title());
    if (needed > room) Add({window, group->title(), ClassOf(group), needed, room});
  }

  void MeasureButton(QAbstractButton* button, const QString& window) {
    if (button->text().isEmpty()) return;
    // A tool button showing only its icon keeps its text as its tip.
    if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
      return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    int room = button->width();
    if (qobject_cast<QCheckBox*>(button)) {
      room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, button).width();
    } else if (qobject_cast<QRadioButton*>(button)) {
      room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, button).width();
    } else if (qobject_cast<QPushButton*>(button)) {
      room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).width();
    }
    const int needed = TextWidth(QFontMetrics(button->font()), button->text());
    if (needed > room) Add({window, button->text(), ClassOf(button), needed, room});
  }

  void MeasureTabs(QTabBar* bar, const QString& window) {
    // A tab bar that paints its own captions reports them; a plain one
    // leaves the style's padding around its text.
    if (bar->metaObject() != &QTabBar::staticMetaObject) return;
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
      const int needed = QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(i));
      const int room = bar->tabRect(i).width() - padding;
      if (needed > room) Add({window, bar->tabText(i), ClassOf(bar), needed, room});
    }
  }

  // The closed list shows its text in its edit field, a pixel in from
  // either side, or two for an edit line; every entry may come to stand
  // there.
  void MeasureList(QComboBox* list, const QString& window) {
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = list->isEditable();
    opt.frame = list->hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
    const int room = field.width() - (list->isEditable() ? 4 : 2);
    const QFontMetrics fm(list->font());
    QStringList texts{list->currentText()};
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    for (const QString& text : texts) {
      // Blanks after the text show nothing when they are cut.
      qsizetype shown = text.size();
      while (shown > 0 && text[shown - 1].isSpace()) --shown;
      const int needed = fm.horizontalAdvance(text.left(shown));
      if (needed > room) Add({window, text, ClassOf(list), needed, room});
    }
  }

  // An item of a list view keeps its text margins inside the view's
  // viewport.
  void MeasureListView(QListView* view, const QString& window) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QFontMetrics fm(view->font());
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
      const QModelIndex index = model->index(r, view->modelColumn(), view->rootIndex());
      const QString text = index.data(Qt::DisplayRole).toString();
      const QRect item = view->visualRect(index);
      const int room = std::min(item.right(), view->viewport()->width() - 1) - item.left() + 1 - 2 * margin;
      const int needed = fm.horizontalAdvance(text);
      if (needed > room) Add({window, text, ClassOf(view), needed, room});
    }
  }

  QSet<QString> seen_;
};

// Runs `open` as the user's command would and walks what it brings up:
// each modal dialog while it runs (it then ends as if cancelled) and each
// top-level window it leaves on show (closed afterwards). Returns the
// number of windows walked.
inline int WalkWhatOpens(TextFitWalker& walker, const QString& name, const std::function<void()>& open) {
  int walked = 0;
  const QWidgetList before = QApplication::topLevelWidgets();
  platform::SetModalHandlerForTest([&](QDialog& d) {
    walker.Walk(&d, name + " [" + d.windowTitle() + "]");
    ++walked;
    return 0;
  });
  open();
  platform::SetModalHandlerForTest(nullptr);
  QApplication::processEvents();
  std::vector<QPointer<QWidget>> opened;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !before.contains(w)) opened.emplace_back(w);
  for (const QPointer<QWidget>& w : opened) {
    if (!w) continue;
    walker.Walk(w, name + " [" + w->windowTitle() + "]");
    ++walked;
  }
  for (const QPointer<QWidget>& w : opened)
    if (w) w->close();
  QApplication::processEvents();
  return walked;
}

// Shows the main window at 1366 x 768, maximised and restored, and walks it
// with each of its pages,
// then walks what every step the user opens a window with brings up, every
// box answered Yes. Fails for each text that is cut, naming its window, and
// for a step that shows no window.
inline void ExpectEveryTextFits(QWidget& frame, const std::vector<OpenStep>& openings) {
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  BoxRecorder boxes(platform::IDYES);
  TextFitWalker walker;
  // Maximised, and restored to the size that leaves the window manager's
  // frame on the screen.
  const QSize restored = common::shell::RestoredClientRect(QRect(0, 0, 1366, 768)).size();
  for (const auto& [size, name] : {std::pair{QSize(1366, 768), QStringLiteral("Main window")},
                                   std::pair{restored, QStringLiteral("Main window (restored)")}}) {
    frame.resize(size);
    QApplication::processEvents();
    walker.Walk(&frame, name);
  }
  for (const OpenStep& o : openings) {
    const int walked = WalkWhatOpens(walker, QString::fromLatin1(o.what), o.open);
    EXPECT_GT(walked, 0) << o.what << " opened no window";
  }
  for (const CutText& cut : walker.cuts) ADD_FAILURE() << cut;
}

}  // namespace testsupport
