#include "library/foundation/persistent_frame.h"

#include <cerrno>
#include <cstdlib>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/process.h"
#include "platform/single_instance.h"

const char kInstanceGuid[] = "{6B1E3F52-9C4A-4D87-A2E5-3F0C71B9D4E8}";

CString InstanceMarkerName(const CString& name) { return name + "-" + kInstanceGuid; }

UINT PreviousInstanceMessage() {
  static const UINT id = RegisterWindowMessage(CString("WMU_PREVIOUS_INSTANCE-") + kInstanceGuid);
  return id;
}

namespace {

constexpr UINT_PTR kRepaintTimer = 1, kSettleTimer = 2;
constexpr UINT kRepaintDelay = 500;
// How long a later copy waits for the running one to answer.
constexpr int kAnswerTimeout = 200;
// The lock file inside a data folder, and the converter's mark beside it.
constexpr char kDataFolderLock[] = ".quorvane.lock";
constexpr char kConversionLock[] = ".convertqv.lock";

// Set while this copy has still to claim its data folder: another copy may
// hold it, and this one would then end too.
bool dataClaimPending = false;

// In the running copy, for a later one: finds this copy's frame, restores it
// when minimised and brings its last active pop-up to the front.
bool BringFrameForward() {
  HWND found = nullptr;
  for (HWND h : TopLevelWindows())
    if (!CPersistentFrame::searcher(h, reinterpret_cast<LPARAM>(&found))) break;
  if (!found) return false;
  CWnd* frame = CWnd::FromHandle(found);
  if (frame->IsIconic()) frame->ShowWindow(SW_RESTORE);
  frame->GetLastActivePopup()->SetForegroundWindow();
  return true;
}

// A later copy of the same program folder is handed only to a copy that
// keeps running: not while this one's data claim is still to come.
bool BringFrameForwardOnceSettled() {
  return (!dataClaimPending || !ProgramStarting) && BringFrameForward();
}

}  // namespace

void HandOverOnceDataClaimed() { dataClaimPending = true; }

bool ClaimDataFolder(const CString& folder) {
  if (LockFolder(folder, kDataFolderLock)) {
    dataClaimPending = false;
    ListenForLaterInstances(InstanceMarkerName(GetProductName()), BringFrameForward, folder);
    return true;
  }
  return RefuseDataFolderInUse(folder);
}

CString UndecidedClaimText(const CString& folder, const CString& program) {
  const FOLDER_LOCK_REFUSED& refused = FolderLockRefusal();
  const CString lock(refused.path.c_str());
  CString why;
  switch (refused.why) {
    case LOCK_REFUSAL::None:
    case LOCK_REFUSAL::Held: return CString();
    case LOCK_REFUSAL::NotAFile: why = lock + " is no plain file: a folder, a link or a pipe stands there."; break;
    case LOCK_REFUSAL::ClosedToAccount:
      why.Format("its lock file %s belongs to the account %s, and this account may not open it.", lock.GetString(),
                 refused.owner.c_str());
      break;
    case LOCK_REFUSAL::NotMade: why = "this account may not make its lock file " + lock + " there."; break;
    case LOCK_REFUSAL::NotLockable: why = "its lock file " + lock + " cannot be locked from this account."; break;
  }
  CString text;
  text.Format("%s cannot tell whether another copy works with the data files at %s, on this computer or on another "
              "one that shares the folder: %s\n\nSo that two copies never work with the same data, it leaves them "
              "alone. Ask the owner of the folder, or the administrator of the computer, to make %s a plain empty "
              "file that your account may read and write, then start %s again.",
              program.GetString(), folder.GetString(), why.GetString(), lock.GetString(), program.GetString());
  return text;
}

bool RefuseDataFolderInUse(const CString& folder) {
  const CString undecided = UndecidedClaimText(folder, GetProductName());
  // Nothing of this copy's stands in another start's way while the box
  // waits: of several starts at once, the one that goes on needs them all.
  CloseInstanceMarkers();
  const CString name = InstanceMarkerName(GetProductName());
  if (!undecided.IsEmpty()) {
    Error(undecided, "Data Files In Use");
  } else if (FolderLockedElsewhere(folder, kConversionLock)) {
    Error("The data files at " + folder + " are being converted by ConvertQV.\n\nLet the conversion finish and "
              "close ConvertQV first, then start " + GetProductName() + " again.",
          "Data Files In Use");
  } else if (!AskFirstInstance(name, kAnswerTimeout, folder)) {
    // Told only when the copy that holds the data did not come forward,
    // which is all the user needs to see.
    CString text;
    text.Format("The data files at %s are in use by another copy of %s, on this computer or on another one "
                "that shares the folder.\n\nOnly one copy may work with the same data at a time. Close the "
                "other copy, then start %s again.",
                folder.GetString(), GetProductName().GetString(), GetProductName().GetString());
    Error(text, "Data Files In Use");
  }
  // Nothing of this copy may touch the other copy's files, not even at shut-down.
  ExitProgram();
  return false;
}

DATA_CLAIM DataFolderClaim(const CString& folder) {
  if (!FolderLockHeld(folder, kDataFolderLock)) return DATA_CLAIM::None;
  return FolderLockReplaced(folder, kDataFolderLock) ? DATA_CLAIM::Lost : DATA_CLAIM::Standing;
}

DATA_HOLDER ClaimFolderForConversion(const CString& folder) {
  if (!LockFolder(folder, kDataFolderLock)) {
    if (FolderLockRefusal().why != LOCK_REFUSAL::Held) return DATA_HOLDER::Unknown;
    return FolderLockedElsewhere(folder, kConversionLock) ? DATA_HOLDER::Conversion : DATA_HOLDER::Quorvane;
  }
  // The mark follows the claim: whoever holds it holds the claim too.
  LockFolder(folder, kConversionLock);
  return DATA_HOLDER::None;
}

void ReleaseFolderForConversion(const CString& folder) {
  UnlockFolder(folder, kConversionLock);
  UnlockFolder(folder, kDataFolderLock);
}

const char CPersistentFrame::s_profileHeading[] = "Window size";
const char CPersistentFrame::s_profileRect[] = "Rect";
const char CPersistentFrame::s_profileIcon[] = "Iconic";
const char CPersistentFrame::s_profileMax[] = "Maximized";
const CRect CPersistentFrame::s_rectDefault(20, 20, 600, 400);

IMPLEMENT_DYNAMIC(CPersistentFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CPersistentFrame, CFrameWnd)
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_SETFOCUS()
  ON_WM_PALETTECHANGED()
  ON_REGISTERED_MESSAGE(PreviousInstanceMessage(), OnPreviousInstance)
END_MESSAGE_MAP()

CPersistentFrame::CPersistentFrame() {
  CString folder = ProgramFolder();
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", folder.GetString());
  TEMP_ZIP_FILE = JoinPath(folder, "~~~.$$$");
}

CPersistentFrame::~CPersistentFrame() = default;

BOOL CPersistentFrame::searcher(HWND hWnd, LPARAM lParam) {
  UINT message = PreviousInstanceMessage();
  if (static_cast<UINT>(::SendMessage(hWnd, message, 0, 0)) != message) return TRUE;
  *reinterpret_cast<HWND*>(lParam) = hWnd;
  return FALSE;
}

BOOL CPersistentFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!m_bInstanceTested) {
    m_bInstanceTested = true;
    CString name = InstanceMarkerName(GetProductName());
    if (CreateInstanceMarker(name)) {
      ListenForLaterInstances(name, BringFrameForwardOnceSettled);
    } else if (AskFirstInstance(name, kAnswerTimeout)) {
      ExitProgram();
      return FALSE;
    }
  }
  return CFrameWnd::PreCreateWindow(cs);
}

bool ParsePlacementRect(const CString& text, CRect& rect) {
  // Blank-separated, so a five-character number (a window on a monitor to the
  // left of or above the main one) does not shift the fields after it.
  long values[4];
  const char* at = text.GetString();
  for (long& value : values) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(at, &end, 10);
    if (end == at || errno == ERANGE) return false;
    at = end;
  }
  rect.SetRect(values[0], values[1], values[2], values[3]);
  return true;
}

void CPersistentFrame::RestorePlacement(int& nCmdShow) {
  CWinApp* app = AfxGetApp();
  CRect normal = s_rectDefault;
  bool iconic = false, maximized = true;
  if (app) {
    if (!ParsePlacementRect(app->GetProfileString(s_profileHeading, s_profileRect), normal)) normal = s_rectDefault;
    iconic = app->GetProfileInt(s_profileHeading, s_profileIcon, 0) != 0;
    maximized = app->GetProfileInt(s_profileHeading, s_profileMax, 1) != 0;
  }
  WINDOWPLACEMENT wp;
  if (iconic) {
    nCmdShow = SW_SHOWMINNOACTIVE;
    wp.flags = maximized ? WPF_RESTORETOMAXIMIZED : WPF_SETMINPOSITION;
  } else if (maximized) {
    nCmdShow = SW_SHOWMAXIMIZED;
    wp.flags = WPF_RESTORETOMAXIMIZED;
  } else {
    nCmdShow = SW_SHOWNORMAL;
    wp.flags = WPF_SETMINPOSITION;
  }
  wp.showCmd = static_cast<UINT>(nCmdShow);
  wp.ptMinPosition = CPoint(0, 0);
  wp.ptMaxPosition = CPoint(-GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER));
  wp.rcNormalPosition = normal;
  SetWindowPlacement(&wp);
}

void CPersistentFrame::ActivateFrame(int nCmdShow) {
  if (m_bFirstTime) {
    m_bFirstTime = FALSE;
    RestorePlacement(nCmdShow);
  }
  CFrameWnd::ActivateFrame(nCmdShow);
}

void CPersistentFrame::SavePlacement() {
  WINDOWPLACEMENT wp;
  CWinApp* app = AfxGetApp();
  if (!app || !GetWindowPlacement(&wp)) return;
  int iconic = 0, maximized = 0;
  if (wp.showCmd == SW_SHOWMAXIMIZED) {
    maximized = 1;
  } else if (wp.showCmd == SW_SHOWMINIMIZED) {
    iconic = 1;
    maximized = wp.flags != 0;
  }
  const RECT& r = wp.rcNormalPosition;
  CString text;
  text.Format("%04d %04d %04d %04d", static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
              static_cast<int>(r.bottom));
  app->WriteProfileString(s_profileHeading, s_profileRect, text);
  app->WriteProfileInt(s_profileHeading, s_profileIcon, iconic);
  app->WriteProfileInt(s_profileHeading, s_profileMax, maximized);
}

void CPersistentFrame::OnDestroy() {
  SavePlacement();
  EnableWinXPThemes();
  CFrameWnd::OnDestroy();
}

void CPersistentFrame::OnPaletteChanged(CWnd* pFocusWnd) {
  CFrameWnd::OnPaletteChanged(pFocusWnd);
  // Another program in front changed a palette display's colours: repaint
  // once it has settled.
  if (GetForegroundWindow()) return;
  CClientDC dc(this);
  if (!(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE)) return;
  SetTimer(kRepaintTimer, kRepaintDelay);
  m_bRepaintPending = true;
}

void CPersistentFrame::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kRepaintTimer) {
    KillTimer(kRepaintTimer);
    Invalidate(TRUE);
  } else if (nIDEvent == kSettleTimer) {
    KillTimer(kSettleTimer);
    m_bRepaintPending = false;
  }
  CFrameWnd::OnTimer(nIDEvent);
}

void CPersistentFrame::OnSetFocus(CWnd* pOldWnd) {
  CFrameWnd::OnSetFocus(pOldWnd);
  if (!m_bRepaintPending) return;
  Invalidate(TRUE);
  SetTimer(kSettleTimer, kRepaintDelay);
}

LRESULT CPersistentFrame::OnPreviousInstance(WPARAM, LPARAM) { return PreviousInstanceMessage(); }
