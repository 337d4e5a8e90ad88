// The peer of bench_startup: a minimal Qt Widgets program showing an empty
// main window as large as the program's (maximised). Without a window manager
// a maximised window keeps its small default size, so it takes the screen's
// available area first, as the program's frame does.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare window");
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
  return app.exec();
}
