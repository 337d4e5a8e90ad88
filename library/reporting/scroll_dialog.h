// The window every report is read in, apart from what a page holds: the tool
// bar of picture buttons and the zoom box, the display area with its two
// scroll bars, the scale of each zoom choice, page turning, scrolling by
// keys, wheel and bars, zooming by mouse, and the Settings command. The
// report viewer (CReportDisplay) derives from it and draws the pages.
//
// DoModal ends with 1 when the user closes the viewer and with 2 when the
// report's settings were changed in it (the caller builds the report again).
// The zoom choice and placement left by the user are in m_zoomChoice and
// m_placement afterwards.
#pragma once
#include "platform/afxwin.h"
#include "platform/commctl.h"

class CScrollDialog;

// The invisible edit that holds the focus and turns keys into the viewer's
// commands; its parent is the viewer.
class CKeyTrap : public CEdit {
public:
  // Attaches to the dialog's edit id and moves it out of sight (it can still
  // hold the focus); false when it cannot.
  bool SubclassEdit(UINT id, CWnd* parent);

  bool m_ctrl = false;
  bool m_shift = false;

protected:
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
  afx_msg void OnSetFocus(CWnd* old);
  DECLARE_MESSAGE_MAP()

private:
  CScrollDialog* Viewer() const;
};

class CScrollDialog : public CDialog {
  DECLARE_DYNCREATE(CScrollDialog)
public:
  enum { IDD = 16032 };
  static constexpr int kTwoPages = -4, kWholePage = -3, kPageWidth = -2, kTextWidth = -1;
  static constexpr int kZoomSteps = 11;
  static constexpr UINT IDC_CLOSE = 16051, IDC_FIRST = 16154, IDC_PREV = 16052, IDC_NEXT = 16053,
                        IDC_LAST = 16156, IDC_SAVE = 16054, IDC_EMAIL = 16102, IDC_SETTINGS = 16120,
                        IDC_PRINT = 16055, IDC_ZOOM = 16056, IDC_DISPLAY = 16061, IDC_VBAR = 16050,
                        IDC_HBAR = 16049, IDC_CORNER = 16057, IDC_KEYTRAP = 16058;
  static constexpr UINT ID_SAVE_SCOUTNET = 16090, ID_ZOOM_IN = 16071, ID_ZOOM_OUT = 16072;
  // Timers: focus back to the key trap, end of the hold-off of page turns by
  // line scrolling, the first layout once the window shows.
  static constexpr UINT_PTR kFocusTimer = 1, kHoldOffTimer = 2, kLayoutTimer = 4;

  CScrollDialog(bool settingsAllowed = true, bool mailAndSettingsDisabled = false, CWnd* parent = nullptr);
  ~CScrollDialog() override;

  // Scrolling and page turning, also used by the key trap.
  void PageUp();
  void PageDown();
  void PageLeft();
  void PageRight();
  void LineLeft();
  void LineRight();
  // One line step; true only to stop a wheel series at the end of a page.
  bool LineUp(bool wheel, int pass);
  bool LineDown(bool wheel, int pass);
  void Home();
  void End();
  void OnPageUp();
  void OnPageDown();
  void OnFirstPage();
  void OnLastPage();
  void OnClose();
  void OnSettings();
  bool ZoomIn();
  bool ZoomOut();
  void SetNewScale(int choice);
  // The viewer's Save, Email and Print commands (the key trap's Ctrl+S, E, P).
  virtual void OnSave() {}
  virtual void OnEmail() {}
  virtual void OnPrint() {}

  CButton m_last, m_first, m_settings, m_save, m_next, m_print, m_prev, m_email, m_close;
  CStatic m_corner;
  CComboBox m_zoom;
  CStatic m_display;
  CScrollBar m_vbar, m_hbar;
  CKeyTrap m_keyTrap;
  bool m_outputInProgress = false;  // the derived viewer prints or saves
  bool m_settingsAllowed;
  bool m_mailAndSettingsDisabled;
  int m_lastVPos = 0, m_lastHPos = 0;  // at the last drawing
  int m_windowWidth = 0, m_windowHeight = 0;  // at the last layout
  int m_barRoom = 0;   // what a bar takes from the display area
  int m_zoomWidth = 0;  // of the zoom box in the template: the widest a tool-bar slot may be
  int m_vLine = 0, m_vPage = 0, m_hLine = 0, m_hPage = 0;  // scroll steps
  bool m_turnArmed = false;      // scrolling up past the top of a page
  bool m_lineTurnsPages = true;  // false while page turns are held off
  bool m_layoutReady = false;    // the derived viewer knows its pages
  int m_zoomSteps[kZoomSteps] = {400, 300, 200, 150, 125, 100, 75, 66, 50, 33, 25};
  int m_zoomChoice = kWholePage;  // of the last scale; kept at closing
  WINDOWPLACEMENT m_placement = {};  // to restore, and kept at closing
  int m_restorePlacement = 0;
  int m_currentPage = 1;  // the left page in two-page view
  int m_pageCount = 0;

protected:
  // The drawing scale in percent for the zoom box's choice.
  int GetScale();
  bool TwoPageView() const { return m_zoomChoice == kTwoPages; }
  // A page turn forward is possible (in two-page view only while a page is
  // left after the right one).
  bool NextPageExists() const;
  // Two-page view with a page on the right.
  bool RightPageShown() const;
  // The display area in hundredths of an inch, and in client pixels.
  CSize DisplayUnits();
  CRect DisplayRect();
  // How far a sheet larger than the display sits from its edges, so that the
  // paper's edge shows; the scroll ranges leave that room on both sides. None
  // along a side that the zoom choice fits to the display (both for Whole
  // Page and Two Pages, the width for Page Width): the sheet is centred there.
  CSize SheetInset(int scale) const;
  void ResetScrollBars();
  void InitializeDisplay();
  void RepositionControls();
  void MoveControl(CWnd* control, int dx, int dy, bool grow);
  void RepositionButtons(int windowWidth);
  void MoveButton(CWnd* button, int width, int left);
  void UpdateDisplay(bool erase);
  void SetButtons();
  // Selects the zoom box's item of that value (none when missing).
  void SelectZoom(int value);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnMouseHWheel(UINT keys, short delta, CPoint point);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg BOOL OnMouseWheel(UINT keys, short delta, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnLButtonDown(UINT keys, CPoint point);
  afx_msg void OnLButtonDblClk(UINT keys, CPoint point);
  afx_msg void OnRButtonDown(UINT keys, CPoint point);
  afx_msg void OnRButtonDblClk(UINT keys, CPoint point);
  afx_msg void OnSysCommand(UINT id, LPARAM param);
  afx_msg void OnSelchangeScale();
  afx_msg void OnCloseupScale();
  afx_msg void OnKillfocusDLLKeyTrap();
  afx_msg void OnSaveasScoutNET();
  afx_msg void OnZoomIn() { ZoomIn(); }
  afx_msg void OnZoomOut() { ZoomOut(); }
  DECLARE_MESSAGE_MAP()

private:
  // Moves the bar's position (kept within its range) and redraws.
  void MoveBar(CScrollBar& bar, int delta, bool erase);
  void ZoomTo(int percent);
  void PageChanged();
  bool InDisplay(CPoint point);
  void KeepChoiceAndPlacement();
  void HoldOffLineTurns(bool wheel);

  int m_dpi = 96;  // the screen's logical inch: hundredths of an inch to pixels
  HBITMAP m_bitmaps[14] = {};
  HCURSOR m_zoomCursor = nullptr;
  CToolTipCtrl m_toolTip;
};
