// One running copy: a lock file in the program folder says who is first; a
// local socket lets a second start ask the first to come to the front.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

#include "platform/app.h"
#include "platform/process.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"

namespace {

QLockFile* lock = nullptr;
QLocalServer* server = nullptr;

// One name per program and program folder, so that two folders never meet.
QString ServerName(const QString& name) {
  QByteArray folder = QFile::encodeName(QtPath(ProgramFolder()));
  QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12);
  return name + u'-' + QString::fromLatin1(hash);
}

void BringToFront() {
  CWnd* main = AfxGetMainWnd();
  HWND h = main && IsWindow(main->m_hWnd) ? main->m_hWnd : TopLevelOf(GetActiveWindowHandle());
  if (!IsWindow(h)) return;
  if (h->style & WS_MINIMIZE) ShowWindow(h, SW_RESTORE);
  // A dialog open on top keeps the front, as it keeps the input.
  HWND front = TopLevelOf(GetActiveWindowHandle());
  CWnd::FromHandle(IsWindow(front) ? front : h)->SetForegroundWindow();
  FlushPeers();
  if (QWidget* w = PeerWidget(IsWindow(front) ? front : h)) {
    w->raise();
    w->activateWindow();
  }
  AfterInput();
}

}  // namespace

bool ClaimSingleInstance(const char* name) {
  if (lock) return true;
  QString base = QString::fromLatin1(name);
  auto* claim = new QLockFile(QDir(QtPath(ProgramFolder())).filePath(base + QStringLiteral(".lock")));
  QString serverName = ServerName(base);
  if (claim->tryLock(0)) {
    lock = claim;
    server = new QLocalServer;
    QLocalServer::removeServer(serverName);
    server->listen(serverName);
    QObject::connect(server, &QLocalServer::newConnection, [] {
      while (QLocalSocket* socket = server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
          if (socket->readAll().contains("raise")) BringToFront();
        });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    return true;
  }
  delete claim;
  // The first copy may still be starting: ask a few times.
  for (int attempt = 0; attempt < 20; ++attempt) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (socket.waitForConnected(250)) {
      socket.write("raise\n");
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
      return false;
    }
    QThread::msleep(100);
  }
  return false;
}

void ReleaseSingleInstance() {
  delete server;
  server = nullptr;
  delete lock;
  lock = nullptr;
}
