// The application: one document template whose frame is the main window and
// whose view is the home page; the main window's placement is its profile.
#pragma once
#include "platform/app.h"

class CQV4App : public CWinApp {
public:
  BOOL InitInstance() override;

protected:
  afx_msg void OnAppAbout();
  DECLARE_MESSAGE_MAP()
};
