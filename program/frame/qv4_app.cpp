#include "program/frame/qv4_app.h"

#include <string>

#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "platform/resources.h"

#include "platform/winres.h"
#include "program/shared/command_registry.h"
#include "program/shared/frame_ids.h"
#include "program/shared/program_start.h"
#include "program/frame/help_files.h"
#include "program/frame/main_frame.h"
#include "program/frame/qv4_doc.h"
#include "program/frame/qv4_view.h"

BEGIN_MESSAGE_MAP(CQV4App, CWinApp)
  ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
  ON_COMMAND(ID_FILE_NEW, OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

namespace {

// The home page's two watercolours (the default picture and the one the
// Preferences offer beside it), where an installation leaves them; a
// picture the user put there is kept.
void PlaceDefaultPictures() {
  for (const char* name : {"quorvane.gif", "quorvane.jpg"}) {
    CString path = JoinPath(ProgramFolder(), name);
    const EmbeddedResource* picture = FindResource(std::string("pictures/") + name);
    if (picture && !FileExists(path)) WriteFileAtomically(path, picture->data.data(), picture->data.size());
  }
}

}  // namespace

BOOL CQV4App::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControls();
  SetRegistryKey("Local AppWizard-Generated Applications");
  // The application's title names its profile, which keeps only the main
  // window's placement.
  static const CString title = LoadResourceString(AFX_IDS_APP_TITLE);
  m_pszProfileName = title;
  LoadStdProfileSettings(0);
  PlaceDefaultPictures();
  // The help pages are put in place once the window is drawn, or by the
  // first help asked for before that.
  PlaceHelpPagesLater();
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CQV4Doc), RUNTIME_CLASS(CMainFrame),
                                        RUNTIME_CLASS(CQV4View)));
  CCommandLineInfo cmdInfo;
  ParseCommandLine(cmdInfo);
  ReachStartPoint(StartPoint::FrameToBeMade);
  if (!ProcessShellCommand(cmdInfo)) return FALSE;
  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  return TRUE;
}

void CQV4App::OnAppAbout() { RunCommandHandler(ID_APP_ABOUT); }
