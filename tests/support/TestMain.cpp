// One application object for every test program (a QGuiApplication for
// the tests of the libraries without widgets), offscreen, with the C numeric
// locale and a German user locale for Qt, so that a locale-dependent
// number text shows up as a failure.
#ifdef QUELT_TESTS_WITHOUT_WIDGETS
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "platform/NumberText.h"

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
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
