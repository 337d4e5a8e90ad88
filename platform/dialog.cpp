/*
 * Builds dialogs from templates, runs them modally or modeless, turns keys into dialog actions and
 * moves values between controls and variables. DoModal and Create both end in CreateFromTemplate,
 * which makes the window and its controls before it sends WM_INITDIALOG; the modal path wraps that
 * in RunModalWindow, which disables the owner and gives it back afterwards. UpdateData passes one
 * CDataExchange through DoDataExchange, and its direction tells the DDX functions whether to fill
 * controls or read them. Its m_bFailed flag takes the place of exceptions: once set, the later DDX
 * and DDV calls of that run do nothing and UpdateData answers FALSE. DDV_MaxChars and the focus
 * after a refusal rely on the control last prepared, so a check must directly follow the DDX call
 * of its control.
 */
#include "platform/dialog.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/app.h"
#include "platform/gdiobj.h"
#include "platform/path_text.h"
#include "platform/msgbox.h"
#include "platform/window_state.h"
#include "platform/winsys.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

HFONT TemplateFont(int pointSize, const CString& face) {
  // The map is never freed and no entry leaves it, so a font handle given to a window stays good
  // for as long as the program runs. Dialogs with the same size and face share one font.
  static auto* fonts = new std::map<CString, CFont*>;
  CString key;
  key.Format("%d %s", pointSize, face.GetString());
  // A reference to the map's slot: a key seen for the first time gets a null slot here, and the
  // assignment below fills it in the map itself.
  CFont*& font = (*fonts)[key];
  if (!font) {
    font = new CFont;
    // CreatePointFont counts in tenths of a point, so a size of 8 is passed as 80.
    font->CreatePointFont(pointSize * 10, face);
  }
  return font->m_hObject;
}

// Selects the whole text of an edit control, as tabbing into it does. IsWindow is asked after the
// focus has moved, so a control that went away meanwhile is not touched.
void FocusControl(HWND h) {
  SetFocusWindow(h);
  if (IsWindow(h) && h->kind == WindowKind::Edit) SendMessage(h, EM_SETSEL, 0, -1);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// Makes the window hidden, then its controls, then runs the initialisation, and shows it last.
// Answers FALSE when the window was destroyed during WM_INITDIALOG, so a caller must not use
// m_hWnd as a live window then.
BOOL CDialog::CreateFromTemplate(const DialogTemplate& t, HWND parent, bool asChild) {
  CSize units = DialogBaseUnits(t.pointSize, t.face);
  // Visibility is held back so that a half-built dialog is never shown; the template's own style
  // is asked again at the end.
  DWORD style = t.style & ~WS_VISIBLE;
  if (asChild) style = (style & ~WS_POPUP) | WS_CHILD;
  HWND h = CreateWindowState(WindowKind::Dialog, "#32770", t.caption, style, t.exStyle | WS_EX_CONTROLPARENT,
                             CRect(), parent, 0);
  h->templateId = t.id;
  h->baseUnits = units;
  h->font = TemplateFont(t.pointSize, t.face);
  // Object and window are tied both ways before the first message goes out: the member SendMessage
  // calls below work through m_hWnd.
  h->object = this;
  m_hWnd = h;
  // Template sizes are in dialog units, a quarter of the base width across and an eighth of the
  // base height down. With base units of 6 by 13, a template of 200 by 100 gets a client area of
  // 300 by 162 pixels.
  CRect client(0, 0, t.size.cx * units.cx / 4, t.size.cy * units.cy / 8);
  CRect nc = NonClientEdges(h);
  // The template gives the client size, while rect is the outer one, so the frame's edges are
  // added on each side.
  h->rect = CRect(0, 0, client.right + nc.left + nc.right, client.bottom + nc.top + nc.bottom);
  if (!asChild && parent) {
    CRect owner;
    CWnd::FromHandle(parent)->GetWindowRect(&owner);
    h->rect.OffsetRect(owner.left, owner.top);
  }
  for (const DialogControl& c : t.controls) {
    CRect r = c.rect;
    MapDialogRect(&r);
    // Controls with IDC_STATIC all get the id 0xFFFF, so they cannot be told apart by id; one that
    // code must reach needs an id of its own.
    HWND ctl = CreateWindowState(WindowKindOfClass(c.className), c.className, c.text, c.style, c.exStyle, r, h,
                                 static_cast<UINT>(c.id == IDC_STATIC ? 0xFFFF : c.id));
    // The text of a bitmap or icon control is the decimal number of its resource: "130" loads
    // bitmap 130. It is emptied first so that the number does not stay as the control's caption.
    if (ctl->kind == WindowKind::Static && ((c.style & SS_TYPEMASK) == SS_BITMAP || (c.style & SS_TYPEMASK) == SS_ICON)) {
      ctl->text.Empty();
      ctl->image = LoadBitmapResource(static_cast<UINT>(std::atoi(c.text)));
    }
  }
  // Sent only now, because it reaches just the controls that already exist.
  SendMessageToDescendants(WM_SETFONT, reinterpret_cast<WPARAM>(h->font), FALSE, FALSE);
  // Kept to see whether the initialisation moved or resized the window; either one leaves it
  // uncentred below.
  CRect before = h->rect;
  HWND first = NextTabStop(h, nullptr, false);
  LRESULT focusDefault = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
  // The handler may have destroyed the window, and h must not be read after that.
  if (!IsWindow(h)) return FALSE;
  // Placed nowhere else during initialisation: centred on the owner.
  if (!asChild && h->rect == before) CenterWindow();
  // A nonzero answer asks for the default focus; zero means the handler has placed the focus
  // itself. The first tab stop is looked up again because the handler may have enabled, disabled
  // or hidden controls. A child dialog leaves the focus where it is.
  if (focusDefault && !asChild) {
    HWND target = NextTabStop(h, nullptr, false);
    if (target) FocusControl(target);
  }
  // SW_SHOWNA shows the window without activating it. A modal dialog whose template is not visible
  // is shown by RunModalWindow instead.
  if (t.style & WS_VISIBLE) ShowWindow(SW_SHOWNA);
  return TRUE;
}

// Runs any window modally: create makes it for the owner it is given and answers whether it
// exists. Disabling the owner, the loop and the return of focus and activation are all done here,
// so create needs to do nothing about them.
INT_PTR RunModalWindow(CWnd& wnd, CWnd* parent, const std::function<BOOL(HWND owner)>& create) {
  HWND owner = parent ? TopLevelOf(parent->m_hWnd) : GetActiveWindowHandle();
  HWND previousFocus = GetFocusWindow();
  HWND previousActive = GetActiveWindowHandle();
  // Only an owner that was enabled is disabled here and enabled again later. One already disabled
  // by an outer modal window stays so when this one ends.
  bool ownerEnabled = IsWindow(owner) && ::IsWindowEnabled(owner);
  if (ownerEnabled) ::EnableWindow(owner, FALSE);
  // The result is -1 until something sets another, so a window that could not be created gives -1.
  wnd.m_nModalResult = -1;
  // Set before create, so that EndDialog called during the initialisation counts as ending a modal
  // dialog. ContinueModal then answers false and the window is not shown.
  wnd.m_nFlags |= WF_CONTINUEMODAL;
  if (create(owner)) {
    SetActiveWindowHandle(wnd.m_hWnd);
    if (wnd.ContinueModal()) wnd.ShowWindow(SW_SHOW);
    wnd.RunModalLoop();
  }
  wnd.m_nFlags &= ~WF_CONTINUEMODAL;
  // The owner comes back before the dialog goes, as Windows does: the focus
  // leaves the dialog's control while the dialog still exists.
  if (ownerEnabled && IsWindow(owner)) ::EnableWindow(owner, TRUE);
  if (IsWindow(wnd.m_hWnd)) wnd.ShowWindow(SW_HIDE);
  // The windows remembered at the start may have been destroyed while the dialog ran, so each is
  // checked and the owner takes its place.
  SetActiveWindowHandle(IsWindow(previousActive) ? previousActive : owner);
  SetFocusWindow(IsWindow(previousFocus) ? previousFocus : (IsWindow(owner) ? owner : nullptr));
  // Destroyed last, once focus and activation have left it. The object itself belongs to the
  // caller, so the result can still be read.
  if (IsWindow(wnd.m_hWnd)) WindowSystem().DestroyEndedModal(wnd);
  return wnd.m_nModalResult;
}

INT_PTR CDialog::DoModal() {
  const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate);
  if (!t) {
    CString text;
    text.Format("dialog template %u is missing", m_nIDTemplate);
    ReportWindowFault(text);
    return -1;
  }
  return RunModalWindow(*this, m_pParentWnd, [&](HWND owner) { return CreateFromTemplate(*t, owner, false); });
}

// Makes a modeless dialog and returns at once.
BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  // A help id that is already set is kept; an object built without a template takes the template's
  // id.
  if (!m_nIDHelp) m_nIDHelp = nIDTemplate;
  m_pParentWnd = pParentWnd;
  const DialogTemplate* t = FindDialogTemplate(nIDTemplate);
  if (!t) {
    CString text;
    text.Format("dialog template %u is missing", nIDTemplate);
    ReportWindowFault(text);
    return FALSE;
  }
  HWND parent = pParentWnd ? pParentWnd->m_hWnd : GetActiveWindowHandle();
  // A template with WS_CHILD is placed inside the parent itself, while any other is owned by the
  // parent's top-level window.
  return CreateFromTemplate(*t, (t->style & WS_CHILD) ? parent : TopLevelOf(parent), (t->style & WS_CHILD) != 0);
}

// The answer travels back as the result of WM_INITDIALOG, where CreateFromTemplate takes it as the
// wish for the default focus.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// Fills the controls from the variables and also attaches the members named by DDX_Control. An
// override that uses those members must call this first.
BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

// When the exchange fails, the dialog stays open; the failure has been reported by then, and for a
// refused value the focus is on its control.
void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Either flag means modal: WF_CONTINUEMODAL is already set while the window is being created. A
// modeless dialog is only hidden and its window lives on, so its owner must destroy it.
void CDialog::EndDialog(int nResult) {
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
  else ShowWindow(SW_HIDE);
}

void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

// With a last argument of TRUE the message takes a window handle; in the two calls above, 0 and 1
// stand for next and previous.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}

void CDialog::SetDefID(UINT nID) { ::SendMessage(m_hWnd, DM_SETDEFID, nID); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID)); }

// A help command that nobody in the dialog handles is offered to the application as ID_HELP.
BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return nID == ID_DIALOG_HELP && nCode == CN_COMMAND && app && app->OnCmdMsg(ID_HELP, nCode, pExtra, pHandlerInfo);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  // Child dialogs (pages) leave the keys to the dialog that holds them.
  if (GetStyle() & WS_CHILD) return FALSE;
  return IsDialogMessage(m_hWnd, pMsg);
}

namespace {

// Alt+letter: a button's mnemonic clicks it (check boxes and radio buttons
// change and notify as on a click); a label's or group box's moves the focus
// to the next control in tab order.
bool Mnemonic(HWND dialog, HWND focus, char letter) {
  HWND target = FindMnemonic(dialog, focus, letter);
  if (!target) return false;
  // These low style bits name a button type only on a button, so they are read together with the
  // window's kind.
  DWORD type = target->style & BS_TYPEMASK;
  if (target->kind == WindowKind::Static || (target->kind == WindowKind::Button && type == BS_GROUPBOX)) {
    if (HWND next = NextTabStop(dialog, target, false)) FocusControl(next);
  } else {
    SendMessage(target, BM_CLICK);
  }
  return true;
}

}  // namespace

// TRUE means the message was used up and must not be dispatched; FALSE lets it go on to the
// control.
BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (msg->message == WM_SYSCHAR)
    return Mnemonic(dialog, msg->hwnd, static_cast<char>(msg->wParam)) ? TRUE : FALSE;
  bool key = msg->message == WM_KEYDOWN;
  bool character = msg->message == WM_CHAR;
  if (!key && !character) return FALSE;
  WPARAM vk = msg->wParam;
  HWND focus = msg->hwnd;
  // The focused control is asked first which keys it wants for itself. With no live window in
  // focus the code is 0, and the dialog takes them.
  UINT code = IsWindow(focus) ? static_cast<UINT>(SendMessage(focus, WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(msg))) : 0;
  if (code & DLGC_WANTMESSAGE) return FALSE;
  // The dialog keys act on WM_KEYDOWN, so the characters of Tab, Enter and Escape (0x1B) are
  // swallowed here. Other characters go on to the control.
  if (character) return vk == '\t' || vk == '\r' || vk == 0x1B;
  // Acts as a click on the button with this id. A disabled button does nothing, though the key is
  // still used up. The command goes to the button's own parent, which may be a page inside the
  // dialog. With no such button the dialog gets it, so Escape works without a Cancel button.
  auto command = [&](UINT id) {
    HWND button = FindDescendant(dialog, id);
    if (button && !IsWindowEnabled(button)) return;
    HWND target = button ? GetParent(button) : dialog;
    SendMessage(target, WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
  };
  switch (vk) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return FALSE;
      // GetKeyState is negative while the key is down, so Shift+Tab walks backwards.
      HWND next = NextTabStop(dialog, focus, GetKeyState(VK_SHIFT) < 0);
      if (next) FocusControl(next);
      return TRUE;
    }
    case VK_RETURN: {
      // Enter on a focused push button presses that button, not the dialog's default one.
      if (IsWindow(focus) && focus->kind == WindowKind::Button && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        command(focus->id);
        return TRUE;
      }
      DWORD def = static_cast<DWORD>(SendMessage(dialog, DM_GETDEFID));
      // A nonzero high word says that the low word holds a default id; otherwise Enter means IDOK.
      command(HIWORD(def) ? LOWORD(def) : IDOK);
      return TRUE;
    }
    case VK_ESCAPE: command(IDCANCEL); return TRUE;
    case VK_F1: command(ID_DIALOG_HELP); return TRUE;
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: {
      if (code & DLGC_WANTARROWS) return FALSE;
      CWnd* parent = CWnd::FromHandle(GetParent(focus));
      if (!parent) return FALSE;
      // Left and Up go back within the group, Right and Down go forward. The key is used up even
      // when there is nowhere to go.
      CWnd* next = parent->GetNextDlgGroupItem(CWnd::FromHandle(focus), vk == VK_LEFT || vk == VK_UP);
      if (next && next->m_hWnd != focus) {
        FocusControl(next->m_hWnd);
        // An automatic radio button is also clicked on arrival, so the choice follows the focus
        // and its notification is sent.
        if ((next->GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON && next->m_hWnd->kind == WindowKind::Button)
          next->SendMessage(BM_CLICK);
      }
      return TRUE;
    }
  }
  return FALSE;
}

// ---------------------------------------------------------------------------
// Data exchange.

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  // One object carries direction, failure flag and last control through the whole run, so a
  // failure in one call silences those after it.
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return dx.m_bFailed ? FALSE : TRUE;
}

// Finds the control and remembers it for Fail and DDV_MaxChars. A missing one is reported and
// fails the exchange in both directions; callers must return on null.
HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
  if (!h) {
    CString text;
    text.Format("control %d is missing from dialog %u", nIDC,
                IsWindow(m_pDlgWnd->m_hWnd) ? m_pDlgWnd->m_hWnd->templateId : 0);
    ReportWindowFault(text);
    m_bFailed = true;
    return nullptr;
  }
  m_idLastControl = static_cast<UINT>(nIDC);
  m_bEditLastControl = FALSE;
  return h;
}

// The edit mark is set after PrepareCtrl, which clears it for each control.
HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND h = PrepareCtrl(nIDC);
  if (h) m_bEditLastControl = TRUE;
  return h;
}

// While filling, only the flag is set. While saving, the focus also goes to the control last
// prepared, and an edit's text is selected ready to be typed over.
void CDataExchange::Fail() {
  m_bFailed = true;
  if (!m_bSaveAndValidate) return;
  HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, static_cast<int>(m_idLastControl));
  if (!h) return;
  SetFocusWindow(h);
  if (m_bEditLastControl) SendMessage(h, EM_SETSEL, 0, -1);
}

namespace {

CString Text(HWND h) {
  CString s;
  CWnd::FromHandle(h)->GetWindowText(s);
  return s;
}

// Sets the text only when it differs, so that no change is notified for nothing.
void SetTextIfChanged(HWND h, const char* text) {
  if (Text(h) != text) SetWindowText(h, text);
}

// Fail comes after the message box has closed, so the box's own focus changes cannot undo the one
// made there.
void Warn(CDataExchange* pDX, const CString& text) {
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}

// Saving accepts only a whole decimal number from low to high, with blanks around it trimmed: " 42
// " gives 42, "12a" is refused. A refused text leaves the variable as it was. Parsing in long long
// keeps the range test honest: "-1" for a UINT is seen as -1 and refused, not wrapped to a large
// number.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long low, long long high, const char* format,
                     const char* message) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (!h) return;
  if (!pDX->m_bSaveAndValidate) {
    CString s;
    s.Format(format, value);
    SetTextIfChanged(h, s);
    return;
  }
  CString s = Text(h);
  s.Trim();
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an old ERANGE would refuse a good
  // number.
  errno = 0;
  long long v = std::strtoll(s, &end, 10);
  // An empty text needs its own test: strtoll gives 0 for it and end is at the terminator, just as
  // for a valid number.
  if (s.IsEmpty() || *end || errno == ERANGE || v < low || v > high) {
    Warn(pDX, message);
    return;
  }
  value = static_cast<T>(v);
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (!h) return;
  if (!pDX->m_bSaveAndValidate) {
    CString s;
    // The digit count fits the variable's type. A float 0.1 widened to double would show as
    // 0.100000001490116 with 15 digits; with 6 it shows as 0.1.
    s.Format("%.*g", digits, static_cast<double>(value));
    SetTextIfChanged(h, s);
    return;
  }
  CString s = Text(h);
  s.Trim();
  char* end = nullptr;
  double v = std::strtod(s, &end);
  // strtod also accepts "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all
  // three.
  if (s.IsEmpty() || *end || !std::isfinite(v)) {
    Warn(pDX, "Please enter a number.");
    return;
  }
  value = static_cast<T>(v);
}

// Both limits are allowed values. The DDX call before it has already stored the value, so after a
// refusal the variable holds it although UpdateData answers FALSE. The format must take two values
// of type T.
template <class T>
void CheckRange(CDataExchange* pDX, T value, T low, T high, const char* format) {
  if (pDX->m_bFailed || !pDX->m_bSaveAndValidate || (value >= low && value <= high)) return;
  CString text;
  text.Format(format, low, high);
  Warn(pDX, text);
}

// The radio buttons of the group that starts with the control.
std::vector<HWND> RadioGroupFrom(HWND first) {
  std::vector<HWND> group;
  HWND parent = first->parent;
  if (!parent) return group;
  const auto& c = parent->children;
  // Walks the siblings in child order up to the next control with WS_GROUP; the first one's own
  // WS_GROUP does not end the walk. Controls other than radio buttons are skipped and not counted:
  // radio, label, radio gives two entries, with indexes 0 and 1.
  for (auto it = std::find(c.begin(), c.end(), first); it != c.end(); ++it) {
    if (it != c.begin() && *it != first && ((*it)->style & WS_GROUP)) break;
    if ((*it)->kind == WindowKind::Button &&
        ((SendMessage(*it, WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0))
      group.push_back(*it);
  }
  return group;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) value = Text(h);
  else SetTextIfChanged(h, value);
}

// The variable holds the path form and the control the text form, so both directions convert.
void DDX_Path(CDataExchange* pDX, int nIDC, CString& path) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) path = PathFromText(Text(h));
  else SetTextIfChanged(h, TextFromPath(path));
}

// nMaxLen is the size of the buffer with its terminator: 10 keeps at most 9 characters, and a
// longer text is cut without a message.
void DDX_Text(CDataExchange* pDX, int nIDC, char* value, int nMaxLen) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) {
    CString s = Text(h);
    std::snprintf(value, static_cast<size_t>(nMaxLen), "%s", s.GetString());
  } else {
    SetTextIfChanged(h, value);
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, "%d", "Please enter an integer.");
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, "%u", "Please enter a positive integer.");
}
// Held to the range of int even where long is wider.
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
  ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, "%ld", "Please enter an integer.");
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
  ExchangeInteger(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, "%hd", "Please enter an integer.");
}
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
  ExchangeInteger(pDX, nIDC, value, 0, 255, "%u", "Please enter an integer between 0 and 255.");
}
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, DBL_DIG); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, FLT_DIG); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) value = static_cast<int>(SendMessage(h, BM_GETCHECK));
  else SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value));
}

// The value is a place within the group, not a control id: 2 means the third button. nIDC must
// name the group's first button. Filling with -1 unchecks them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  std::vector<HWND> group = RadioGroupFrom(h);
  // Stays -1 when no button of the group is checked.
  if (pDX->m_bSaveAndValidate) value = -1;
  for (size_t i = 0; i < group.size(); ++i) {
    if (pDX->m_bSaveAndValidate) {
      if (SendMessage(group[i], BM_GETCHECK) == BST_CHECKED) value = static_cast<int>(i);
    } else {
      SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
  }
}

// No selection is -1 in both directions, so filling with -1 clears the box.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) index = static_cast<int>(SendMessage(h, CB_GETCURSEL));
  else SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index));
}

// CB_SELECTSTRING takes the first entry that begins with the text, so "Ann" can select "Annabel";
// DDX_CBStringExact is for entries that share a beginning.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) {
    value = Text(h);
  } else if (SendMessage(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
    SetTextIfChanged(h, value);  // ignored by drop-down lists
  }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) {
    value = Text(h);
    return;
  }
  // The -1 starts the search at the first entry. A value not in the list is put in as text
  // instead.
  LRESULT i = SendMessage(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (i != CB_ERR) SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(i));
  else SetTextIfChanged(h, value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) index = static_cast<int>(SendMessage(h, LB_GETCURSEL));
  else SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(index));
}

namespace {

// Shared by both list box forms; findMessage decides whether an entry must match whole or only
// begin with the value. Saving with nothing selected gives an empty text.
void ExchangeListString(CDataExchange* pDX, int nIDC, CString& value, UINT findMessage) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) {
    CListBox* box = static_cast<CListBox*>(CWnd::FromHandle(h));
    int i = box->GetCurSel();
    if (i >= 0) box->GetText(i, value);
    else value.Empty();
    return;
  }
  LRESULT i = SendMessage(h, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  // A value that was not found arrives here as -1, which clears the selection.
  SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(i));
}

}  // namespace

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) { ExchangeListString(pDX, nIDC, value, LB_FINDSTRING); }
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  ExchangeListString(pDX, nIDC, value, LB_FINDSTRINGEXACT);
}

// Attaches the member on the first exchange, whichever its direction. Later runs find m_hWnd set
// and leave it alone, so the control is not subclassed twice.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (pDX->m_bFailed || rControl.m_hWnd) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (h) rControl.SubclassWindow(h);
}

// Filling limits what can be typed; saving checks the length again, since that limit does not hold
// for text set by the program. With a limit of 20, 20 characters pass and 21 are refused.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (pDX->m_bFailed) return;
  if (pDX->m_bSaveAndValidate) {
    if (value.GetLength() > nChars) {
      CString text;
      text.Format("Please enter no more than %d characters.", nChars);
      Warn(pDX, text);
    }
    return;
  }
  // Finds the control through m_idLastControl, so another DDX call in between would put the limit
  // on the wrong one.
  HWND h = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, static_cast<int>(pDX->m_idLastControl));
  if (!h) return;
  SendMessage(h, h->kind == WindowKind::ComboBox ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(nChars));
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "Please enter an integer between %d and %d.");
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "Please enter an integer between %u and %u.");
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "Please enter an integer between %ld and %ld.");
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "Please enter an integer between %u and %u.");
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
  CheckRange<int>(pDX, value, minVal, maxVal, "Please enter an integer between %d and %d.");
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
  CheckRange<unsigned>(pDX, value, minVal, maxVal, "Please enter an integer between %u and %u.");
}
// %g shows six significant digits, so a limit of 1234567 reads 1.23457e+06 in the message, while
// the comparison uses the full value.
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  CheckRange(pDX, value, minVal, maxVal, "Please enter a number between %g and %g.");
}
// Widening a float to double is exact, so the comparison comes out as it would between floats.
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
  CheckRange<double>(pDX, value, minVal, maxVal, "Please enter a number between %g and %g.");
}
