// The window kinds: which class names make which kind, and what each kind
// brings (its default behaviour, its wrapper object).
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/commctl.h"
#include "platform/controls.h"
#include "platform/window_state.h"

namespace {

// One function pointer type serves all the wrapper classes, since each new object is returned as
// its CWnd base.
template <class T>
std::unique_ptr<CWnd> Make() {
  return std::make_unique<T>();
}

// The plain Window row must stay first, because TraitsOf uses row 0 for a kind that has no row of
// its own.
const WindowKindTraits kKinds[] = {
    {WindowKind::Window, "", nullptr, nullptr},
    {WindowKind::Button, "Button", ButtonProc, Make<CButton>},
    {WindowKind::Edit, "Edit", EditProc, Make<CEdit>},
    {WindowKind::Static, "Static", StaticProc, Make<CStatic>},
    {WindowKind::ComboBox, "ComboBox", ComboProc, Make<CComboBox>},
    {WindowKind::ListBox, "ListBox", ListBoxProc, Make<CListBox>},
    {WindowKind::ListCtrl, "SysListView32", ListCtrlProc, Make<CListCtrl>},
    {WindowKind::Spin, "msctls_updown32", SpinProc, Make<CSpinButtonCtrl>},
    {WindowKind::ScrollBar, "ScrollBar", ScrollProc, Make<CScrollBar>},
    {WindowKind::Progress, "msctls_progress32", ProgressProc, Make<CProgressCtrl>},
    {WindowKind::ToolTip, "tooltips_class32", ToolTipProc, Make<CToolTipCtrl>},
    {WindowKind::Tab, "SysTabControl32", TabProc, Make<CTabCtrl>},
    {WindowKind::MonthCal, "SysMonthCal32", MonthCalProc, Make<CMonthCalCtrl>},
    {WindowKind::DateTime, "SysDateTimePick32", nullptr, nullptr},
    {WindowKind::ToolBar, "ToolbarWindow32", nullptr, nullptr},
    {WindowKind::StatusBar, "msctls_statusbar32", nullptr, nullptr},
    {WindowKind::Dialog, "#32770", DialogProc, nullptr},
    {WindowKind::Frame, "AfxFrame", nullptr, nullptr},
    {WindowKind::View, "AfxView", nullptr, nullptr},
    {WindowKind::View, "AfxHtmlView", nullptr, nullptr},
};

}  // namespace

// Compares without regard to case, so "EDIT" gives Edit. A null, empty or unknown name gives the
// plain Window kind.
WindowKind WindowKindOfClass(const char* className) {
  if (!className) return WindowKind::Window;
  for (const WindowKindTraits& k : kKinds)
    if (*k.className && CString(className).CompareNoCase(k.className) == 0) return k.kind;
  return WindowKind::Window;
}

const WindowKindTraits& TraitsOf(WindowKind kind) {
  // Indexed once: DefWindowProc asks for every message.
  static const auto byKind = [] {
    size_t count = 0;
    // One slot for each value up to the highest kind in the table: StatusBar is 18, so there are
    // 19 slots.
    for (const WindowKindTraits& k : kKinds) count = std::max(count, static_cast<size_t>(k.kind) + 1);
    std::vector<const WindowKindTraits*> rows(count, &kKinds[0]);
    // Filled from the last row to the first, so a kind's earliest row is written last and wins:
    // View ends at "AfxView", not "AfxHtmlView".
    for (auto it = std::rbegin(kKinds); it != std::rend(kKinds); ++it) rows[static_cast<size_t>(it->kind)] = &*it;
    return rows;
  }();
  // The index is not checked, so a new kind numbered above StatusBar needs its row before it is
  // asked for.
  return *byKind[static_cast<size_t>(kind)];
}
