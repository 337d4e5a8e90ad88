/*
 * Runs the application from start to exit and ties it to its documents, views, frames and
 * settings. Constructing a CWinApp registers it as the current application; AfxWinMain finds it
 * there, initialises it and runs the message loop. A new document starts in the first template,
 * which creates the document and then the frame; a CCreateContext handed through window creation
 * lets the frame build the view and the view join its document. Commands travel from frame to
 * active view, document, template, the frame's own handlers and the application. Documents, views
 * and frames delete themselves, so they must be created with new. The profile functions at the end
 * read the whole INI file on each call.
 */
#include "platform/app.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/process.h"
#include "platform/window_state.h"
#include "platform/winsys.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CHtmlView, CView)
IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

// Set by the CWinApp constructor and cleared by its destructor; a later application object
// replaces an earlier one. It must be set before AfxWinMain runs.
CWinApp* theApplication = nullptr;

}  // namespace

CWinApp* AfxGetApp() { return theApplication; }
CWnd* AfxGetMainWnd() { return theApplication ? theApplication->m_pMainWnd : nullptr; }
const char* AfxGetAppName() { return theApplication && theApplication->m_pszAppName ? theApplication->m_pszAppName : QV_PRODUCT_NAME; }
// The application object's address serves as the module handle, so it is null until that object
// exists.
HINSTANCE AfxGetInstanceHandle() { return theApplication; }
HINSTANCE AfxGetResourceHandle() { return theApplication; }
void AfxEnableControlContainer() {}

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  app->m_pszExeName = argc > 0 ? argv[0] : "";
  for (int i = 1; i < argc; ++i) app->m_arguments.push_back(argv[i]);
  // When start-up fails, ExitInstance is called here because Run, which otherwise calls it, is
  // skipped.
  int result = app->InitInstance() ? app->Run() : app->ExitInstance();
  return result;
}

// ---------------------------------------------------------------------------

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL) {
  // Flags arrive without their leading dash or slash and compare without regard to case. An
  // unknown flag changes nothing.
  if (bFlag) {
    CString flag(pszParam);
    if (flag.CompareNoCase("p") == 0) m_nShellCommand = FilePrint;
    else if (flag.CompareNoCase("pt") == 0) m_nShellCommand = FilePrintTo;
    else if (flag.CompareNoCase("dde") == 0) m_nShellCommand = FileDDE;
    else if (flag.CompareNoCase("unregister") == 0 || flag.CompareNoCase("unregserver") == 0) m_nShellCommand = AppUnregister;
    return;
  }
  if (m_strFileName.IsEmpty()) {
    m_strFileName = pszParam;
    // Only the default command turns into FileOpen, so a command chosen by a flag survives: "/p
    // a.txt" stays FilePrint, with a.txt as the file name.
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
  }
}

// ---------------------------------------------------------------------------
// Documents.

CDocument::~CDocument() {
  // Makes the template forget this document, which it would otherwise delete a second time in its
  // own destructor.
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument() {
  m_bModified = FALSE;
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // Closing the document closes the frames of its views; then it goes.
  std::vector<CView*> views = m_views;
  // The loop walks a copy because a view that is deleted along with its frame calls RemoveView,
  // which erases from m_views.
  for (CView* view : views)
    if (CWnd* frame = view->GetParent()) frame->DestroyWindow();
  // Callers must not touch the document after OnCloseDocument returns.
  delete this;
}

void CDocument::SetTitle(const char* lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }

// A POSITION is the view's index plus one, which keeps null free to mean the end. With two views
// the walk goes 1, 2, null. Adding or removing views during a walk shifts what the remaining
// positions refer to.
POSITION CDocument::GetFirstViewPosition() const {
  return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
  size_t i = reinterpret_cast<uintptr_t>(rPosition) - 1;
  CView* view = i < m_views.size() ? m_views[i] : nullptr;
  rPosition = i + 1 < m_views.size() ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(i + 2)) : nullptr;
  return view;
}

// Sets both directions of the link: the document's list and the view's pointer. The document does
// not own the view.
void CDocument::AddView(CView* pView) {
  m_views.push_back(pView);
  pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
  // The back pointer is cleared only if it still names this document, so a view already attached
  // elsewhere keeps its new link.
  if (pView->m_pDocument == this) pView->m_pDocument = nullptr;
}

// Skips the sender, which has already shown its own change; a null sender updates each view. The
// live list is walked, so an OnUpdate handler must not add or remove views.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  for (CView* view : m_views)
    if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // The template is the last stop on the document's part of the command route.
  return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---------------------------------------------------------------------------
// Views.

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CView::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

CView::~CView() {
  // Without this the document would keep a pointer to a deleted view and call it in
  // UpdateAllViews.
  if (m_pDocument) m_pDocument->RemoveView(this);
}

int CView::OnCreate(LPCREATESTRUCT lpcs) {
  // The creation parameter is cast unchecked, so whoever creates a view must pass a CCreateContext
  // or null. CreateView passes on the one it received from the template.
  auto* context = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(); }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The window is gone by now, so the object goes too; a view must not live on the stack or as a
// member.
void CView::PostNcDestroy() { delete this; }

BOOL CHtmlView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.lpszClass = "AfxHtmlView";
  return CView::PreCreateWindow(cs);
}

void CHtmlView::Navigate2(const char* lpszURL, DWORD, const char*, const char*, void*, DWORD) {
  // The list keeps the history, while the window text holds just the current address, which
  // GetLocationURL reads back.
  m_navigations.push_back(lpszURL ? lpszURL : "");
  SetWindowText(lpszURL);
}

CString CHtmlView::GetLocationURL() const {
  CString url;
  GetWindowText(url);
  return url;
}

// ---------------------------------------------------------------------------
// Toolbar and status bar.

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  // Passes 0 as control style, so a bar made this way does not get the TBSTYLE_FLAT that CreateEx
  // has as its default.
  return CreateEx(pParentWnd, 0, dwStyle, CRect(), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID) {
  // The low 16 bits of dwStyle carry the bar's alignment and are kept here; the window gets the
  // high bits, with the control style in the low ones. The default 0x50001000 gives m_dwStyle
  // 0x1000 and, with TBSTYLE_FLAT, window style 0x50000800. This must precede AddControlBar, whose
  // layout reads the alignment.
  m_dwStyle = dwStyle & 0xFFFF;
  if (!CWnd::CreateEx(0, "ToolbarWindow32", nullptr, (dwStyle & ~0xFFFFu) | (dwCtrlStyle & 0xFFFF) | WS_CHILD,
                      CRect(), pParentWnd, nID))
    return FALSE;
  // Only a frame places the bar by itself; under another parent, such as a dialog, the owner must
  // position it.
  if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) frame->AddControlBar(this);
  return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  const ToolbarResource* r = FindToolbarResource(nIDResource);
  if (!r) return FALSE;
  m_buttons = r->buttons;
  // Each button is 7 pixels larger than its image both ways: a 16 by 15 image gives 23 by 22, the
  // same as the default size, and a bar height of 28.
  m_buttonSize = CSize(r->imageSize.cx + 7, r->imageSize.cy + 7);
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  m_buttons.assign(lpIDArray, lpIDArray + nIDCount);
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)] : 0;
}

// Returns the first match, so an id used repeatedly, such as a separator, yields its first place;
// -1 means not found.
int CToolBar::CommandToIndex(UINT nIDFind) const {
  auto it = std::find(m_buttons.begin(), m_buttons.end(), nIDFind);
  return it == m_buttons.end() ? -1 : static_cast<int>(it - m_buttons.begin());
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE) { m_buttonSize = CSize(sizeButton.cx, sizeButton.cy); }

CString CToolBar::GetButtonTip(UINT nID) const {
  CString s = LoadResourceString(nID);
  // In "Open a file\nOpen" the break is at index 11, and the tip is the text from index 12,
  // "Open". A string without a break has no tip.
  int nl = s.Find('\n');
  return nl < 0 ? CString() : s.Mid(nl + 1);
}

LRESULT CToolBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TB_SETIMAGELIST: {
      // The previous list is returned rather than destroyed, so it stays the caller's to release.
      HGDIOBJ old = m_hImageList;
      m_hImageList = reinterpret_cast<HGDIOBJ>(lParam);
      WindowSystem().WindowChanged(m_hWnd, WCH_IMAGE);
      return reinterpret_cast<LRESULT>(old);
    }
    case TB_SETBUTTONSIZE:
      // Width is in the low word and height in the high word: 0x00160017 means 23 by 22.
      m_buttonSize = CSize(LOWORD(lParam), HIWORD(lParam));
      WindowSystem().WindowChanged(m_hWnd, WCH_RECT);
      return TRUE;
  }
  return CControlBar::DefWindowProc(message, wParam, lParam);
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  // Splits the style as the toolbar does, and likewise before AddControlBar needs the alignment.
  m_dwStyle = dwStyle & 0xFFFF;
  if (!CWnd::CreateEx(0, "msctls_statusbar32", nullptr, (dwStyle & ~0xFFFFu) | WS_CHILD, CRect(), pParentWnd, nID))
    return FALSE;
  if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) frame->AddControlBar(this);
  return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  // m_ids and m_texts run in parallel, one entry for each pane, so they must be refilled together.
  m_ids.assign(lpIDArray, lpIDArray + nIDCount);
  m_texts.clear();
  for (UINT id : m_ids) m_texts.push_back(id == ID_SEPARATOR ? LoadResourceString(AFX_IDS_IDLEMESSAGE) : LoadResourceString(id));
  // The window text mirrors pane 0; SetPaneText keeps it so.
  if (!m_texts.empty()) SetWindowText(m_texts[0]);
  return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText, BOOL) {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_texts.size())) return FALSE;
  m_texts[static_cast<size_t>(nIndex)] = lpszNewText ? lpszNewText : "";
  if (nIndex == 0) SetWindowText(m_texts[0]);
  return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
  return nIndex >= 0 && nIndex < static_cast<int>(m_texts.size()) ? m_texts[static_cast<size_t>(nIndex)] : CString();
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
  auto it = std::find(m_ids.begin(), m_ids.end(), nIDFind);
  return it == m_ids.end() ? -1 : static_cast<int>(it - m_ids.begin());
}

// ---------------------------------------------------------------------------
// Frames.

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  ON_WM_SIZE()
  ON_WM_SETFOCUS()
  ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  // LoadFrame passes no class name, so its frames get theirs here.
  if (!cs.lpszClass) cs.lpszClass = "AfxFrame";
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  // One resource id selects the title string, the menu and the accelerators. The title is the
  // string's first line, or the application name if that is empty.
  m_nIDHelp = nIDResource;
  CString title = LoadResourceString(nIDResource);
  int nl = title.Find('\n');
  m_strTitle = nl < 0 ? title : title.Left(nl);
  if (m_strTitle.IsEmpty()) m_strTitle = AfxGetAppName();
  CMenu menu;
  // Detach takes the handle from the local CMenu, whose destructor would otherwise destroy the
  // menu the window is about to use. A missing menu resource just gives a frame without one.
  HMENU hMenu = menu.LoadMenu(nIDResource) ? menu.Detach() : nullptr;
  m_hAccelTable = LoadAccelerators(nIDResource);
  CRect area = ScreenWorkArea();
  // OnCreate runs inside this call, so the view is built before LoadFrame returns. The frame takes
  // three quarters of the work area each way: 1920 by 1080 gives 1440 by 810. FWS_ADDTOTITLE is a
  // framework flag and is removed from the window style.
  return CreateEx(0, nullptr, m_strTitle, dwDefaultStyle & ~FWS_ADDTOTITLE, area.left, area.top, area.Width() * 3 / 4,
                  area.Height() * 3 / 4, pParentWnd ? pParentWnd->m_hWnd : nullptr, hMenu, pContext);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
  auto* context = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
  // Returning -1 from the create message makes the window's creation fail.
  return OnCreateClient(lpcs, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  // A frame without a view class is valid and counts as success. Derived frames can override this
  // to build other contents.
  if (pContext && pContext->m_pNewViewClass) return CreateView(pContext) != nullptr;
  return TRUE;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  auto* view = dynamic_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
  if (!view) return nullptr;
  CRect client;
  GetClientRect(&client);
  // Passing pContext on is what lets CView::OnCreate attach the view to its document.
  if (!view->CreateEx(WS_EX_CLIENTEDGE, "AfxView", nullptr, WS_CHILD | WS_VISIBLE, client, this, nID, pContext)) {
    delete view;
    return nullptr;
  }
  // The first view becomes active, which also makes it the one that layout sizes and commands
  // reach first.
  if (!m_pViewActive) m_pViewActive = view;
  return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL) { m_pViewActive = pViewNew; }

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::AddControlBar(CControlBar* bar) {
  // Bars are laid out in the order they were added. The frame keeps plain pointers and does not
  // delete them, so a bar must stay alive while the frame can still lay it out.
  m_bars.push_back(bar);
  RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL) {
  if (!IsWindow(m_hWnd)) return;
  CRect client;
  GetClientRect(&client);
  // Each visible bar cuts its height off the remaining area, and the active view gets the rest. In
  // an 800 by 600 client area, a toolbar of 28 and a status bar of 20 leave the view rows 28 to
  // 580. Hidden bars take no room.
  for (CControlBar* bar : m_bars) {
    if (!IsWindow(bar->m_hWnd) || !bar->IsWindowVisible()) continue;
    int h = bar->BarHeight();
    if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
      bar->MoveWindow(client.left, client.bottom - h, client.Width(), h);
      client.bottom -= h;
    } else {
      bar->MoveWindow(client.left, client.top, client.Width(), h);
      client.top += h;
    }
  }
  if (m_pViewActive && IsWindow(m_pViewActive->m_hWnd)) m_pViewActive->MoveWindow(&client);
}

void CFrameWnd::OnSize(UINT, int, int) { RecalcLayout(); }

void CFrameWnd::ActivateFrame(int nCmdShow) {
  // The default -1 restores a minimised frame and otherwise simply shows it.
  ShowWindow(nCmdShow == -1 ? (IsIconic() ? SW_RESTORE : SW_SHOW) : nCmdShow);
  SetActiveWindow();
  SetFocus();
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
  // The view is brought up to date before the frame is shown.
  if (m_pViewActive) m_pViewActive->OnInitialUpdate();
  if (bMakeVisible) ActivateFrame();
}

void CFrameWnd::SetMessageText(const char* lpszText) {
  if (auto* bar = dynamic_cast<CStatusBar*>(GetMessageBar())) bar->SetPaneText(0, lpszText);
}

// Finds the bar by its child id, so a status bar created with another id gets no text from
// SetMessageText.
CWnd* CFrameWnd::GetMessageBar() { return GetDlgItem(AFX_IDW_STATUS_BAR); }

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnClose() {
  if (CDocument* doc = GetActiveDocument()) {
    // SaveModified can refuse, and then the window stays open.
    if (!doc->SaveModified()) return;
    doc->OnCloseDocument();
    // Closing the document has already destroyed the frame through its view, so this object may be
    // deleted and must not be used here.
    return;
  }
  DestroyWindow();
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
  if (bSysMenu || !pPopupMenu) return;
  CCmdUI ui;
  ui.m_pMenu = pPopupMenu;
  for (UINT i = 0; i < pPopupMenu->GetMenuItemCount(); ++i) {
    UINT id = pPopupMenu->GetMenuItemID(static_cast<int>(i));
    // Id 0 is a separator and 0xFFFFFFFF an item that opens a submenu; neither is a command to
    // update.
    if (id == 0 || id == 0xFFFFFFFF) continue;
    ui.m_nID = id;
    ui.m_nIndex = i;
    // Taken before the update so that a removal shows as a smaller count. For a removal at index
    // 0, i wraps round and the loop's increment brings it back to 0.
    const UINT count = pPopupMenu->GetMenuItemCount();
    ui.DoUpdate(this, m_bAutoMenuEnable);
    // A handler that removed its item: the next item has moved into its place.
    if (pPopupMenu->GetMenuItemCount() < count) --i;
  }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // The view's route includes its document and template, so these can handle a command before the
  // frame or the application does.
  if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
  return m_hAccelTable && TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
}

void CFrameWnd::PostNcDestroy() {
  // Losing the main window ends the message loop; other frames just delete themselves. The pointer
  // is cleared first so that nothing reaches the dying frame through AfxGetMainWnd.
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
  delete this;
}

// ---------------------------------------------------------------------------
// Document templates.

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  CString all = LoadResourceString(m_nIDResource);
  rString.Empty();
  int part = 0, start = 0;
  // Running one step past the last character closes the final part, which has no line break after
  // it. For "Ed\nDoc\nUntitled" and index 2, start is 7 and the part is "Untitled". A missing or
  // empty part returns FALSE.
  for (int i = 0; i <= all.GetLength(); ++i)
    if (i == all.GetLength() || all[i] == '\n') {
      if (part++ == index) {
        rString = all.Mid(start, i - start);
        return !rString.IsEmpty();
      }
      start = i + 1;
    }
  return FALSE;
}

CDocument* CDocTemplate::CreateNewDocument() {
  auto* doc = m_pDocClass ? dynamic_cast<CDocument*>(m_pDocClass->CreateObject()) : nullptr;
  // This link lets the document's destructor report back to the template and its commands reach
  // it.
  if (doc) doc->m_pDocTemplate = this;
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  auto* frame = m_pFrameClass ? dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject()) : nullptr;
  if (!frame) return nullptr;
  // The context lives on this stack frame, so code that receives it during creation must not keep
  // its address.
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
    // A frame that failed in creation was destroyed, and it deletes itself then.
    return nullptr;
  }
  return frame;
}

CSingleDocTemplate::~CSingleDocTemplate() {
  if (m_pOnlyDoc) {
    // Cuts the link first, so the document's destructor does not call back into a template that is
    // being destroyed.
    m_pOnlyDoc->m_pDocTemplate = nullptr;
    delete m_pOnlyDoc;
  }
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
  if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char*, BOOL bMakeVisible) {
  // There is at most one document: an existing one is reset and reused with its frame and view.
  if (m_pOnlyDoc) {
    m_pOnlyDoc->OnNewDocument();
    return m_pOnlyDoc;
  }
  CDocument* doc = CreateNewDocument();
  if (!doc) return nullptr;
  m_pOnlyDoc = doc;
  CFrameWnd* frame = CreateNewFrame(doc, nullptr);
  if (!frame) {
    // The destructor calls RemoveDocument, which sets m_pOnlyDoc back to null, so a later call can
    // start afresh.
    delete doc;
    return nullptr;
  }
  CString title;
  if (GetDocString(title, fileNewName)) doc->SetTitle(title);
  if (!doc->OnNewDocument()) {
    frame->DestroyWindow();
    return nullptr;
  }
  CWinApp* app = AfxGetApp();
  // Set before the first update, so that code run by it can already use AfxGetMainWnd.
  if (app && !app->m_pMainWnd) app->m_pMainWnd = frame;
  frame->InitialUpdateFrame(doc, bMakeVisible);
  return doc;
}

// ---------------------------------------------------------------------------
// The application.

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
  ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* lpszAppName) {
  if (lpszAppName) m_appName = lpszAppName;
  theApplication = this;
}

CWinApp::~CWinApp() {
  // The application owns its templates, and each single-document template deletes its document.
  // AfxGetApp still works meanwhile, as the pointer is cleared afterwards.
  for (CDocTemplate* t : m_templates) delete t;
  if (theApplication == this) theApplication = nullptr;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.push_back(pTemplate); }

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  for (size_t i = 0; i < m_arguments.size(); ++i) {
    const CString& a = m_arguments[i];
    bool flag = !a.IsEmpty() && (a[0] == '-' || a[0] == '/');
    // The text after the flag sign is a temporary that lasts only for this call, so ParseParam
    // must copy what it keeps.
    rCmdInfo.ParseParam(flag ? a.Mid(1).GetString() : a.GetString(), flag, i + 1 == m_arguments.size());
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileOpen:
      OnFileNew();
      // OnFileNew returns nothing, so success is judged by whether a main window exists.
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileNothing: return TRUE;
    default: return FALSE;
  }
}

void CWinApp::OnFileNew() {
  if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnHelp() {
  const CString file = m_pszHelpFilePath ? CString(m_pszHelpFilePath) : ProgramFolder() + "/Help/00.00.html";
  if (FileExists(file.GetString())) {
    ShellOpen(file.GetString());
    return;
  }
  CString text;
  text.Format("The help file \"%s\" was not found.", file.GetString());
  AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

void CWinApp::OnAppExit() {
  // Goes through WM_CLOSE so that the frame's OnClose can still ask SaveModified.
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

int CWinApp::Run() {
  int code = WindowSystem().RunMessageLoop();
  int exit = ExitInstance();
  // A nonzero code from the loop wins: 2 and 3 give 2, while 0 and 3 give 3.
  return code ? code : exit;
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey) {
  m_registryKey = lpszRegistryKey ? lpszRegistryKey : "";
  // Points into m_registryKey, so the two must change together.
  m_pszRegistryKey = m_registryKey;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadBitmapResource(nIDResource); }
HCURSOR CWinApp::LoadStandardCursor(const char* lpszCursorName) const { return ::LoadCursor(nullptr, lpszCursorName); }
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const { return LoadCursorResource(nIDResource); }

void CWinApp::DoWaitCursor(int nCode) {
  if (nCode > 0) BeginWaitCursor();
  else if (nCode < 0) EndWaitCursor();
}

// ---------------------------------------------------------------------------
// The profile, in an INI file.

namespace {

using Profile = std::map<CString, std::map<CString, CString>>;

// A file that cannot be opened gives an empty profile. Repeated sections merge, and the last value
// of a repeated entry wins. Comment lines are not kept, so the next write drops them.
Profile ReadProfile(const char* path) {
  Profile profile;
  CString section;
  CStdioFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeText)) return profile;
  CString line;
  while (file.ReadString(line)) {
    line.Trim();
    if (line.IsEmpty() || line[0] == ';') continue;
    if (line[0] == '[' && line[line.GetLength() - 1] == ']') {
      section = line.Mid(1, line.GetLength() - 2);
      continue;
    }
    int eq = line.Find('=');
    // Splits at the first equals sign, so "path=a=b" gives the value "a=b". Lines without a name
    // before the sign are skipped, and spaces around the sign stay part of name and value.
    if (eq > 0) profile[section][line.Left(eq)] = line.Mid(eq + 1);
  }
  return profile;
}

bool WriteProfile(const char* path, const Profile& profile) {
  std::string text;
  for (const auto& [section, entries] : profile) {
    text += "[" + section.str() + "]\n";
    for (const auto& [entry, value] : entries) text += entry.str() + "=" + value.str() + "\n";
  }
  // The settings folder may not exist before the first write.
  CreateFolder(PathFolder(path));
  return WriteFileAtomically(path, text.data(), text.size());
}

}  // namespace

CString CWinApp::ProfilePath() const {
  CString name = m_pszProfileName ? m_pszProfileName : AfxGetAppName();
  // Tests and portable installations keep it in the program folder.
  if (const char* home = std::getenv("QUORVANE_HOME"); home && *home) return JoinPath(ProgramFolder(), name + ".ini");
  CString config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) config = xdg;
  else config = JoinPath(std::getenv("HOME") ? std::getenv("HOME") : ".", ".config");
  return JoinPath(JoinPath(config, "quorvane"), name + ".ini");
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* def) {
  Profile profile = ReadProfile(ProfilePath());
  auto s = profile.find(section);
  if (s != profile.end()) {
    auto e = s->second.find(entry);
    // An entry that exists but is empty returns the empty text, not the default.
    if (e != s->second.end()) return e->second;
  }
  return def ? def : "";
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int def) {
  CString value = GetProfileString(section, entry, nullptr);
  if (value.IsEmpty()) return static_cast<UINT>(def);
  char* end = nullptr;
  long v = std::strtol(value, &end, 10);
  // The whole value must be a number: "12" gives 12, but "12x" gives the default. Negative values
  // return as large unsigned ones, so the caller must cast back.
  return static_cast<UINT>(*end ? def : v);
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
  CString path = ProfilePath();
  Profile profile = ReadProfile(path);
  // A null entry removes the whole section and a null value removes one entry. The complete file
  // is read, changed and written back, which keeps the other settings.
  if (!entry) profile.erase(section);
  else if (!value) profile[section].erase(entry);
  else profile[section][entry] = value;
  return WriteProfile(path, profile);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
  CString text;
  text.Format("%d", value);
  return WriteProfileString(section, entry, text);
}
