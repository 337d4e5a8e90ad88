// The second peer of bench_startup: a Qt Widgets main window with what the
// program's window has and a bare one has not, built the plain Qt way: a menu
// bar of ten menus, a toolbar of twenty picture buttons, a status bar and a
// text browser showing a short page. Beside the program it shows how much of
// the start-up is the toolkit's own work for such a window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Furnished window");
  for (const char* title : {"&File", "&Edit", "&Scouts", "&Adults", "&Advancement", "Ac&tivities", "Fu&ndraisers",
                            "&Reports", "&Options", "&Help"}) {
    QMenu* menu = window.menuBar()->addMenu(title);
    for (int item = 1; item <= 8; ++item) menu->addAction(QString("Item %1").arg(item));
  }
  QToolBar* toolbar = window.addToolBar("Toolbar");
  toolbar->setIconSize(QSize(16, 15));
  for (int button = 0; button < 20; ++button) {
    QPixmap picture(16, 15);
    picture.fill(QColor::fromHsv(button * 18, 160, 200));
    QPainter(&picture).drawRect(2, 2, 11, 10);
    toolbar->addAction(QIcon(picture), QString("Button %1").arg(button + 1));
  }
  window.statusBar()->showMessage("Ready");
  auto* view = new QTextBrowser;
  view->setHtml("<html><body style=\"background-color:#206040; color:#FFFFFF\"><p>Troop 42</p></body></html>");
  window.setCentralWidget(view);
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
  return app.exec();
}
