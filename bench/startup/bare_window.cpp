// The peer of bench_startup: a minimal Qt Widgets program showing an empty
// main window as large as the program's (maximised).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare window");
  window.showMaximized();
  return app.exec();
}
