#include "program/frame/main_frame.h"

#include <set>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/window_layout.h"
#include "library/services/mapi_email.h"
#include "library/services/update_check.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/loop_watch.h"
#include "platform/msgbox.h"
#include "platform/session_end.h"
#include "platform/shell.h"
#include "platform/winres.h"
#include "program/database/sembrix_session.h"
#include "program/database/startup.h"
#include "program/frame/archive_commands.h"
#include "program/frame/file_commands.h"
#include "program/frame/help_files.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/field_protection.h"
#include "program/records/member_filters.h"
#include "program/records/preferences.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/shared/command_registry.h"
#include "program/shared/frame_ids.h"
#include "program/shared/program_start.h"

IMPLEMENT_DYNCREATE(CMainFrame, CPersistentFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CPersistentFrame)
  ON_WM_CREATE()
  ON_WM_SETFOCUS()
  ON_WM_CLOSE()
  ON_COMMAND(ID_ESCAPE_KEY, OnEscapeKey)
  ON_COMMAND(ID_STARTUP_COMMAND, OnStartupCommand)
  ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
  ON_COMMAND(ID_HELP_FAQ, OnHelpFaq)
  ON_COMMAND(ID_HELP_USERS_MANUAL, OnHelpUsersManual)
  ON_COMMAND(ID_HELP_HIKORA_MANUAL, OnHelpHikoraManual)
  ON_COMMAND(ID_HELP_LICENSE_AGREEMENT, OnHelpLicenseAgreement)
  ON_COMMAND(ID_HELP, OnHelp)
  ON_UPDATE_COMMAND_UI(ID_FILE_OPEN_ARCHIVE_FILES, OnUpdateOpenArchiveFiles)
  ON_UPDATE_COMMAND_UI(ID_FILE_IMPORT_LDS_MIS, OnUpdateImportLdsMis)
END_MESSAGE_MAP()

namespace {

struct ToolbarLook {
  UINT bitmap;
  CSize image, button;
};
const ToolbarLook largeToolbar = {IDB_TOOLBAR_LARGE, CSize(56, 63), CSize(60, 67)};
const ToolbarLook smallToolbar = {IDB_TOOLBAR_SMALL, CSize(40, 46), CSize(44, 50)};

// Every command of the main menu as the resource has it, also those that
// the start-up removes for this unit.
bool IsMainMenuCommand(UINT id) {
  static const std::set<UINT> ids = [] {
    const std::vector<UINT> all = MenuResourceCommands(IDR_MAINFRAME);
    return std::set<UINT>(all.begin(), all.end());
  }();
  return ids.count(id) != 0;
}

// A close asked from inside another window's loop waits until nothing is
// open: closed under it, that loop would run on with no window to end it,
// and the program would live on holding the data. Asked twice, it comes once.
void CloseOnceNothingOpen() {
  static bool waiting = false;
  if (waiting) return;
  waiting = true;
  RunWhenNothingOpen([] {
    waiting = false;
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_CLOSE);
  });
}

void FreeReportFonts() {
  while (pFontList) {
    FONT_HANDLE_LIST* next = pFontList->next;
    if (pFontList->font) DeleteObject(pFontList->font);
    delete pFontList;
    pFontList = next;
  }
}

}  // namespace

std::function<void()>& MainWindowStartUp() {
  static std::function<void()> start = StartUp;
  return start;
}

CMainFrame::CMainFrame() {
  // Without the record key personal records would be written unreadable.
  if (!SetDataSetGlobals()) DataFilesDamaged = true;
  // The start claims the data folder (LocateDataSet) after the frame is up.
  HandOverOnceDataClaimed();
  m_strWindowTitle = GetProductName();
}

CMainFrame::~CMainFrame() {
  m_imageList.DeleteImageList();
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CPersistentFrame::PreCreateWindow(cs)) return FALSE;
  // Written only once the start has claimed the program folder.
  Preferences.ReadAtStart(FileDir[0]);
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs) {
  if (CPersistentFrame::OnCreate(lpcs) == -1) return -1;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                             CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
      !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
    return -1;
  SetToolbarImages(false);
  static const UINT indicators[] = {ID_SEPARATOR};
  if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !m_wndStatusBar.SetIndicators(indicators, 1))
    return -1;
  // The start-up runs from the message loop, once the window shows.
  PostMessage(WM_COMMAND, ID_STARTUP_COMMAND, 0);
  return 0;
}

void CMainFrame::SetToolbarImages(bool rebuild) {
  if (rebuild) m_imageList.DeleteImageList();
  const ToolbarLook& look = Preferences.LargeToolbar ? largeToolbar : smallToolbar;
  // The image list keeps its own copy of the pictures.
  const HBITMAP bitmap = LoadBitmapResource(look.bitmap);
  m_imageList.Create(look.image.cx, look.image.cy, ILC_COLOR24, 4, 4);
  m_imageList.Add(CBitmap::FromHandle(bitmap), static_cast<CBitmap*>(nullptr));
  if (bitmap) DeleteObject(bitmap);
  m_wndToolBar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_imageList.GetSafeHandle()));
  m_wndToolBar.SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(look.button.cx, look.button.cy));
  if (rebuild) RecalcLayout(TRUE);
}

void CMainFrame::OnSetFocus(CWnd* pOldWnd) {
  CPersistentFrame::OnSetFocus(pOldWnd);
  // A filtered selection chosen in a dialog ends with the return here.
  ScoutFilter.Active = 0;
  AdultFilter.Active = 0;
  MBCFilter.Active = 0;
  POCFilter.Active = 0;
  if (m_bRefreshPending) {
    PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND, 0);
    m_bRefreshPending = false;
  }
}

void CMainFrame::OnStartupCommand() {
  SetWindowText(m_strWindowTitle);
  // The pages are placed once the unit's page is drawn, before the start-up's
  // windows (the tip, the converter) may ask for them; a help asked for
  // sooner places them itself.
  RunWhenDrawn(PlaceHelpPagesOnce);
  // The start-up opens the data set; without one nothing has been read, so
  // nothing may be written back over the data at shut-down.
  m_bStarting = true;
  if (const std::function<void()>& start = MainWindowStartUp()) start();
  else DataFilesDamaged = true;
  m_bStarting = false;
  // A close asked meanwhile (the user, an end from outside) comes now.
  if (CloseWaitsForStart()) PostMessage(WM_CLOSE);
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // A command the user chose while the start runs is dropped: the start is on
  // the stack, and its password may not have been asked yet.
  if (m_bStarting && nCode == CN_COMMAND && IsMainMenuCommand(nID)) return TRUE;
  if (CPersistentFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Menu commands, and private commands registered by other parts (the
  // tips printout posted again by the report viewer).
  if (nCode != CN_COMMAND || !(IsMainMenuCommand(nID) || HasCommandHandler(nID))) return FALSE;
  if (!pHandlerInfo) RunCommandHandler(nID);
  return TRUE;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1) {
    SendMessage(WM_COMMAND, ID_HELP);
    return TRUE;
  }
  return CPersistentFrame::PreTranslateMessage(pMsg);
}

void CMainFrame::OnHelpContents() { ViewHelp("00.00"); }

void CMainFrame::OnHelpLicenseAgreement() { ViewHelp("00.01"); }

void CMainFrame::OnHelpFaq() { OpenOnDesktop(BuiltinSetting("FaqPage"), "web pages"); }

void CMainFrame::OnHelpUsersManual() { OpenUsersManual(); }

void CMainFrame::OnHelpHikoraManual() {
  OpenOnDesktop(JoinPath(JoinPath(FileDir[0], "QV-Hikora"), "qv-hikora.pdf"), "PDF files");
}

void CMainFrame::OnHelp() {
  CWnd* active = GetActiveWindow();
  if (!active || active == this) SendMessage(WM_COMMAND, ID_HELP_CONTENTS);
  else active->PostMessage(WM_COMMAND, ID_DIALOG_HELP);
}

void CMainFrame::ShowDataSetInTitle() {
  if (FileSet != 2) {
    SetWindowText(m_strWindowTitle);
    return;
  }
  CString title;
  title.Format("%s - %s", m_strWindowTitle.GetString(), GetArchiveName(FileDir[2]).GetString());
  SetWindowText(title);
}

void CMainFrame::OnUpdateOpenArchiveFiles(CCmdUI* pCmdUI) { pCmdUI->SetText(ArchiveSwitchText()); }

// Only church units import from the church's membership system; the item
// stays away until the menu is loaded again at the next start.
void CMainFrame::OnUpdateImportLdsMis(CCmdUI* pCmdUI) {
  if (UnitInfo.LDSUnit == 0 && pCmdUI->m_pMenu) pCmdUI->m_pMenu->DeleteMenu(ID_FILE_IMPORT_LDS_MIS, MF_BYCOMMAND);
}

bool CMainFrame::SaveAndConfirmExit() {
  CopyText(Preferences.WorkingFolder, WorkingDir);
  // The hide-on-reports switches that field protection forced go off before
  // the preferences are written; otherwise they would stay on for good.
  ReleaseFieldProtection();
  SaveAllDataFiles();
  bool stay = false;
  // An end from outside has nobody to answer, and a backup would outlast it.
  if (Preferences.PromptBackupOnExit && !SessionEnding()) {
    MessageBeep(MB_ICONEXCLAMATION);
    int answer = YesNoCancel("Backup database?", "Exit Program", 0);
    if (answer == IDCANCEL) stay = true;
    else if (answer == IDYES) BackupDatabase();
  }
  if (!stay && !EndSembrixSession()) stay = true;
  // Staying on: the protection holds again for this user.
  if (stay) ApplyFieldProtection();
  return !stay;
}

void CMainFrame::FreeResourcesAtExit() {
  // A check still waiting for its server has no window left to answer to.
  StopUpdateListFetch();
  CloseMAPIEmail();
  FreeReportFonts();
  m_imageList.DeleteImageList();
  EraseFiles(FileDir[0], "*.tmp", nullptr, false);
  EraseTempFolder();
  EraseTempDecryptFolder();
}

void CMainFrame::OnClose() {
  // The start's windows and the tables it rebuilds are on the stack: saving
  // now would write tables half read, and the window would go from under it.
  if (m_bStarting) {
    NoteCloseAfterStart();
    return;
  }
  if (NestedLoopRuns()) {
    CloseOnceNothingOpen();
    return;
  }
  ForgetCloseAfterStart();
  BeginWaitCursor();
  if (!DataFilesDamaged && !SaveAndConfirmExit()) {
    EndWaitCursor();
    // Nobody answers for a user who is gone: the end from outside stops asking.
    if (SessionEnding()) RefuseSessionEnd();
    return;
  }
  FreeResourcesAtExit();
  EndWaitCursor();
  CPersistentFrame::OnClose();
}
