// The program's main window: menu, toolbar and status bar around the home
// page. It sets the library's program-wide values, reads the preferences
// before it exists, runs the start-up once it exists and saves everything
// when it closes. Menu commands it does not carry out itself go to the
// command registry (command_registry.h).
#pragma once
#include <functional>

#include "library/foundation/persistent_frame.h"
#include "platform/commctl.h"

// The start the main window runs once it shows: the program's, StartUp
// (program/database/startup.h). A test of the window plays a start of its
// own here; with none, nothing is read and nothing written back at close.
std::function<void()>& MainWindowStartUp();

class CMainFrame : public CPersistentFrame {
  DECLARE_DYNCREATE(CMainFrame)
public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Gives the toolbar the large or small pictures the preferences ask for;
  // rebuild after the setting changed while the window is open.
  void SetToolbarImages(bool rebuild);

  // The program's title, followed by the archive's name while one is open.
  void ShowDataSetInTitle();

  CToolBar& ToolBar() { return m_wndToolBar; }
  CStatusBar& StatusBar() { return m_wndStatusBar; }
  // The start-up runs: the menu's commands are dropped until it is over.
  bool Starting() const { return m_bStarting; }

protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnClose();
  afx_msg void OnEscapeKey() {}
  afx_msg void OnStartupCommand();
  afx_msg void OnHelpContents();
  afx_msg void OnHelpFaq();
  afx_msg void OnHelpUsersManual();
  afx_msg void OnHelpHikoraManual();
  afx_msg void OnHelpLicenseAgreement();
  afx_msg void OnHelp();
  afx_msg void OnUpdateOpenArchiveFiles(CCmdUI* pCmdUI);
  afx_msg void OnUpdateImportLdsMis(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

private:
  // The part of the shut-down that saves and asks; false keeps the program open.
  bool SaveAndConfirmExit();
  void FreeResourcesAtExit();

  bool m_bRefreshPending = true;
  // The start-up runs: a close waits for its end (CloseWaitsForStart).
  bool m_bStarting = false;
  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;
  CImageList m_imageList;
};
