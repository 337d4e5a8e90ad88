/*
 * Runs the system's file, folder, colour and font choosers and the print dialogs. Each chooser
 * copies its public structure into a request, hands it to the window system through
 * RunSystemDialog with the owner disabled, and copies the answer back only when the user accepts.
 * The print dialogs instead run as ordinary dialogs on the text templates below, which have to be
 * registered before they open. Their OnOK moves the controls into the flags and the device mode,
 * and CreatePrinterDC then builds a printer or PDF context from those two. Several structures
 * point into the dialog object that holds them, so they are valid only while it lives.
 */
#include "platform/commdlg.h"

#include <cstdio>
#include <cstring>

#include "platform/document.h"
#include "platform/files.h"
#include "platform/loop_watch.h"
#include "platform/textmeasure.h"
#include "platform/winsys.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {

// A null parent, or one whose window does not exist, falls back to the active window.
HWND OwnerOf(CWnd* parent) {
  if (parent && IsWindow(parent->m_hWnd)) return TopLevelOf(parent->m_hWnd);
  return GetActiveWindowHandle();
}

// Runs a system dialog call with its owner disabled, as a modal dialog runs.
template <class Request>
bool RunSystemDialog(Request& request, bool (CWindowSystem::*call)(Request&)) {
  CNestedLoop nested;
  // Only an owner that was enabled is disabled and enabled again. One that an outer modal dialog
  // has already disabled stays so when this call returns.
  bool enabled = IsWindow(request.owner) && IsWindowEnabled(request.owner);
  if (enabled) EnableWindow(request.owner, FALSE);
  bool ok = (WindowSystem().*call)(request);
  // The owner is tested again because it may have been destroyed while the dialog ran.
  if (enabled && IsWindow(request.owner)) EnableWindow(request.owner, TRUE);
  return ok;
}

// The print and print set-up dialogs as Windows lays them out.
const char* const systemTemplates = R"(
DIALOG 1538 "Print"
SIZE 300 180
GROUPBOX IDC_STATIC "Printer" 8 4 284 40
LTEXT IDC_STATIC "&Name:" 16 18 36 8
COMBOBOX 1139 "" 56 16 228 12 CBS_DROPDOWNLIST
LTEXT 1093 "Ready" 56 31 228 8
GROUPBOX IDC_STATIC "Print range" 8 50 140 104
AUTORADIOBUTTON 1056 "&All" 16 62 120 10 WS_GROUP WS_TABSTOP
AUTORADIOBUTTON 1058 "Pa&ges" 16 76 36 10
AUTORADIOBUTTON 1057 "&Selection" 16 90 60 10
LTEXT 1089 "&from:" 54 77 18 8
EDITTEXT 1152 "" 74 75 26 12 ES_NUMBER WS_GROUP
LTEXT 1090 "&to:" 104 77 12 8
EDITTEXT 1153 "" 118 75 26 12 ES_NUMBER
GROUPBOX IDC_STATIC "Copies" 156 50 136 60
LTEXT IDC_STATIC "Number of &copies:" 164 64 70 8
EDITTEXT 1154 "1" 240 62 30 12 ES_NUMBER
AUTOCHECKBOX 1041 "C&ollate" 164 80 60 10
AUTOCHECKBOX 1040 "Print to fi&le" 164 94 80 10
DEFPUSHBUTTON IDOK "OK" 186 160 50 14
PUSHBUTTON IDCANCEL "Cancel" 242 160 50 14
END

DIALOG 1539 "Print Setup"
SIZE 300 120
GROUPBOX IDC_STATIC "Printer" 8 4 284 40
LTEXT IDC_STATIC "&Name:" 16 18 36 8
COMBOBOX 1139 "" 56 16 228 12 CBS_DROPDOWNLIST
LTEXT 1093 "Ready" 56 31 228 8
GROUPBOX IDC_STATIC "Paper" 8 50 160 44
LTEXT IDC_STATIC "Si&ze:" 16 64 30 8
COMBOBOX 1137 "" 50 62 110 12 CBS_DROPDOWNLIST
GROUPBOX IDC_STATIC "Orientation" 176 50 116 44
AUTORADIOBUTTON 1056 "P&ortrait" 184 62 100 10 WS_GROUP WS_TABSTOP
AUTORADIOBUTTON 1057 "L&andscape" 184 76 100 10
DEFPUSHBUTTON IDOK "OK" 186 100 50 14
PUSHBUTTON IDCANCEL "Cancel" 242 100 50 14
END
)";

}  // namespace

void RegisterSystemDialogTemplates() {
  // The initialiser of a function-local static runs once, so every print dialog can call this
  // without registering the templates twice.
  static bool done = RegisterDialogTemplates(systemTemplates, "system dialogs");
  (void)done;
}

// ---------------------------------------------------------------------------

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_fileBuffer(4096, 0) {
  m_pParentWnd = pParentWnd;
  // The structure points into this object's own buffer and filter string, while the default
  // extension stays the caller's pointer and must still be valid when DoModal reads it.
  m_ofn.Flags = dwFlags | OFN_EXPLORER;
  m_ofn.lpstrDefExt = lpszDefExt;
  if (lpszFileName) std::snprintf(m_fileBuffer.data(), m_fileBuffer.size(), "%s", lpszFileName);
  m_ofn.lpstrFile = m_fileBuffer.data();
  m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
  if (lpszFilter) {
    m_filter = lpszFilter;
    // Turns the bars into the terminators DoModal walks over: "Text|*.txt||" becomes "Text",
    // "*.txt" and an empty string that ends the list.
    m_filter.Replace('|', '\0');
    m_ofn.lpstrFilter = m_filter.GetString();
  }
}

// The structure is read here and not in the constructor, so a caller may set the title, folder or
// flags of m_ofn between the two.
INT_PTR CFileDialog::DoModal() {
  FileDialogRequest request;
  request.open = m_bOpenFileDialog;
  request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (m_bOpenFileDialog ? "Open" : "Save As");
  request.initialFolder = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
  request.fileName = m_ofn.lpstrFile ? m_ofn.lpstrFile : "";
  request.defaultExtension = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : "";
  // For "Text\0*.txt\0\0", p moves 5 to the pattern, then 5 + 1 to the empty string that ends the
  // loop. An empty pattern means p is already on the final terminator, so nothing more is skipped
  // and the walk does not run past the end.
  for (const char* p = m_ofn.lpstrFilter; p && *p;) {
    CString name = p;
    p += name.GetLength() + 1;
    CString pattern = p;
    p += pattern.GetLength() + (*p ? 1 : 0);
    request.filters.emplace_back(name, pattern);
  }
  // The index counts from 1, so 0 is taken as the first filter.
  request.filterIndex = static_cast<int>(m_ofn.nFilterIndex ? m_ofn.nFilterIndex : 1);
  request.flags = m_ofn.Flags;
  request.owner = OwnerOf(m_pParentWnd);
  // An accepted dialog without a path counts as cancelled, so the code below can rely on
  // m_chosen[0].
  if (!RunSystemDialog(request, &CWindowSystem::ChooseFile) || request.chosen.empty()) return IDCANCEL;
  // The dot has to come after the last slash to count as an extension: in "/a.b/report" the dot is
  // at 2 and the slash at 4, so the default is added. With neither present both searches give -1,
  // and it is added too.
  m_chosen = request.chosen;
  // A name typed without an extension takes the default one.
  if (!m_bOpenFileDialog && !request.defaultExtension.IsEmpty() && m_chosen[0].ReverseFind('.') <= m_chosen[0].ReverseFind('/'))
    m_chosen[0] += "." + request.defaultExtension;
  m_ofn.nFilterIndex = static_cast<DWORD>(request.filterIndex);
  // Only the first path goes into the buffer, cut to its size. The Get methods read m_chosen and
  // so return it whole.
  if (m_ofn.lpstrFile && m_ofn.nMaxFile) std::snprintf(m_ofn.lpstrFile, m_ofn.nMaxFile, "%s", m_chosen[0].GetString());
  return IDOK;
}

// Until a file has been chosen this gives the name in the structure's buffer, which starts as the
// proposed one.
CString CFileDialog::GetPathName() const { return m_chosen.empty() ? CString(m_ofn.lpstrFile) : m_chosen[0]; }
CString CFileDialog::GetFileName() const { return PathName(GetPathName()); }

// Only the last dot of the file name counts, so "archive.tar.gz" gives "gz" here and "archive.tar"
// as its title. Dots in folder names play no part.
CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

// A position is the index plus one, which leaves nullptr free to mean the end.
POSITION CFileDialog::GetStartPosition() const {
  return m_chosen.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

// With three paths the position goes 1, 2, 3 and then nullptr, which is where a caller's loop has
// to stop.
CString CFileDialog::GetNextPathName(POSITION& pos) const {
  size_t i = reinterpret_cast<uintptr_t>(pos) - 1;
  CString path = i < m_chosen.size() ? m_chosen[i] : CString();
  pos = i + 1 < m_chosen.size() ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(i + 2)) : nullptr;
  return path;
}

// ---------------------------------------------------------------------------
// The folder browser: a window the callback talks to while the user chooses.

namespace {

// Gives the caller's callback a real window to send its messages to. It shows nothing of the
// choice itself: it records what the callback asks for, and SHBrowseForFolder reads the fields
// back.
class CFolderBrowserWnd : public CWnd {
public:
  CString status, selection;
  bool okEnabled = true;

  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case BFFM_SETSTATUSTEXT: status = reinterpret_cast<const char*>(lParam); return 0;
      case BFFM_ENABLEOK: okEnabled = lParam != 0; return 0;
      case BFFM_SETSELECTION:
        // A nonzero wParam says lParam is a path string, zero that it is an item list.
        selection = wParam ? CString(reinterpret_cast<const char*>(lParam))
                           : reinterpret_cast<LPCITEMIDLIST>(lParam)->path;
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
  }
};

}  // namespace

LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* lpbi) {
  if (!lpbi) return nullptr;
  FolderDialogRequest request;
  request.title = lpbi->lpszTitle ? lpbi->lpszTitle : "";
  request.flags = lpbi->ulFlags;
  request.owner = lpbi->hwndOwner ? TopLevelOf(lpbi->hwndOwner) : GetActiveWindowHandle();
  CFolderBrowserWnd browser;
  browser.CreateEx(0, "#32770", "Browse for Folder", WS_POPUP | WS_CAPTION, CRect(), CWnd::FromHandle(request.owner), 0);
  // The callback runs before the dialog opens, since the selection and status it sets are copied
  // into the request just below. What it sets later no longer reaches the request.
  if (lpbi->lpfn) lpbi->lpfn(browser.m_hWnd, BFFM_INITIALIZED, 0, lpbi->lParam);
  request.selection = browser.selection;
  request.status = browser.status;
  LPITEMIDLIST result = nullptr;
  if (RunSystemDialog(request, &CWindowSystem::ChooseFolder) && !request.chosen.IsEmpty()) {
    // This item lives on the stack for the length of the callback. The caller gets a separate
    // allocation, made only once the choice stands.
    ITEMIDLIST chosen{request.chosen};
    if (lpbi->lpfn) lpbi->lpfn(browser.m_hWnd, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(&chosen), lpbi->lParam);
    // OK stays disabled when the callback refused the choice.
    if (browser.okEnabled) {
      result = new ITEMIDLIST{request.chosen};
      // The display name is the last part of the path, and the caller's buffer must hold 260
      // characters.
      if (lpbi->pszDisplayName) std::snprintf(lpbi->pszDisplayName, 260, "%s", PathName(request.chosen).GetString());
    }
  }
  browser.DestroyWindow();
  return result;
}

// The buffer must hold 260 characters. An empty path still writes an empty string but returns
// FALSE.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, char* pszPath) {
  if (!pidl || !pszPath) return FALSE;
  std::snprintf(pszPath, 260, "%s", pidl->path.GetString());
  return !pidl->path.IsEmpty();
}

// Deletes the pointer as an ITEMIDLIST, so only results of SHBrowseForFolder, or null, may be
// passed.
void CoTaskMemFree(void* pv) { delete static_cast<ITEMIDLIST*>(pv); }

// Everyone gets the same static allocator, which is why its Release does nothing.
int SHGetMalloc(LPMALLOC* ppMalloc) {
  static IMalloc shell;
  *ppMalloc = &shell;
  return 0;
}

// ---------------------------------------------------------------------------

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) {
  m_pParentWnd = pParentWnd;
  m_cc.rgbResult = clrInit;
  // A black starting colour is 0, so it does not set CC_RGBINIT by itself.
  m_cc.Flags = dwFlags | (clrInit ? CC_RGBINIT : 0);
  m_cc.lpCustColors = GetSavedCustomColors();
}

// One array of 16 serves the whole program, so custom colours mixed in one dialog appear in the
// next.
COLORREF* CColorDialog::GetSavedCustomColors() {
  static COLORREF custom[16] = {};
  return custom;
}

INT_PTR CColorDialog::DoModal() {
  ColorDialogRequest request;
  request.color = m_cc.rgbResult;
  request.flags = m_cc.Flags;
  request.owner = OwnerOf(m_pParentWnd);
  // A caller that points lpCustColors at its own array must provide 16 entries, as all are read
  // here and all are written back on OK. Cancel leaves them alone.
  if (m_cc.lpCustColors) std::memcpy(request.custom, m_cc.lpCustColors, sizeof request.custom);
  if (!RunSystemDialog(request, &CWindowSystem::ChooseColor)) return IDCANCEL;
  m_cc.rgbResult = request.color;
  if (m_cc.lpCustColors) std::memcpy(m_cc.lpCustColors, request.custom, sizeof request.custom);
  return IDOK;
}

CFontDialog::CFontDialog(LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd) {
  m_pParentWnd = pParentWnd;
  m_cf.Flags = dwFlags;
  // Points at the dialog's own copy, so the caller's initial font is not changed unless the caller
  // redirects this pointer.
  m_cf.lpLogFont = &m_lf;
  if (lplfInitial) {
    m_lf = *lplfInitial;
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
  }
}

// The starting font comes from m_lf, while m_cf.lpLogFont only receives the result. If the window
// system reports no point size, it is worked out from the font height, so 12 points is stored as
// 120.
INT_PTR CFontDialog::DoModal() {
  FontDialogRequest request;
  request.font = m_lf;
  request.color = m_cf.rgbColors;
  request.flags = m_cf.Flags;
  request.sizeMin = m_cf.nSizeMin;
  request.sizeMax = m_cf.nSizeMax;
  request.owner = OwnerOf(m_pParentWnd);
  if (!RunSystemDialog(request, &CWindowSystem::ChooseFont)) return IDCANCEL;
  m_lf = request.font;
  if (m_cf.lpLogFont && m_cf.lpLogFont != &m_lf) *m_cf.lpLogFont = m_lf;
  // The whole points the dialog shows for the height, in tenths.
  m_cf.iPointSize = request.pointSize ? request.pointSize : PointsForFontHeight(m_lf.lfHeight) * 10;
  m_cf.rgbColors = request.color;
  return IDOK;
}

// ---------------------------------------------------------------------------

void* GlobalLock(HGLOBAL h) { return h; }
// Handles here are plain pointers, so there is no lock to count or undo.
BOOL GlobalUnlock(HGLOBAL) { return TRUE; }
// Frees nothing and returns null, the value that means success. The device mode is a member of the
// print dialog and goes with it.
HGLOBAL GlobalFree(HGLOBAL) { return nullptr; }

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(bPrintSetupOnly ? PRNSETUPDLGORD : PRINTDLGORD, pParentWnd), m_setupOnly(bPrintSetupOnly) {
  m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
  // GetDevMode reads through this pointer, so the getters follow it if a caller puts another
  // device mode in its place.
  m_pd.hDevMode = &m_devMode;
  m_pd.nCopies = 1;
}

// The dialog owns the context in m_pd.hDC. Code that wants to keep it longer must set the field to
// null, or it is deleted twice.
CPrintDialog::~CPrintDialog() { delete m_pd.hDC; }

CString CPrintDialog::GetDeviceName() const {
  const DEVMODE* dm = GetDevMode();
  return dm && dm->dmDeviceName[0] ? CString(dm->dmDeviceName) : CString();
}

PrinterSettings CPrintDialog::Settings() const {
  PrinterSettings s;
  if (const DEVMODE* dm = GetDevMode()) {
    s.name = dm->dmDeviceName;
    s.orientation = dm->dmOrientation;
    s.paperSize = dm->dmPaperSize;
    s.paperWidth = dm->dmPaperWidth;
    s.paperLength = dm->dmPaperLength;
    s.copies = dm->dmCopies;
    s.duplex = dm->dmDuplex != DMDUP_SIMPLEX;
    s.color = dm->dmColor == DMCOLOR_COLOR;
  }
  // Collation comes from the dialog flags, not from the device mode's own field.
  s.collate = GetCollate();
  return s;
}

// OnOK stores the number in both places, so after a print dialog is accepted the flag makes no
// difference.
int CPrintDialog::GetCopies() const {
  const DEVMODE* dm = GetDevMode();
  return (m_pd.Flags & PD_USEDEVMODECOPIES) && dm ? dm->dmCopies : m_pd.nCopies;
}

BOOL CPrintDialog::GetDefaults() {
  std::vector<CString> printers = WindowSystem().PrinterNames();
  if (printers.empty()) return FALSE;
  // The first printer listed serves as the default, and its name must be stored before
  // CreatePrinterDC reads it through Settings. Names are cut to 31 characters.
  std::snprintf(m_devMode.dmDeviceName, sizeof m_devMode.dmDeviceName, "%s", printers[0].GetString());
  m_pd.hDevMode = &m_devMode;
  if (m_pd.Flags & PD_RETURNDC) {
    delete m_pd.hDC;
    m_pd.hDC = CreatePrinterDC();
  }
  return TRUE;
}

// Printing to a file needs the path ChoosePrintFile stored; without one there is no context. The
// new CDC takes over the opened surface.
HDC CPrintDialog::CreatePrinterDC() {
  DocumentRequest printer;
  printer.printer = Settings();
  if (PrintToFile()) {
    if (m_printFile.IsEmpty()) return nullptr;
    printer.kind = DocumentKind::Pdf;
    printer.path = m_printFile;
  }
  auto surface = OpenDocument(printer);
  if (!surface) return nullptr;
  auto* dc = new CDC;
  dc->AttachSurface(std::move(surface));
  return dc;
}

INT_PTR CPrintDialog::DoModal() {
  // The base class needs template 1538 or 1539, so they are registered first.
  RegisterSystemDialogTemplates();
  INT_PTR result = CCommonDialog::DoModal();
  if (result == IDOK && (m_pd.Flags & PD_RETURNDC)) {
    // OnOK may have changed the printer or the file, so an earlier context is replaced. Cancel
    // keeps it.
    delete m_pd.hDC;
    m_pd.hDC = CreatePrinterDC();
  }
  return result;
}

BOOL CPrintDialog::OnInitDialog() {
  CCommonDialog::OnInitDialog();
  auto* printers = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_PRINTER));
  for (const CString& name : WindowSystem().PrinterNames()) printers->AddString(name);
  // This entry means the list is never empty, so falling back to item 0 below is valid.
  printers->AddString(kPdfFilePrinter);
  const int chosen = printers->FindStringExact(-1, GetDeviceName());
  printers->SetCurSel(chosen < 0 ? 0 : chosen);
  // Selecting an item from code sends no CBN_SELCHANGE, so the status line is filled by hand.
  ShowPrinterStatus();
  if (m_setupOnly) {
    auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_PAPER));
    for (const PaperKind& p : PaperKinds()) paper->SetItemData(paper->AddString(p.name), static_cast<DWORD_PTR>(p.code));
    // Clearing the selection lets a negative index after the loop mean that no listed paper
    // matched.
    paper->SetCurSel(-1);
    for (int i = 0; i < paper->GetCount(); ++i)
      if (static_cast<short>(paper->GetItemData(i)) == m_devMode.dmPaperSize) paper->SetCurSel(i);
    // A custom size (or a paper of the printer's own) is offered as it came, so OK keeps it.
    if (paper->GetCurSel() < 0) {
      CString name = "Custom size";
      if (m_devMode.dmPaperSize != DMPAPER_USER) name.Format("Paper %d", m_devMode.dmPaperSize);
      int item = paper->AddString(name);
      // Going through unsigned short avoids sign extension: -1 is stored as 65535, and the cast to
      // short in OnOK gives -1 again.
      paper->SetItemData(item, static_cast<DWORD_PTR>(static_cast<unsigned short>(m_devMode.dmPaperSize)));
      paper->SetCurSel(item);
    }
    CheckRadioButton(IDC_PRINT_PORTRAIT, IDC_PRINT_LANDSCAPE,
                     m_devMode.dmOrientation == DMORIENT_LANDSCAPE ? IDC_PRINT_LANDSCAPE : IDC_PRINT_PORTRAIT);
    // Set-up has to leave here: its orientation buttons share ids 1056 and 1057 with "All" and
    // "Selection" below, and its template lacks the other controls.
    return TRUE;
  }
  DWORD f = m_pd.Flags;
  // Selection wins when both range flags are set.
  int range = (f & PD_SELECTION) ? IDC_PRINT_SELECTION : (f & PD_PAGENUMS) ? IDC_PRINT_PAGES : IDC_PRINT_ALL;
  CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_PAGES, range);
  GetDlgItem(IDC_PRINT_SELECTION)->EnableWindow(!(f & PD_NOSELECTION));
  // 1089 and 1090 are the "from:" and "to:" labels, greyed along with their boxes.
  for (int id : {IDC_PRINT_PAGES, IDC_PRINT_FROM, IDC_PRINT_TO, 1089, 1090})
    GetDlgItem(id)->EnableWindow(!(f & PD_NOPAGENUMS));
  if (!(f & PD_NOPAGENUMS)) {
    SetDlgItemInt(IDC_PRINT_FROM, m_pd.nFromPage);
    SetDlgItemInt(IDC_PRINT_TO, m_pd.nToPage);
  }
  SetDlgItemInt(IDC_PRINT_COPIES, static_cast<UINT>(GetCopies()));
  CheckDlgButton(IDC_PRINT_COLLATE, (f & PD_COLLATE) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_PRINT_TO_FILE, (f & PD_PRINTTOFILE) ? BST_CHECKED : BST_UNCHECKED);
  // A hidden box keeps its check mark, and OnOK still reads it, so a preset PD_PRINTTOFILE stays
  // in force.
  if (f & PD_HIDEPRINTTOFILE) GetDlgItem(IDC_PRINT_TO_FILE)->ShowWindow(SW_HIDE);
  if (f & PD_DISABLEPRINTTOFILE) GetDlgItem(IDC_PRINT_TO_FILE)->EnableWindow(FALSE);
  return TRUE;
}

// Each early return after a failed check or a cancelled file choice skips EndDialog, so the dialog
// stays open. The flags and copies are stored only once everything has passed.
void CPrintDialog::OnOK() {
  CString printer;
  GetDlgItemText(IDC_PRINT_PRINTER, printer);
  std::snprintf(m_devMode.dmDeviceName, sizeof m_devMode.dmDeviceName, "%s", printer.GetString());
  m_pd.hDevMode = &m_devMode;
  if (m_setupOnly) {
    auto* paper = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_PAPER));
    if (paper->GetCurSel() >= 0) m_devMode.dmPaperSize = static_cast<short>(paper->GetItemData(paper->GetCurSel()));
    m_devMode.dmOrientation = IsDlgButtonChecked(IDC_PRINT_LANDSCAPE) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    EndDialog(IDOK);
    return;
  }
  BOOL ok = FALSE;
  UINT copies = GetDlgItemInt(IDC_PRINT_COPIES, &ok, FALSE);
  // The upper limit also keeps the count within the short and the WORD it is stored in below.
  if (!ok || copies < 1 || copies > 9999) {
    AfxMessageBox("The 'Number of copies' field must be between 1 and 9999.", MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(IDC_PRINT_COPIES));
    return;
  }
  DWORD range = IsDlgButtonChecked(IDC_PRINT_SELECTION) ? PD_SELECTION
                : IsDlgButtonChecked(IDC_PRINT_PAGES)   ? PD_PAGENUMS
                                                        : PD_ALLPAGES;
  if (range == PD_PAGENUMS) {
    BOOL fromOk = FALSE, toOk = FALSE;
    UINT from = GetDlgItemInt(IDC_PRINT_FROM, &fromOk, FALSE), to = GetDlgItemInt(IDC_PRINT_TO, &toOk, FALSE);
    // With pages 1 to 10, a range of 3 to 12 is refused and the focus goes to the "to" box, while
    // 0 to 5 sends it to "from". A caller that allows page ranges must set nMaxPage, as its
    // default of 0 refuses every page above 0.
    if (!fromOk || !toOk || from < m_pd.nMinPage || to > m_pd.nMaxPage || from > to) {
      CString text;
      text.Format("This value is not within the page range.\nEnter a number between %u and %u.", m_pd.nMinPage,
                  m_pd.nMaxPage);
      AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
      GotoDlgCtrl(GetDlgItem(fromOk && from >= m_pd.nMinPage ? IDC_PRINT_TO : IDC_PRINT_FROM));
      return;
    }
    m_pd.nFromPage = static_cast<WORD>(from);
    m_pd.nToPage = static_cast<WORD>(to);
  }
  // The PDF entry writes to a file whether or not the box is ticked.
  const bool toFile = printer == kPdfFilePrinter || IsDlgButtonChecked(IDC_PRINT_TO_FILE);
  if (toFile && !ChoosePrintFile()) return;
  // Only the bits the controls stand for are replaced. Flags of 0x110 with a page range and no
  // collation become 0x102, so PD_RETURNDC survives for DoModal to test.
  m_pd.Flags = (m_pd.Flags & ~(PD_SELECTION | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE)) | range |
               (IsDlgButtonChecked(IDC_PRINT_COLLATE) ? PD_COLLATE : 0) | (toFile ? PD_PRINTTOFILE : 0);
  m_devMode.dmCopies = static_cast<short>(copies);
  m_pd.nCopies = static_cast<WORD>(copies);
  m_devMode.dmCollate = (m_pd.Flags & PD_COLLATE) ? 1 : 0;
  EndDialog(IDOK);
}

BOOL CPrintDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the control and the high word its notification. The message still goes on to
  // the base class.
  if (LOWORD(wParam) == IDC_PRINT_PRINTER && HIWORD(wParam) == CBN_SELCHANGE) ShowPrinterStatus();
  return CCommonDialog::OnCommand(wParam, lParam);
}

void CPrintDialog::ShowPrinterStatus() {
  CString printer;
  GetDlgItemText(IDC_PRINT_PRINTER, printer);
  SetDlgItemText(IDC_PRINT_STATUS, printer == kPdfFilePrinter ? CString("Writes the pages to a PDF file")
                                                                : WindowSystem().PrinterStatus(printer));
}

// The file a print to file writes: a PDF, as no printer's own language is at
// hand. Cancel keeps the print dialog open.
bool CPrintDialog::ChoosePrintFile() {
  // The print dialog is the parent, so it is disabled while the file is chosen, and a name typed
  // without an extension gets ".pdf".
  CFileDialog file(FALSE, "pdf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                   "PDF Files (*.pdf)|*.pdf||", this);
  file.m_ofn.lpstrTitle = "Print to File";
  if (!m_printFolder.IsEmpty()) file.m_ofn.lpstrInitialDir = m_printFolder;
  // Cancelling leaves an earlier m_printFile as it was.
  if (file.DoModal() != IDOK) return false;
  m_printFile = file.GetPathName();
  return true;
}
