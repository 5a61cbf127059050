#pragma once
// A program's information box: a fixed-size dialog with OK at the bottom
// right; the program draws its own lines.
#include <QDialog>
#include <QRect>
#include <functional>

class QPainter;

namespace common::shell {

struct AboutLayout {
  QString title;
  QSize size;
  QRect okButton;
};

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&, QWidget&)>;
  AboutBox(const AboutLayout& layout, Painter paint, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Painter paint_;
};

}  // namespace common::shell
