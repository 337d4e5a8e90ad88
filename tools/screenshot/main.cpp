// Draws dialog templates (or the main frame) through the Qt window system
// and writes each as a PNG, so that a person can look at every dialog:
//
//   xvfb-run -a qv_screenshot --all --out shots       every template
//   qv_screenshot 16070 16112 --out shots             some of them
//   qv_screenshot --frame 369 --page home.htm         the main frame
//
// --check lists controls whose text the layout cuts off and then fails.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/afxwin.h"
#include "platform/qt/qt_window_system.h"
#include "platform/resources.h"
#include "program/advancement/rules/rules_connection.h"

namespace {

struct Options {
  CString out = ".";
  std::set<UINT> templates;
  bool all = false;
  bool check = false;
  UINT frame = 0;
  CString page;
};

std::set<UINT> AllTemplates() {
  std::set<UINT> ids{PRINTDLGORD, PRNSETUPDLGORD};
  for (const EmbeddedResource* r : ListResources("dialogs/")) {
    std::vector<DialogTemplate> found;
    CString error;
    if (ParseDialogTemplates(r->data, r->name, found, error))
      for (const DialogTemplate& t : found) ids.insert(t.id);
  }
  return ids;
}

int Report(HWND window, const CString& name, const Options& options) {
  ProcessQtEvents();
  CString path = JoinPath(options.out, name + ".png");
  if (!SaveWindowPicture(window, path)) {
    std::fprintf(stderr, "%s: could not write %s\n", name.GetString(), path.GetString());
    return 1;
  }
  int faults = 0;
  if (options.check)
    for (const CString& problem : ClippedControls(window)) {
      std::fprintf(stderr, "%s: %s\n", name.GetString(), problem.GetString());
      ++faults;
    }
  return faults ? 1 : 0;
}

// A dialog as its template lays it out, before any code fills it.
int ShowTemplate(UINT id, const Options& options) {
  CDialog dialog(id);
  if (!dialog.Create(id, nullptr)) {
    std::fprintf(stderr, "%u: the template does not open\n", id);
    return 1;
  }
  dialog.ShowWindow(SW_SHOW);
  CString name;
  name.Format("%u", id);
  int result = Report(dialog.m_hWnd, name, options);
  dialog.DestroyWindow();
  return result;
}

// The frame with its menu, toolbar, status bar and a page in its view.
int ShowFrame(const Options& options) {
  // Without its menu and toolbar the picture would be an empty window.
  CMenu menu;
  if (!menu.LoadMenu(options.frame)) {
    std::fprintf(stderr, "frame %u: its menu is missing\n", options.frame);
    return 1;
  }
  auto* frame = new CFrameWnd;
  if (!frame->LoadFrame(options.frame)) {
    std::fprintf(stderr, "frame %u does not open\n", options.frame);
    return 1;
  }
  auto* toolbar = new CToolBar;
  if (!toolbar->Create(frame) || !toolbar->LoadToolBar(options.frame)) {
    std::fprintf(stderr, "frame %u: its toolbar is missing\n", options.frame);
    frame->DestroyWindow();
    return 1;
  }
  auto* status = new CStatusBar;
  static const UINT indicators[] = {ID_SEPARATOR};
  if (status->Create(frame)) status->SetIndicators(indicators, 1);
  auto* view = new CHtmlView;
  CRect client;
  frame->GetClientRect(&client);
  view->CreateEx(WS_EX_CLIENTEDGE, "AfxHtmlView", nullptr, WS_CHILD | WS_VISIBLE, client, frame, AFX_IDW_PANE_FIRST);
  frame->SetActiveView(view);
  if (!options.page.IsEmpty()) view->Navigate2(options.page);
  frame->RecalcLayout();
  frame->ShowWindow(SW_SHOW);
  CString name;
  name.Format("frame-%u", options.frame);
  int result = Report(frame->m_hWnd, name, options);
  frame->DestroyWindow();
  return result;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    if (a == "--all") options.all = true;
    else if (a == "--check") options.check = true;
    else if (a == "--out" && more) options.out = argv[++i];
    else if (a == "--frame" && more) options.frame = static_cast<UINT>(std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--page" && more) options.page = argv[++i];
    else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos)
      options.templates.insert(static_cast<UINT>(std::strtoul(a.c_str(), nullptr, 10)));
    else return false;
  }
  return options.all || options.frame || !options.templates.empty();
}

}  // namespace

int main(int argc, char** argv) {
  ConnectAdvancementRules();
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--out folder] [--check] (--all | template id... | --frame id [--page file])\n", argv[0]);
    return 2;
  }
  if (!InstallQtWindowSystem(argc, argv)) {
    std::fprintf(stderr, "Qt could not start\n");
    return 1;
  }
  CreateFolder(options.out);
  RegisterSystemDialogTemplates();
  int failed = 0;
  if (options.all) options.templates = AllTemplates();
  for (UINT id : options.templates) failed += ShowTemplate(id, options);
  if (options.frame) failed += ShowFrame(options);
  std::printf("%zu pictures in %s, %d with faults\n", options.templates.size() + (options.frame ? 1 : 0),
              options.out.GetString(), failed);
  return failed ? 1 : 0;
}
