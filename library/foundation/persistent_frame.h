// The main window's base: it keeps its placement in the application's
// profile between runs, lets only one copy of the program run per program
// folder and per data folder (a later start brings the running copy to the
// front and ends), and repaints itself after another program changed the
// display's palette.
#pragma once
#include "platform/app.h"

// Shared by every copy of the program and its registered message.
extern const char kInstanceGuid[];
// "<name>-<GUID>": the name of the marker that only one copy holds.
CString InstanceMarkerName(const CString& name);
// The id of the registered message "WMU_PREVIOUS_INSTANCE-<GUID>", by which
// a running copy's frame makes itself known.
UINT PreviousInstanceMessage();

// One copy per data folder, whatever program folder it runs from: takes
// the folder's lock (never waiting) and listens for later copies there. When
// another copy holds it, asks that copy to come to the front, tells the user
// when it does not answer, and ends this program (ExitProgram) before it
// reads or writes anything; false then.
bool ClaimDataFolder(const CString& folder);
// What ClaimDataFolder does when another program holds the folder: this
// copy first gives up every claim it holds (its program folder's and data
// folders'), then the copy that holds the folder comes to the front, or the
// user is told who holds it, and this program ends (ExitProgram); false. For
// a start that finds the data it would use claimed another way (a first
// start's work folders).
bool RefuseDataFolderInUse(const CString& folder);
// Where this copy's claim on a data folder stands: never taken (or given
// up), standing, or lost: the folder or its lock file were replaced since it
// was taken (another program may have claimed the new one).
enum class DATA_CLAIM { None, Standing, Lost };
DATA_CLAIM DataFolderClaim(const CString& folder);

// Why the claim on folder just refused could not be decided, said for the
// user, naming program as the one that leaves the data alone; empty when
// another program holds it.
CString UndecidedClaimText(const CString& folder, const CString& program);

// Who holds a data folder's claim, as a program it refused tells the user;
// Unknown when the claim could not be decided (UndecidedClaimText says why).
enum class DATA_HOLDER { None, Quorvane, Conversion, Unknown };
// The converter's claim on the folder it converts into (the active data,
// the archives below them): Quorvane's own claim, taken the same way and
// never waiting, marked as a conversion's so that a Quorvane it refuses
// can say so. None when this process holds it now, else who holds it.
DATA_HOLDER ClaimFolderForConversion(const CString& folder);
// Gives the conversion's claim up, once its run is over.
void ReleaseFolderForConversion(const CString& folder);

// For a program that claims its data folder once its frame is up: until it
// has (or its start is over without a claim, ProgramStarting false), a later
// copy is not handed over to this one, which may yet lose the data to a copy
// started at the same time, but goes on to claim the folder itself.
void HandOverOnceDataClaimed();

class CPersistentFrame : public CFrameWnd {
  DECLARE_DYNAMIC(CPersistentFrame)
public:
  static const char s_profileHeading[];
  static const char s_profileRect[];
  static const char s_profileIcon[];
  static const char s_profileMax[];
  static const CRect s_rectDefault;

  // A top-level window answering the registered message with its id is the
  // running copy's frame: stored through lParam (an HWND*), ending the search.
  static BOOL searcher(HWND hWnd, LPARAM lParam);

  // Runs the single-instance check once per frame.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // The first call shows the window as it was left last time.
  void ActivateFrame(int nCmdShow = -1) override;

protected:
  CPersistentFrame();
  ~CPersistentFrame() override;

  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg LRESULT OnPreviousInstance(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bFirstTime = TRUE;
  bool m_bRepaintPending = false;
  bool m_bInstanceTested = false;
  // Filled by the derived frame and shown as the window's title.
  CString m_strWindowTitle;

private:
  void RestorePlacement(int& nCmdShow);
  void SavePlacement();
};

// Reads the "Rect" text of the profile: four numbers starting at characters
// 0, 5, 10 and 15. False when the text is empty.
bool ParsePlacementRect(const CString& text, CRect& rect);
