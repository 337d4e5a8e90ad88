// Dialogs built from templates, and dialog data exchange (DDX/DDV).
#pragma once
#include <functional>

#include "platform/controls.h"
#include "platform/dlgtemplate.h"
#include "platform/window.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
public:
  CDialog() = default;
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  // Runs the dialog modally: creates it and its controls from the template,
  // runs OnInitDialog, then the window system's modal loop. Returns the value
  // given to EndDialog, or -1 when the template is missing.
  virtual INT_PTR DoModal();
  // Creates the dialog modeless.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  using CWnd::Create;

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int nResult);

  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void SetDefID(UINT nID);
  DWORD GetDefID() const;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  // F1 in a dialog that has no help of its own asks the application (ID_HELP).
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

  UINT m_nIDHelp = 0;
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

  // Builds the window and its controls from a template; asChild makes a
  // child window (property pages) of parent, otherwise a pop-up it owns.
  BOOL CreateFromTemplate(const DialogTemplate& t, HWND parent, bool asChild);

protected:
  afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()
};

// Runs a window modally: disables the owner, creates the window through
// create (which runs its initialisation), runs the modal loop, then gives the
// owner back its focus and destroys the window. Returns the modal result.
INT_PTR RunModalWindow(CWnd& wnd, CWnd* parent, const std::function<BOOL(HWND owner)>& create);
// Gives a control the focus as the dialog manager does (an edit's text selected).
void FocusControl(HWND h);
// The template font of a dialog, shared by all dialogs using it.
HFONT TemplateFont(int pointSize, const CString& face);

// Tab, Enter, Esc and the arrow keys of a dialog, as the dialog manager
// handles them; TRUE when the key was used.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

class CDataExchange {
public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  UINT m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
  // Set by Fail: the exchange stops and UpdateData returns FALSE.
  bool m_bFailed = false;

  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  // Validation failed: the focus goes back to the last control.
  void Fail();
};

// Data exchange between controls and members: with m_bSaveAndValidate the
// controls are read into the members, otherwise the members fill the controls.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, char* value, int nMaxLen);
// A field that holds a path: the member holds the file system's name, the
// field shows it as text (platform/path_text.h).
void DDX_Path(CDataExchange* pDX, int nIDC, CString& path);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first radio button of its group; value is the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);
// Attaches the control object to the control on the first exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
