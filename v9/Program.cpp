#include "v9/Program.h"

#include <QApplication>
#include <QMainWindow>

#include "platform/NumberText.h"

namespace v9 {

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::UseCNumericLocale();
  QMainWindow w;
  w.setWindowTitle("QueltECM9");
  w.showMaximized();
  return app.exec();
}

}  // namespace v9
