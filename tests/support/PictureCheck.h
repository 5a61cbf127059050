/*
 * Installs a modal handler, runs the openers one after another, and lets the handler judge the
 * dialog it is handed and count its calls. The judging stops at the first rule broken and returns
 * it as the failure's message, with the pixels rendered last.
 */
#pragma once
// Checks a dialog's picture: the program's own, whole, of its size, inside
// the dialog and clear of every other control, and drawn (not one blank
// colour).
#include <QDialog>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <vector>

#include "common/gauges/ProgramPicture.h"
#include "platform/widgets/Dialogs.h"

namespace testsupport {

inline ::testing::AssertionResult ShowsPicture(QWidget& dialog, QSize size, const QString& programName) {
  auto* picture = dialog.findChild<common::gauges::ProgramPicture*>();
  if (!picture) return ::testing::AssertionFailure() << "no picture";
  if (picture->Look().name != programName)
    return ::testing::AssertionFailure() << "the picture of " << picture->Look().name.toStdString();
  if (picture->size() != size || !picture->isVisible())
    return ::testing::AssertionFailure() << "picture of " << picture->width() << " x " << picture->height();
  // geometry() is in the parent's coordinates, so this and the overlap test below hold for a
  // picture placed directly in the dialog.
  if (!dialog.rect().contains(picture->geometry()))
    return ::testing::AssertionFailure() << "the picture passes the dialog's edge";
  for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child != picture && child->isVisible() && child->geometry().intersects(picture->geometry()))
      return ::testing::AssertionFailure() << "the picture covers a " << child->metaObject()->className();
  const QImage image = picture->grab().toImage();
  // Every fourth pixel of every fourth row is sampled: 16 x 16 pixels give 16 samples, too few for
  // the 20 colours asked below.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  if (colours.size() < 20) return ::testing::AssertionFailure() << "a blank picture";
  return ::testing::AssertionSuccess();
}

// Each of `opens` runs one dialog, and that dialog shows the picture.
inline void ExpectDialogsShowPicture(const std::vector<std::function<void()>>& opens, QSize size,
                                     const QString& programName) {
  int shown = 0;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    ++shown;
    EXPECT_TRUE(ShowsPicture(d, size, programName)) << d.windowTitle().toStdString();
    return static_cast<int>(QDialog::Rejected);
  });
  for (const auto& open : opens) open();
  // The handler refers to this function's locals, so it must be gone before they are.
  platform::SetModalHandlerForTest(nullptr);
  // Without this, an opener that shows no dialog would pass unchecked.
  EXPECT_EQ(shown, static_cast<int>(opens.size()));
}

}  // namespace testsupport
