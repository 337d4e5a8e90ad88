// The application skeleton: application, frame with menu, toolbar and status
// bar, document, view and the single-document template. Commands reaching the
// frame go to the active view, its document, the frame itself and then the
// application.
#pragma once
#include <vector>

#include "platform/collections.h"
#include "platform/winres.h"
#include "platform/window.h"

class CDocument;
class CView;
class CFrameWnd;
class CDocTemplate;
class CArchive;

struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CCommandLineInfo : public CObject {
public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 } m_nShellCommand = FileNew;
  CString m_strFileName;
  BOOL m_bShowSplash = TRUE;
  virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);
};

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
public:
  ~CDocument() override;
  virtual BOOL OnNewDocument();
  virtual void OnCloseDocument();
  virtual void Serialize(CArchive&) {}
  virtual BOOL SaveModified() { return TRUE; }
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const char* lpszTitle);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& rPosition) const;
  void AddView(CView* pView);
  void RemoveView(CView* pView);
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

  CString m_strTitle;
  BOOL m_bModified = FALSE;
  CDocTemplate* m_pDocTemplate = nullptr;

private:
  std::vector<CView*> m_views;
};

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
public:
  ~CView() override;
  CDocument* GetDocument() const { return m_pDocument; }
  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  void PostNcDestroy() override;

  CDocument* m_pDocument = nullptr;

protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};

// A view that shows a web page; headless, the page's address is its window text.
class CHtmlView : public CView {
  DECLARE_DYNAMIC(CHtmlView)
public:
  void Navigate2(const char* lpszURL, DWORD dwFlags = 0, const char* lpszTargetFrameName = nullptr,
                 const char* lpszHeaders = nullptr, void* lpvPostData = nullptr, DWORD dwPostDataLen = 0);
  CString GetLocationURL() const;
  void OnDraw(CDC*) override {}
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Every address shown, oldest first (tests look at them).
  const std::vector<CString>& Navigations() const { return m_navigations; }

private:
  std::vector<CString> m_navigations;
};

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
public:
  // Height the bar takes in the frame's client area.
  virtual int BarHeight() const = 0;
  DWORD GetBarStyle() const { return m_dwStyle; }
  DWORD m_dwStyle = 0;
};

constexpr DWORD CBRS_ALIGN_TOP = 0x1000, CBRS_ALIGN_BOTTOM = 0x4000, CBRS_TOP = CBRS_ALIGN_TOP,
                CBRS_BOTTOM = CBRS_ALIGN_BOTTOM, CBRS_TOOLTIPS = 0x10, CBRS_FLYBY = 0x20, CBRS_SIZE_DYNAMIC = 0x40,
                CBRS_GRIPPER = 0x400000, CBRS_BORDER_BOTTOM = 0x800;
constexpr DWORD TBSTYLE_FLAT = 0x800, TBSTYLE_TRANSPARENT = 0x8000;

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);
  // The buttons of the toolbar resource.
  BOOL LoadToolBar(UINT nIDResource);
  BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
  int GetCount() const { return static_cast<int>(m_buttons.size()); }
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  void SetSizes(SIZE sizeButton, SIZE sizeImage);
  CSize GetButtonSize() const { return m_buttonSize; }
  // The tool tip of a button: the text after the line break of its string.
  CString GetButtonTip(UINT nID) const;
  int BarHeight() const override { return m_buttonSize.cy + 6; }
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  HGDIOBJ m_hImageList = nullptr;  // given by TB_SETIMAGELIST

private:
  std::vector<UINT> m_buttons;
  CSize m_buttonSize = CSize(23, 22);
};

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
  // Indicator ids: ID_SEPARATOR for the message pane, else a string id.
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
  BOOL SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate = TRUE);
  CString GetPaneText(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  int BarHeight() const override { return 20; }

private:
  std::vector<UINT> m_ids;
  std::vector<CString> m_texts;
};

constexpr DWORD FWS_ADDTOTITLE = 0x8000;

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)
public:
  // Creates the frame with the menu, accelerators and title of a resource id.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  CDocument* GetActiveDocument();
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  virtual void ActivateFrame(int nCmdShow = -1);
  void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  void SetMessageText(const char* lpszText);
  void SetMessageText(UINT nID) { SetMessageText(LoadResourceString(nID)); }
  CWnd* GetMessageBar();
  void AddControlBar(CControlBar* bar);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;

  HACCEL m_hAccelTable = nullptr;
  BOOL m_bAutoMenuEnable = TRUE;
  CString m_strTitle;
  UINT m_nIDHelp = 0;

protected:
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  CView* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnClose();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  DECLARE_MESSAGE_MAP()

private:
  CView* m_pViewActive = nullptr;
  std::vector<CControlBar*> m_bars;
};

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)
public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
  CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
               const CRuntimeClass* pViewClass);
  virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) = 0;
  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  virtual void RemoveDocument(CDocument* pDoc) = 0;
  BOOL GetDocString(CString& rString, DocStringIndex index) const;

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
};

class CSingleDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CSingleDocTemplate)
public:
  using CDocTemplate::CDocTemplate;
  ~CSingleDocTemplate() override;
  CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;
  void RemoveDocument(CDocument* pDoc) override;
  CDocument* GetOnlyDocument() const { return m_pOnlyDoc; }

private:
  CDocument* m_pOnlyDoc = nullptr;
};

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
public:
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  // The message loop; returns the exit code.
  virtual int Run();
  virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }

  void AddDocTemplate(CDocTemplate* pTemplate);
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
  void SetRegistryKey(const char* lpszRegistryKey);
  void LoadStdProfileSettings(UINT nMaxMRU = 4) { m_nMaxMRU = nMaxMRU; }
  BOOL Enable3dControls() { return TRUE; }
  HICON LoadIcon(UINT nIDResource) const;
  HCURSOR LoadStandardCursor(const char* lpszCursorName) const;
  HCURSOR LoadCursor(UINT nIDResource) const;
  void DoWaitCursor(int nCode);

  // The profile: an INI file, section and entry as the registry had them.
  CString GetProfileString(const char* section, const char* entry, const char* def = nullptr);
  UINT GetProfileInt(const char* section, const char* entry, int def);
  BOOL WriteProfileString(const char* section, const char* entry, const char* value);
  BOOL WriteProfileInt(const char* section, const char* entry, int value);
  CString ProfilePath() const;

  // The application's help: its help file opened on the desktop, by default
  // the contents page "00.00.html" of "Help" in the program folder.
  afx_msg void OnHelp();
  const char* m_pszHelpFilePath = nullptr;

  afx_msg void OnFileNew();
  afx_msg void OnFileOpen() {}
  afx_msg void OnAppExit();

  CWnd* m_pMainWnd = nullptr;
  const char* m_pszAppName = nullptr;
  const char* m_pszRegistryKey = nullptr;
  const char* m_pszProfileName = nullptr;
  const char* m_pszExeName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  const char* m_lpCmdLine = "";
  int m_nCmdShow = SW_SHOWNORMAL;
  std::vector<CString> m_arguments;  // the command line, without the program

protected:
  DECLARE_MESSAGE_MAP()

private:
  std::vector<CDocTemplate*> m_templates;
  CString m_appName, m_registryKey;
  UINT m_nMaxMRU = 4;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxEnableControlContainer();
// The program's entry: InitInstance of the application object, then its
// message loop when InitInstance succeeds, then ExitInstance.
int AfxWinMain(int argc, char** argv);
