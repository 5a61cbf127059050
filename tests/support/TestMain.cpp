// One application object for every test program (a QGuiApplication for
// the tests of the libraries without widgets), offscreen, with the C numeric
// locale and a German user locale for Qt, so that a locale-dependent
// number text shows up as a failure. With widgets, a message box, modal
// dialog or file dialog that no test handler answers fails the running test
// at once with what it showed, and is closed as Esc would close it.
#ifdef QUELT_TESTS_WITHOUT_WIDGETS
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
#include <QDialog>
using TestApplication = QApplication;
#include "platform/widgets/Dialogs.h"
#endif
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "platform/NumberText.h"

#ifndef QUELT_TESTS_WITHOUT_WIDGETS
namespace {

int UnexpectedBox(const platform::BoxRequest& box) {
  ADD_FAILURE() << "Unexpected box \"" << box.title.toStdString() << "\": "
                << box.text.toStdString();
  switch (box.buttons) {
    case platform::BoxButtons::Ok: return platform::IDOK;
    case platform::BoxButtons::YesNo: return platform::IDNO;
    default: return platform::IDCANCEL;
  }
}

int UnexpectedModal(QDialog& dialog) {
  ADD_FAILURE() << "Unexpected modal dialog \"" << dialog.windowTitle().toStdString() << "\" ("
                << dialog.metaObject()->className() << ")";
  dialog.reject();
  return dialog.result();
}

QString UnexpectedFileDialog(bool save, const QString& caption) {
  ADD_FAILURE() << "Unexpected " << (save ? "save" : "open") << " file dialog \""
                << caption.toStdString() << "\"";
  return QString();
}

}  // namespace
#endif

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  // Tests never open the machine's real serial devices: a test that wants a
  // port points QUELT_PORTS at its own emulator.
  qputenv("QUELT_PORTS", "/nonexistent/quelt-test-port");
  // A user locale with a decimal comma: number texts must not follow it.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TestApplication app(argc, argv);
  // The fonts the programs register at start-up, so that texts measure as
  // they do in the programs.
  platform::RegisterProgramFonts();
#ifndef QUELT_TESTS_WITHOUT_WIDGETS
  platform::SetDefaultHandlersForTest(UnexpectedBox, UnexpectedModal, UnexpectedFileDialog);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
