// The system's own dialogs: files, folders, colours and fonts are window-system
// calls (headless: answered by the test); the print dialogs are model dialogs
// on built-in templates (1538 print, 1539 print set-up), so that code can
// extend them as it extends any dialog.
#pragma once
#include <functional>
#include <vector>

#include "platform/collections.h"
#include "platform/dialog.h"
#include "platform/gdi.h"

// ---------------------------------------------------------------------------
// Files.

constexpr DWORD OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_NOCHANGEDIR = 0x8,
                OFN_ALLOWMULTISELECT = 0x200, OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000,
                OFN_CREATEPROMPT = 0x2000, OFN_NOREADONLYRETURN = 0x8000, OFN_EXPLORER = 0x80000,
                OFN_ENABLESIZING = 0x800000;

struct OPENFILENAME {
  HWND hwndOwner = nullptr;
  const char* lpstrFilter = nullptr;  // pairs of name and pattern, each ended by '\0'
  DWORD nFilterIndex = 1;
  char* lpstrFile = nullptr;
  DWORD nMaxFile = 0;
  char* lpstrFileTitle = nullptr;
  DWORD nMaxFileTitle = 0;
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;
  DWORD Flags = 0;
  const char* lpstrDefExt = nullptr;
};

// What the window system is asked, and where it answers.
struct FileDialogRequest {
  bool open = true;
  CString title;
  CString initialFolder;
  CString fileName;  // proposed name
  CString defaultExtension;
  std::vector<std::pair<CString, CString>> filters;  // name, pattern ("*.txt;*.csv")
  int filterIndex = 1;
  DWORD flags = 0;
  HWND owner = nullptr;
  std::vector<CString> chosen;  // answer: full paths
};

class CCommonDialog : public CDialog {
  DECLARE_DYNAMIC(CCommonDialog)
public:
  using CDialog::CDialog;
};

class CFileDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CFileDialog)
public:
  // The filter is "Name|pattern|Name|pattern||", as the class library takes it.
  explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = nullptr,
                       CWnd* pParentWnd = nullptr);
  INT_PTR DoModal() override;
  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& pos) const;
  BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

  OPENFILENAME m_ofn;
  BOOL m_bOpenFileDialog;

private:
  CString m_filter;
  std::vector<char> m_fileBuffer;
  std::vector<CString> m_chosen;
};

// ---------------------------------------------------------------------------
// Folders, through the shell's folder browser.

struct ITEMIDLIST {
  CString path;
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

struct BROWSEINFO {
  HWND hwndOwner = nullptr;
  LPCITEMIDLIST pidlRoot = nullptr;
  char* pszDisplayName = nullptr;
  const char* lpszTitle = nullptr;
  UINT ulFlags = 0;
  BFFCALLBACK lpfn = nullptr;
  LPARAM lParam = 0;
  int iImage = 0;
};
constexpr UINT BIF_RETURNONLYFSDIRS = 0x1, BIF_DONTGOBELOWDOMAIN = 0x2, BIF_STATUSTEXT = 0x4, BIF_EDITBOX = 0x10,
               BIF_NEWDIALOGSTYLE = 0x40, BIF_BROWSEINCLUDEFILES = 0x4000;
constexpr UINT BFFM_INITIALIZED = 1, BFFM_SELCHANGED = 2, BFFM_SETSTATUSTEXT = WM_USER + 100,
               BFFM_ENABLEOK = WM_USER + 101, BFFM_SETSELECTION = WM_USER + 102;

struct FolderDialogRequest {
  CString title;
  CString selection;  // the folder selected when the browser opens
  CString status;     // the status line
  UINT flags = 0;
  HWND owner = nullptr;
  CString chosen;     // answer
};

// Runs the folder browser; the result is freed with CoTaskMemFree or the shell's allocator.
LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* lpbi);
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, char* pszPath);
void CoTaskMemFree(void* pv);
struct IMalloc {
  void Free(void* pv) { CoTaskMemFree(pv); }
  void Release() {}
};
using LPMALLOC = IMalloc*;
int SHGetMalloc(LPMALLOC* ppMalloc);

// ---------------------------------------------------------------------------
// Colours and fonts.

constexpr DWORD CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2, CC_PREVENTFULLOPEN = 0x4, CC_SOLIDCOLOR = 0x80,
                CC_ANYCOLOR = 0x100;

struct CHOOSECOLOR {
  HWND hwndOwner = nullptr;
  COLORREF rgbResult = 0;
  COLORREF* lpCustColors = nullptr;
  DWORD Flags = 0;
};

struct ColorDialogRequest {
  COLORREF color = 0;  // initial, and the answer
  COLORREF custom[16] = {};
  DWORD flags = 0;
  HWND owner = nullptr;
};

class CColorDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CColorDialog)
public:
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
  INT_PTR DoModal() override;
  COLORREF GetColor() const { return m_cc.rgbResult; }
  static COLORREF* GetSavedCustomColors();
  CHOOSECOLOR m_cc;
};

constexpr DWORD CF_SCREENFONTS = 0x1, CF_PRINTERFONTS = 0x2, CF_BOTH = 0x3, CF_INITTOLOGFONTSTRUCT = 0x40,
                CF_EFFECTS = 0x100, CF_NOVECTORFONTS = 0x800, CF_LIMITSIZE = 0x2000, CF_FORCEFONTEXIST = 0x10000,
                CF_TTONLY = 0x40000, CF_NOVERTFONTS = 0x1000000;

struct CHOOSEFONT {
  HWND hwndOwner = nullptr;
  LOGFONT* lpLogFont = nullptr;
  int iPointSize = 0;  // tenths of a point
  DWORD Flags = 0;
  COLORREF rgbColors = 0;
  int nSizeMin = 0, nSizeMax = 0;
};

struct FontDialogRequest {
  LOGFONT font = {};  // initial, and the answer (height in screen pixels)
  int pointSize = 0;  // tenths of a point, of the answer
  COLORREF color = 0;
  DWORD flags = 0;
  int sizeMin = 0, sizeMax = 0;
  HWND owner = nullptr;
};

class CFontDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CFontDialog)
public:
  explicit CFontDialog(LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
  INT_PTR DoModal() override;
  void GetCurrentFont(LOGFONT* lplf) const { *lplf = m_lf; }
  CString GetFaceName() const { return m_lf.lfFaceName; }
  int GetSize() const { return m_cf.iPointSize; }
  COLORREF GetColor() const { return m_cf.rgbColors; }
  int GetWeight() const { return m_lf.lfWeight; }
  BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
  BOOL IsItalic() const { return m_lf.lfItalic; }
  BOOL IsUnderline() const { return m_lf.lfUnderline; }
  BOOL IsStrikeOut() const { return m_lf.lfStrikeOut; }
  CHOOSEFONT m_cf;
  LOGFONT m_lf = {};
};

// ---------------------------------------------------------------------------
// Printing.

constexpr DWORD PD_ALLPAGES = 0x0, PD_SELECTION = 0x1, PD_PAGENUMS = 0x2, PD_NOSELECTION = 0x4,
                PD_NOPAGENUMS = 0x8, PD_COLLATE = 0x10, PD_PRINTTOFILE = 0x20, PD_PRINTSETUP = 0x40,
                PD_NOWARNING = 0x80, PD_RETURNDC = 0x100, PD_RETURNIC = 0x200, PD_RETURNDEFAULT = 0x400,
                PD_USEDEVMODECOPIES = 0x40000, PD_USEDEVMODECOPIESANDCOLLATE = 0x40000,
                PD_DISABLEPRINTTOFILE = 0x80000, PD_HIDEPRINTTOFILE = 0x100000;
constexpr short DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2, DMPAPER_LETTER = 1, DMPAPER_LEGAL = 5,
                DMPAPER_A4 = 9, DMDUP_SIMPLEX = 1, DMDUP_VERTICAL = 2, DMDUP_HORIZONTAL = 3,
                DMCOLOR_MONOCHROME = 1, DMCOLOR_COLOR = 2;
constexpr short DMPAPER_EXECUTIVE = 7, DMPAPER_A5 = 11, DMPAPER_ENV_10 = 20, DMPAPER_ENV_DL = 27,
                DMPAPER_ENV_C5 = 28, DMPAPER_ENV_MONARCH = 37, DMPAPER_USER = 256;
constexpr DWORD DM_ORIENTATION = 0x1, DM_PAPERSIZE = 0x2, DM_COPIES = 0x100, DM_DUPLEX = 0x1000, DM_COLOR = 0x800,
                DM_COLLATE = 0x8000;
// The print dialog's own templates and controls.
constexpr UINT PRINTDLGORD = 1538, PRNSETUPDLGORD = 1539;
constexpr int IDC_PRINT_ALL = 1056, IDC_PRINT_SELECTION = 1057, IDC_PRINT_PAGES = 1058, IDC_PRINT_TO_FILE = 1040,
              IDC_PRINT_COLLATE = 1041, IDC_PRINT_FROM = 1152, IDC_PRINT_TO = 1153, IDC_PRINT_COPIES = 1154,
              IDC_PRINT_PRINTER = 1139, IDC_PRINT_STATUS = 1093, IDC_PRINT_PAPER = 1137, IDC_PRINT_PORTRAIT = 1056, IDC_PRINT_LANDSCAPE = 1057;

// The printer entry that writes a PDF file instead of printing: always
// offered after the installed printers, and the only one where there are none.
constexpr const char* kPdfFilePrinter = "Print to PDF file";

struct DEVMODE {
  char dmDeviceName[32] = {};
  DWORD dmFields = 0;
  short dmOrientation = DMORIENT_PORTRAIT;
  short dmPaperSize = DMPAPER_LETTER;
  short dmPaperLength = 0;  // DMPAPER_USER: tenths of a millimetre
  short dmPaperWidth = 0;
  short dmCopies = 1;
  short dmColor = DMCOLOR_COLOR;
  short dmDuplex = DMDUP_SIMPLEX;
  short dmCollate = 0;
};
using HDC = CDC*;
using HGLOBAL = void*;
void* GlobalLock(HGLOBAL h);
BOOL GlobalUnlock(HGLOBAL h);
// Device modes and names belong to the dialog that made them: nothing to free.
HGLOBAL GlobalFree(HGLOBAL h);

struct PRINTDLG {
  HWND hwndOwner = nullptr;
  HGLOBAL hDevMode = nullptr;  // a DEVMODE
  HGLOBAL hDevNames = nullptr;
  HDC hDC = nullptr;
  DWORD Flags = 0;
  WORD nFromPage = 0, nToPage = 0, nMinPage = 0, nMaxPage = 0, nCopies = 1;
};

class CPrintDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CPrintDialog)
public:
  explicit CPrintDialog(BOOL bPrintSetupOnly,
                        DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        CWnd* pParentWnd = nullptr);
  ~CPrintDialog() override;

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The default printer's settings, without showing anything.
  BOOL GetDefaults();
  // A printer context for the choice (the caller deletes it), nullptr when none can be made.
  // Printing to a file makes it a PDF document at GetPrintFile().
  HDC CreatePrinterDC();
  BOOL PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) != 0; }
  CString GetPrintFile() const { return m_printFile; }
  HDC GetPrinterDC() const { return m_pd.hDC; }
  int GetCopies() const;
  BOOL GetCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
  BOOL PrintAll() const { return !(m_pd.Flags & (PD_SELECTION | PD_PAGENUMS)); }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
  int GetFromPage() const { return m_pd.nFromPage; }
  int GetToPage() const { return m_pd.nToPage; }
  DEVMODE* GetDevMode() const { return static_cast<DEVMODE*>(m_pd.hDevMode); }
  CString GetDeviceName() const;
  CString GetDriverName() const { return "headless"; }
  CString GetPortName() const { return ""; }
  PrinterSettings Settings() const;

  PRINTDLG m_pd;
  // Where the Print to File dialog opens (empty: the file dialog's own choice).
  CString m_printFolder;

protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
  bool ChoosePrintFile();
  // The status line under the printer list says what the chosen entry does.
  void ShowPrinterStatus();

  DEVMODE m_devMode;
  bool m_setupOnly;
  CString m_printFile;
};

// Registers the print dialogs' templates (done on first use).
void RegisterSystemDialogTemplates();
