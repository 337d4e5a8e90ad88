// The system's services on the desktop: message boxes, the clipboard and
// handing files and addresses to their default programs (qt_services.cpp).
#pragma once
#include <QString>

#include "platform/cstring.h"

void InstallQtServices();
void RemoveQtServices();

// File names go to the system as the bytes the rest of the program uses.
QString QtPath(const char* path);
CString PathFromQt(const QString& path);
