// The system's services on the desktop: message boxes, the clipboard,
// handing files, addresses and mail to the desktop's programs
// (qt_services.cpp), and the system's dialogs (qt_commdlg.cpp).
#pragma once
#include <QString>

#include "platform/cstring.h"
#include "platform/wintypes.h"

struct FileDialogRequest;
struct FolderDialogRequest;
struct ColorDialogRequest;
struct FontDialogRequest;
struct MailRequest;

// The clipboard and desktop handlers of the platform layer.
void InstallQtServices();
void RemoveQtServices();

int ShowQtMessageBox(const char* text, const char* caption, UINT type);
bool QtSendMail(const MailRequest& mail);
bool QtChooseFile(FileDialogRequest& request);
bool QtChooseFolder(FolderDialogRequest& request);
bool QtChooseColor(ColorDialogRequest& request);
bool QtChooseFont(FontDialogRequest& request);

// File names go to the system as the bytes the rest of the program uses.
QString QtPath(const char* path);
CString PathFromQt(const QString& path);
