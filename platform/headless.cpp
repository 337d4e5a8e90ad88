/*
 * Runs the program's windows without a screen: drawing becomes lines of text, and queued scripts
 * play the user. A test queues its expectations first; when the program opens a dialog, menu or
 * system dialog, the front entry of the matching queue answers it, so entries must be queued in
 * the order they will be needed. A script works through CHeadlessUser, which checks that a control
 * can be reached, acts on it and then lets messages and painting settle. What nobody expected is
 * reported as a window fault and cancelled instead of waiting for input. TakeHeadlessProblems
 * gathers the faults and unused entries, then clears the shared state.
 */
#include "platform/headless.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/commctl.h"
#include "platform/dialog.h"
#include "platform/document.h"
#include "platform/commdlg.h"
#include "platform/gdi.h"
#include "platform/shell.h"
#include "platform/useraction.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/window_state.h"
#include "platform/winres.h"
#include "platform/winsys.h"

namespace {

// Commands for the coming pop-up menus, one taken by each menu.
std::deque<UINT>& MenuChoices() {
  static auto* all = new std::deque<UINT>;
  return *all;
}

// One awaited dialog or sheet. The caption counts only for a sheet, and only when anyCaption is
// false.
struct Expectation {
  UINT templateId = 0;  // 0: a property sheet
  CString caption;
  bool anyCaption = true;
  DialogScript script;
};

// Answers for the system dialogs, each kind in its queue.
template <class Request>
std::deque<std::function<bool(Request&)>>& Answers() {
  // Each request type gets its own static queue, so order matters among file dialogs but not
  // between a file and a colour dialog.
  static auto* all = new std::deque<std::function<bool(Request&)>>;
  return *all;
}

// Returns what the queued answer returns, or false with a fault when none is queued.
template <class Request>
bool Answer(Request& request, const char* what) {
  auto& queue = Answers<Request>();
  if (queue.empty()) {
    ReportWindowFault(CString("unexpected ") + what);
    return false;
  }
  // Taken off the queue before it runs, so an answer that leads to another dialog of its kind
  // meets the next entry, not itself.
  auto answer = std::move(queue.front());
  queue.pop_front();
  return answer(request);
}

// One script is used up by each run of the message loop.
std::deque<DialogScript>& MainWindowScripts() {
  static auto* all = new std::deque<DialogScript>;
  return *all;
}

// The script returns true when it is done; false keeps it queued for the window's next call.
struct BusyExpectation {
  UINT templateId;
  std::function<bool(CHeadlessUser&)> script;
};

std::deque<BusyExpectation>& BusyExpectations() {
  static auto* all = new std::deque<BusyExpectation>;
  return *all;
}

std::deque<Expectation>& Expectations() {
  static auto* all = new std::deque<Expectation>;
  return *all;
}

CString Describe(CWnd* wnd) {
  CString caption;
  wnd->GetWindowText(caption);
  CString text;
  if (wnd->m_hWnd->templateId) text.Format("dialog %u \"%s\"", wnd->m_hWnd->templateId, caption.GetString());
  else text.Format("window \"%s\"", caption.GetString());
  return text;
}

// A template number decides alone. Without one the entry means a sheet, so a window that has a
// template is refused before captions are compared.
bool Matches(const Expectation& e, CWnd* wnd) {
  if (e.templateId) return e.templateId == wnd->m_hWnd->templateId;
  if (wnd->m_hWnd->templateId) return false;
  if (e.anyCaption) return true;
  CString caption;
  wnd->GetWindowText(caption);
  return caption == e.caption;
}

// A map, because surfaces keep a pointer to their window's log and a map's entries do not move
// when others are added.
std::map<HWND, std::vector<CString>>& PaintLogs() {
  static auto* all = new std::map<HWND, std::vector<CString>>;
  return *all;
}

// Red first, although a COLORREF keeps red in its lowest byte: RGB(255, 128, 0) gives "FF8000".
CString Hex(COLORREF c) {
  CString s;
  s.Format("%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return s;
}

// The four edges, not a position and size.
CString Box(const CRect& r) {
  CString s;
  s.Format("%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
  return s;
}

// Draws nothing: writes each call as a line of text.
class CRecordingSurface : public CDrawSurface {
public:
  CRecordingSurface(SurfaceKind kind, CSize size, CSize dpi, std::vector<CString>* log)
      : kind_(kind), size_(size), dpi_(dpi), log_(log) {}

  SurfaceKind Kind() const override { return kind_; }
  CSize PixelSize() const override { return size_; }
  CPoint PrintOffset() const override { return offset_; }
  // Only document surfaces are given a paper size; the others answer with their pixel size.
  CSize PaperSize() const override { return paper_.cx ? paper_ : size_; }
  CSize PixelsPerInch() const override { return dpi_; }

  // Turn, width and background are written only when set, so plain text keeps a short line.
  // lfEscapement is in tenths of a degree: 900 is written as "turned 90".
  void Text(CPoint p, const char* text, int length, const LOGFONT& font, COLORREF color, const COLORREF* bk) override {
    CString line;
    line.Format("text %d,%d \"%s\" %s %d %d %s", p.x, p.y, CString(text, length).GetString(), font.lfFaceName,
                font.lfHeight, font.lfWeight, Hex(color).GetString());
    if (font.lfEscapement) line.AppendFormat(" turned %d", font.lfEscapement / 10);
    if (font.lfWidth) line.AppendFormat(" narrow %d", font.lfWidth);
    if (bk) line += " on " + Hex(*bk);
    Add(line);
  }

  // A null pen leaves no line in the log, while the shapes write "none" for it, as their fill may
  // still count.
  void Line(CPoint a, CPoint b, const LOGPEN& pen) override {
    if (pen.lopnStyle == PS_NULL) return;
    CString line;
    line.Format("line %d,%d-%d,%d %d %s", a.x, a.y, b.x, b.y, pen.lopnWidth.x, Hex(pen.lopnColor).GetString());
    Add(line);
  }

  void Rectangle(const CRect& r, const LOGPEN& pen, const LOGBRUSH* brush) override { Shape("rect", r, pen, brush); }
  void Ellipse(const CRect& r, const LOGPEN& pen, const LOGBRUSH* brush) override { Shape("ellipse", r, pen, brush); }

  void Polygon(const std::vector<CPoint>& points, const LOGPEN& pen, const LOGBRUSH* brush) override {
    CString line = "polygon";
    for (const CPoint& p : points) line.AppendFormat(" %d,%d", p.x, p.y);
    line += " " + (pen.lopnStyle == PS_NULL ? CString("none") : Hex(pen.lopnColor));
    line += " " + (brush ? Hex(brush->lbColor) : CString("none"));
    Add(line);
  }

  void Fill(const CRect& r, COLORREF color) override { Add("fill " + Box(r) + " " + Hex(color)); }

  void SetPixel(CPoint p, COLORREF color) override {
    CString line;
    line.Format("pixel %d,%d %s", p.x, p.y, Hex(color).GetString());
    Add(line);
  }

  // No pixels are kept, so the answer is white whatever was drawn.
  COLORREF GetPixel(CPoint) override { return RGB(255, 255, 255); }

  // A bitmap from the resources is named by its number, others by their size. The raster operation
  // appears only when it is not a plain copy.
  void Image(const CRect& target, const GdiObject& bitmap, const CRect& source, DWORD rop) override {
    CString line = "image " + Box(target);
    if (bitmap.resourceId) line.AppendFormat(" %u", bitmap.resourceId);
    else line.AppendFormat(" %dx%d", bitmap.width, bitmap.height);
    line += " from " + Box(source);
    if (rop != SRCCOPY) line.AppendFormat(" rop %08X", rop);
    Add(line);
  }

  // Clipping is ignored: calls outside the clip area are recorded as well.
  void Clip(const CRect*) override {}

  void Mix(int rop2) override {
    CString line;
    line.Format("mix %d", rop2);
    Add(line);
  }
  // A memory surface takes the size of the bitmap selected into it; a null bitmap leaves the size
  // as it was.
  void SelectBitmap(GdiObject* bitmap) override {
    if (kind_ == SurfaceKind::Memory && bitmap) size_ = CSize(bitmap->width, bitmap->height);
  }

  // Works only on a printer surface with no job open. The job is remembered by its index, since
  // adding later jobs may move the list's elements.
  bool StartDocument(const char* name) override {
    if (kind_ != SurfaceKind::Printer || job_ >= 0) return false;
    RecordedPrintJobs().push_back(PrintJob{printer_, name, {}, false, false});
    job_ = static_cast<int>(RecordedPrintJobs().size()) - 1;
    return true;
  }

  bool StartPage() override {
    if (job_ < 0) return false;
    auto& pages = RecordedPrintJobs()[static_cast<size_t>(job_)].pages;
    pages.emplace_back();
    // Taken after the page is added, because growing the list can move the pages.
    log_ = &pages.back();
    return true;
  }

  bool EndPage() override {
    // Whatever is drawn between two pages is dropped, as Add ignores a null log.
    log_ = nullptr;
    return job_ >= 0;
  }

  bool EndDocument(bool aborted) override {
    if (job_ < 0) return false;
    PrintJob& job = RecordedPrintJobs()[static_cast<size_t>(job_)];
    job.finished = !aborted;
    job.aborted = aborted;
    // Frees the surface to start another document.
    job_ = -1;
    return true;
  }

  CString printer_;
  CPoint offset_;
  CSize paper_;

private:
  // Writes the pen's colour, then the fill's: a black outline without a brush gives "rect
  // 0,0,10,10 000000 none".
  void Shape(const char* what, const CRect& r, const LOGPEN& pen, const LOGBRUSH* brush) {
    Add(CString(what) + " " + Box(r) + " " + (pen.lopnStyle == PS_NULL ? CString("none") : Hex(pen.lopnColor)) + " " +
        (brush ? Hex(brush->lbColor) : CString("none")));
  }

  void Add(const CString& line) {
    if (log_) log_->push_back(line);
  }

  SurfaceKind kind_;
  CSize size_, dpi_;
  // Where lines go, owned elsewhere; null drops them, as on memory surfaces and outside a printed
  // page.
  std::vector<CString>* log_;
  // Index into RecordedPrintJobs, or -1 while no document is open.
  int job_ = -1;
};

// Posted messages go first, as they may invalidate windows; painting may post more, hence the
// second pump.
void Settle() {
  PumpPostedMessages();
  PaintInvalidWindows();
  PumpPostedMessages();
}

class CHeadlessWindowSystem : public CWindowSystem {
public:
  void RunModalLoop(CWnd* wnd) override {
    // The window may end itself while its first messages run; it then uses up no expectation.
    Settle();
    if (!wnd->ContinueModal()) return;
    auto& queue = Expectations();
    // Only the front entry is compared. A dialog out of turn is cancelled and the entry stays, so
    // it may later be reported as never opened too.
    if (queue.empty() || !Matches(queue.front(), wnd)) {
      ReportWindowFault("unexpected " + Describe(wnd));
      wnd->EndModalLoop(IDCANCEL);
      return;
    }
    Expectation e = std::move(queue.front());
    // Removed before the script runs, so a dialog opened from within the script is matched with
    // the next entry.
    queue.pop_front();
    CHeadlessUser user(wnd);
    e.script(user);
    Settle();
    // No real user will come to close the window, so a script that leaves it open gets a fault and
    // a cancel.
    if (wnd->ContinueModal()) {
      ReportWindowFault("the script left " + Describe(wnd) + " open");
      wnd->EndModalLoop(IDCANCEL);
    }
  }

  // Returns after at most one script, whether or not the program asked to quit. A negative quit
  // code is turned into 0.
  int RunMessageLoop() override {
    Settle();
    CWnd* main = AfxGetMainWnd();
    if (main && !MainWindowScripts().empty()) {
      DialogScript script = std::move(MainWindowScripts().front());
      MainWindowScripts().pop_front();
      CHeadlessUser user(main);
      script(user);
      Settle();
    }
    int code = TakeQuitCode();
    return code < 0 ? 0 : code;
  }

  // A window nobody expects here is no fault, unlike in RunModalLoop; the call simply does
  // nothing.
  void TakeInputWhileBusy(CWnd& window) override {
    Settle();
    auto& queue = BusyExpectations();
    if (queue.empty() || !IsWindow(window.m_hWnd) || queue.front().templateId != window.m_hWnd->templateId) return;
    CHeadlessUser user(&window);
    // Run from its place in the queue and removed only on true, so an unfinished script is tried
    // again at the next call.
    if (!queue.front().script(user)) return;
    queue.pop_front();
    Settle();
  }

  // For 8 points: (24 + 2) / 4 = 6 wide and (104 + 4) / 8 = 13 high. The font's name plays no
  // part.
  CSize DialogBaseUnits(int pointSize, const char*) override {
    // Average character width and height of the font at 96 pixels per inch.
    return CSize((pointSize * 3 + 2) / 4, (pointSize * 13 + 4) / 8);
  }

  // A fixed size, so layouts do not depend on the machine the program runs on.
  CRect WorkArea() override { return CRect(0, 0, 1280, 984); }

  int ShowMessageBox(const char* text, const char* caption, UINT type) override {
    return AnswerMessageBoxHeadlessly(text, caption, type);
  }

  // The log goes with its window, so its lines must be read before the window is destroyed.
  void WindowDestroyed(HWND h) override { PaintLogs().erase(h); }

  // Each surface appends to the same log, so the lines of successive paints follow one another.
  std::unique_ptr<CDrawSurface> CreateWindowSurface(HWND h) override {
    CRect client;
    CWnd::FromHandle(h)->GetClientRect(&client);
    return std::make_unique<CRecordingSurface>(SurfaceKind::Window, client.Size(), CSize(96, 96), &PaintLogs()[h]);
  }

  // Has no log: drawing into memory is not recorded, only the later copy of the bitmap to a
  // surface that has one.
  std::unique_ptr<CDrawSurface> CreateMemorySurface() override {
    return std::make_unique<CRecordingSurface>(SurfaceKind::Memory, CSize(1, 1), CSize(96, 96), nullptr);
  }

  // The installed printers ("Headless Printer" unless a test says otherwise):
  // 600 dots per inch, a quarter inch they cannot print round the paper.
  // PDF files and pictures are recorded as print jobs too, the PDF's path for the printer.
  std::unique_ptr<CDrawSurface> CreateDocumentSurface(const DocumentRequest& request) override {
    bool printer = request.kind == DocumentKind::Printer;
    const std::vector<CString>& installed = HeadlessPrinters();
    const bool named = !request.printer.name.IsEmpty();
    // With no printer installed, or a named one missing, there is no surface. PDF files and
    // pictures skip this test.
    if (printer && (installed.empty() ||
                    (named && std::find(installed.begin(), installed.end(), request.printer.name) == installed.end())))
      return nullptr;
    // At least 1, so that a resolution of zero or less cannot give an empty or negative page.
    int dpi = printer ? 600 : std::max(1, request.dotsPerInch);
    double width = 0, height = 0;
    PageInches(request, width, height);
    CSize paper(static_cast<int>(std::lround(width * dpi)), static_cast<int>(std::lround(height * dpi)));
    // Requested margins are hundredths of an inch: 50 at 300 dots per inch gives 150. A printer
    // ignores them and uses its own 150 dots, a quarter inch at 600.
    auto edge = [&](int hundredths) { return printer ? 150 : hundredths * dpi / 100; };
    // Used as four edge widths, not as a box: TopLeft below is the offset of the printable area on
    // the paper.
    CRect margins(edge(request.margins.left), edge(request.margins.top), edge(request.margins.right),
                  edge(request.margins.bottom));
    // The pixel size is the paper less its margins: 8.5 by 11 inches on a printer is 5100 by 6600
    // dots, leaving 4800 by 6300.
    auto surface = std::make_unique<CRecordingSurface>(
        SurfaceKind::Printer, CSize(paper.cx - margins.left - margins.right, paper.cy - margins.top - margins.bottom),
        CSize(dpi, dpi), nullptr);
    surface->printer_ = printer ? (named ? request.printer.name : installed[0])
                        : request.kind == DocumentKind::Pdf ? request.path
                                                            : CString("Page pictures");
    surface->offset_ = margins.TopLeft();
    surface->paper_ = paper;
    return surface;
  }

  std::vector<CString> PrinterNames() override { return HeadlessPrinters(); }

  bool ChooseFile(FileDialogRequest& r) override { return Answer(r, r.open ? "open-file dialog" : "save-file dialog"); }
  bool ChooseFolder(FolderDialogRequest& r) override { return Answer(r, "folder dialog"); }
  bool ChooseColor(ColorDialogRequest& r) override { return Answer(r, "colour dialog"); }
  bool ChooseFont(FontDialogRequest& r) override { return Answer(r, "font dialog"); }

  // Only recorded, and always reported as sent.
  bool SendMail(const MailRequest& mail) override {
    RecordedMails().push_back(mail);
    return true;
  }

  // Records the item texts before looking for a choice, so a menu nobody expected is still listed.
  // Returns the command, or 0 after a fault.
  UINT TrackPopupMenu(CMenu& menu, UINT, CPoint, CWnd*) override {
    std::vector<CString> shown;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
      CString text;
      menu.GetMenuString(i, text, MF_BYPOSITION);
      shown.push_back(text);
    }
    RecordedPopupMenus().push_back(shown);
    if (MenuChoices().empty()) {
      ReportWindowFault("unexpected pop-up menu");
      return 0;
    }
    UINT choice = MenuChoices().front();
    // Used up even if the command then proves missing or disabled, so the next menu gets its own
    // choice.
    MenuChoices().pop_front();
    UINT state = menu.GetMenuState(choice, MF_BYCOMMAND);
    // 0xFFFFFFFF means the command was not found. It has every flag bit set, so the message below
    // tests it again to tell "not there" from "disabled".
    if (state == 0xFFFFFFFF || (state & (MF_GRAYED | MF_DISABLED))) {
      CString fault;
      fault.Format("cannot choose command %u from the pop-up menu: it is %s", choice,
                   state == 0xFFFFFFFF ? "not there" : "disabled");
      ReportWindowFault(fault);
      return 0;
    }
    return choice;
  }
};

// Null means the headless system is in use.
CWindowSystem*& Installed() {
  static CWindowSystem* system = nullptr;
  return system;
}

}  // namespace

void CWindowSystem::DestroyEndedModal(CWnd& wnd) { wnd.DestroyWindow(); }

CWindowSystem& WindowSystem() {
  static CHeadlessWindowSystem headless;
  return Installed() ? *Installed() : headless;
}

// Takes no ownership: the caller keeps the system alive while it is installed. Null goes back to
// the headless one.
void SetWindowSystem(CWindowSystem* system) { Installed() = system; }

// The number must not be 0: Matches takes that for a property sheet.
void ExpectDialog(UINT templateId, DialogScript script) {
  Expectation e;
  e.templateId = templateId;
  e.script = std::move(script);
  Expectations().push_back(std::move(e));
}

// A null caption accepts any sheet; an empty string accepts only a sheet whose caption is empty.
void ExpectPropertySheet(DialogScript script, const char* caption) {
  Expectation e;
  e.anyCaption = caption == nullptr;
  e.caption = caption ? caption : "";
  e.script = std::move(script);
  Expectations().push_back(std::move(e));
}

// Opening and saving share this queue; the answer can tell them apart by the request's open field.
void ExpectFileDialog(std::function<bool(FileDialogRequest&)> a) { Answers<FileDialogRequest>().push_back(std::move(a)); }
void ExpectFolderDialog(std::function<bool(FolderDialogRequest&)> a) { Answers<FolderDialogRequest>().push_back(std::move(a)); }
void ExpectColorDialog(std::function<bool(ColorDialogRequest&)> a) { Answers<ColorDialogRequest>().push_back(std::move(a)); }
void ExpectFontDialog(std::function<bool(FontDialogRequest&)> a) { Answers<FontDialogRequest>().push_back(std::move(a)); }

void ExpectWhileBusy(UINT templateId, std::function<bool(CHeadlessUser&)> script) {
  BusyExpectations().push_back({templateId, std::move(script)});
}

void ExpectMainWindow(DialogScript script) { MainWindowScripts().push_back(std::move(script)); }

void ChooseFromNextPopupMenu(UINT command) { MenuChoices().push_back(command); }

std::vector<std::vector<CString>>& RecordedPopupMenus() {
  static auto* all = new std::vector<std::vector<CString>>;
  return *all;
}

// The log itself, not a copy, so clearing it affects what later paints are added to. A window
// without a log gets an empty one.
std::vector<CString>& RecordedPaint(HWND h) { return PaintLogs()[h]; }

int PaintCount(HWND h) { return h ? h->paintCount : 0; }

std::vector<PrintJob>& RecordedPrintJobs() {
  static auto* all = new std::vector<PrintJob>;
  return *all;
}

std::vector<CString>& HeadlessPrinters() {
  static auto* installed = new std::vector<CString>{"Headless Printer"};
  return *installed;
}

// Counts dialogs and sheets only, not the other queues.
int PendingDialogScripts() { return static_cast<int>(Expectations().size()); }

// Reading the problems also clears them: the state is reset at the end, once the queues have been
// gone through, so a test must look at any recordings it needs beforehand.
std::vector<CString> TakeHeadlessProblems() {
  std::vector<CString> problems;
  for (const auto& box : RecordedMessageBoxes())
    if (!box.expected) problems.push_back("unexpected message box \"" + box.caption + "\": " + box.text);
  for (const auto& fault : RecordedWindowFaults()) problems.push_back(fault);
  if (!MainWindowScripts().empty()) problems.push_back("the main window's script never ran");
  if (!Answers<FileDialogRequest>().empty()) problems.push_back("expected file dialog never opened");
  if (!Answers<FolderDialogRequest>().empty()) problems.push_back("expected folder dialog never opened");
  if (!Answers<ColorDialogRequest>().empty()) problems.push_back("expected colour dialog never opened");
  if (!Answers<FontDialogRequest>().empty()) problems.push_back("expected font dialog never opened");
  for (UINT choice : MenuChoices()) {
    CString text;
    text.Format("pop-up menu choice %u never used", choice);
    problems.push_back(text);
  }
  for (const auto& e : BusyExpectations()) {
    CString text;
    text.Format("expected busy window %u never took the user's input", e.templateId);
    problems.push_back(text);
  }
  for (const auto& e : Expectations()) {
    CString text;
    if (e.templateId) text.Format("expected dialog %u never opened", e.templateId);
    else text = "expected property sheet never opened";
    problems.push_back(text);
  }
  ResetHeadlessState();
  return problems;
}

void ResetHeadlessState() {
  ClearMessageBoxes();
  RecordedWindowFaults().clear();
  Expectations().clear();
  BusyExpectations().clear();
  MenuChoices().clear();
  MainWindowScripts().clear();
  RecordedPopupMenus().clear();
  RecordedPrintJobs().clear();
  // Put back to the default printer rather than emptied, since an empty list means that no printer
  // is installed.
  HeadlessPrinters() = {"Headless Printer"};
  RecordedMails().clear();
  RecordedShellOpens().clear();
  RecordedProgramStarts().clear();
  PaintLogs().clear();
  Answers<FileDialogRequest>().clear();
  Answers<FolderDialogRequest>().clear();
  Answers<ColorDialogRequest>().clear();
  Answers<FontDialogRequest>().clear();
  // Messages, focus and active window are dropped as well, or the next test would begin with those
  // of the last.
  ResetMessageQueue();
  SetFocusWindow(nullptr);
  SetActiveWindowHandle(nullptr);
}

// ---------------------------------------------------------------------------

CHeadlessUser::CHeadlessUser(CWnd* window) : window_(window) {}

// Searches the window and the visible dialogs within it, never entering a hidden page. A visible
// control wins over a hidden one with the same number among the same children; a hidden one is
// taken if nothing else was found. Finding none is a fault, even for callers that only read.
HWND CHeadlessUser::Control(UINT id) const {
  HWND root = window_->m_hWnd;
  HWND h = nullptr;
  // Controls of the visible pages first, so that a sheet finds the page shown.
  std::vector<HWND> stack{root};
  while (!stack.empty() && !h) {
    HWND w = stack.back();
    stack.pop_back();
    for (HWND c : w->children) {
      if (c->id == id && (c->Visible() || !h)) h = c;
      if (c->kind == WindowKind::Dialog && c->Visible()) stack.push_back(c);
    }
  }
  if (!h) {
    CString text;
    text.Format("%s has no control %u", Describe(window_).GetString(), id);
    ReportWindowFault(text);
  }
  return h;
}

// Finds the control and checks that a user could act on it; otherwise reports why not and returns
// null. The window is tested first because Control reads its handle.
HWND CHeadlessUser::Reachable(UINT id, const char* action) const {
  if (!IsWindow(window_->m_hWnd)) {
    CString text;
    text.Format("cannot %s control %u: the window is gone", action, id);
    ReportWindowFault(text);
    return nullptr;
  }
  HWND h = Control(id);
  if (!h) return nullptr;
  const char* why = nullptr;
  // A control is out of reach if any window around it is hidden or disabled. The walk goes on to
  // the top, so the outermost reason is the one reported.
  for (HWND w = h; w; w = w->parent) {
    if (!w->Visible()) why = "hidden";
    else if (!w->Enabled()) why = "disabled";
  }
  // A dialog that has been ended may still exist for a while, but it takes no more input.
  if (!why && (window_->m_nFlags & WF_MODALLOOP) && !window_->ContinueModal()) why = "in a dialog that has ended";
  if (why) {
    CString text;
    text.Format("cannot %s control %u of %s: it is %s", action, id, Describe(window_).GetString(), why);
    ReportWindowFault(text);
    return nullptr;
  }
  return h;
}

// The :: calls the function above; without it the method would call itself for ever.
void CHeadlessUser::Settle() { ::Settle(); }

// Settles even after a fault, so the script's next step finds no message still waiting.
void CHeadlessUser::Click(UINT id) {
  if (HWND h = Reachable(id, "click")) UserClick(h);
  Settle();
}

void CHeadlessUser::DoubleClick(UINT id) {
  if (HWND h = Reachable(id, "double-click")) UserDoubleClick(h);
  Settle();
}

void CHeadlessUser::RightClick(UINT id) {
  if (HWND h = Reachable(id, "right-click")) UserRightClick(h);
  Settle();
}

void CHeadlessUser::Focus(UINT id) {
  if (HWND h = Reachable(id, "click into")) UserClickInto(h);
  Settle();
}

// Replaces the whole text: everything is selected first and the first key overwrites it. With an
// empty text, Delete removes the selection instead.
void CHeadlessUser::Type(UINT id, const char* text) {
  HWND h = Reachable(id, "type into");
  if (!h) return;
  // The lowest two style bits hold the combo box's type; a drop-down list has no edit field to
  // type into.
  if (h->kind == WindowKind::ComboBox && (h->style & 0x3) == CBS_DROPDOWNLIST) {
    CString fault;
    fault.Format("cannot type into control %u: it is a drop-down list", id);
    ReportWindowFault(fault);
    return;
  }
  Focus(id);
  UserSelectAll(h);
  if (*text) TypeKeys(text);
  else PressKey(VK_DELETE);
}

void CHeadlessUser::TypeKeys(const char* text) {
  for (const char* p = text; *p; ++p) {
    // Asked again for each character, since a key may move the focus or close the window.
    if (!GetFocusWindow()) {
      ReportWindowFault(CString("typed \"") + text + "\" with no control focused");
      return;
    }
    // A line break is sent as the Return key. The cast below keeps characters above 127 from
    // turning negative.
    if (*p == '\n') UserPressKey(VK_RETURN);
    else UserTypeChar(static_cast<unsigned char>(*p));
    Settle();
  }
}

// Enters the text in a single call at the focused control, with no key for each character and
// without selecting the old text first.
void CHeadlessUser::Paste(const char* text) {
  if (!GetFocusWindow()) {
    ReportWindowFault(CString("pasted \"") + text + "\" with no control focused");
    return;
  }
  UserEnterText(GetFocusWindow(), text);
  Settle();
}

void CHeadlessUser::PressKey(UINT vk) {
  UserPressKey(vk, window_->m_hWnd);
  Settle();
}

void CHeadlessUser::PressMnemonic(char letter) {
  // Alt is held around the call, so code that asks for the key's state during it finds it down.
  SetKeyHeld(VK_MENU, true);
  UserMnemonic(letter, window_->m_hWnd);
  SetKeyHeld(VK_MENU, false);
  Settle();
}

void CHeadlessUser::ShiftTab() {
  SetKeyHeld(VK_SHIFT, true);
  // PressKey settles before Shift is let go, so messages posted by the key still see it held.
  PressKey(VK_TAB);
  SetKeyHeld(VK_SHIFT, false);
}

void CHeadlessUser::Close() {
  // A window that is already gone is no fault, so a script may close one that closed by itself.
  if (!IsWindow(window_->m_hWnd)) return;
  if (!CanCloseFromSystemMenu(window_->m_hWnd)) {
    ReportWindowFault("cannot close " + Describe(window_) + ": it has no close box");
    return;
  }
  UserCloseWindow(window_->m_hWnd);
  Settle();
}

// Finds the item by its text and leaves the choosing to ChooseIndex, which also checks that the
// control can be reached.
void CHeadlessUser::Choose(UINT id, const char* itemText) {
  HWND h = Control(id);
  if (!h) return;
  int index = static_cast<int>(SendMessage(h, h->kind == WindowKind::ComboBox ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT,
                                           static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(itemText)));
  // FINDSTRINGEXACT ignores case: insist on the exact text.
  if (index >= 0 && h->items[static_cast<size_t>(index)].text != itemText) {
    // The message may stop at "ABC" when "abc" stands further down, so all items are compared;
    // among equal texts this takes the last.
    index = -1;
    for (size_t i = 0; i < h->items.size(); ++i)
      if (h->items[i].text == itemText) index = static_cast<int>(i);
  }
  if (index < 0) {
    CString fault;
    fault.Format("control %u has no item \"%s\"", id, itemText);
    ReportWindowFault(fault);
    return;
  }
  ChooseIndex(id, index);
}

void CHeadlessUser::ChooseIndex(UINT id, int index) {
  HWND h = Reachable(id, "choose in");
  if (!h) return;
  if (index < 0 || index >= static_cast<int>(h->items.size())) {
    CString fault;
    fault.Format("control %u has no item %d", id, index);
    ReportWindowFault(fault);
    return;
  }
  UserChooseItem(h, index);
  Settle();
}

void CHeadlessUser::ToggleItem(UINT id, int index) {
  HWND h = Reachable(id, "choose in");
  if (h && h->kind == WindowKind::ListBox) UserToggleItem(h, index);
  Settle();
}

// Clicks just inside the item's top left corner, 2 across and 1 down. The item is scrolled to the
// top first and its rectangle read afterwards, as scrolling changes it.
void CHeadlessUser::ClickItemCheck(UINT id, int index) {
  HWND h = Reachable(id, "check an item of");
  if (h && h->kind == WindowKind::ListBox && index >= 0 && index < static_cast<int>(h->items.size())) {
    CListBox* box = static_cast<CListBox*>(CWnd::FromHandle(h));
    box->SetTopIndex(index);
    RECT r;
    box->GetItemRect(index, &r);
    UserClick(h, CPoint(r.left + 2, r.top + 1));
  }
  Settle();
}

void CHeadlessUser::DoubleClickItem(UINT id, int index) {
  ChooseIndex(id, index);
  // Looked up afresh, because choosing the item may have closed or disabled the control.
  if (HWND h = Reachable(id, "double-click in")) UserDoubleClickItem(h, index);
  Settle();
}

void CHeadlessUser::Wait(uint32_t milliseconds) {
  RunFor(milliseconds);
  Settle();
}

// The answer is queued, so call this before the step that opens the box.
void CHeadlessUser::AnswerNextBox(int answer) { QueueMessageBoxAnswer(answer); }

CString CHeadlessUser::Caption() const {
  CString s;
  if (IsWindow(window_->m_hWnd)) window_->GetWindowText(s);
  return s;
}

CString CHeadlessUser::Text(UINT id) const {
  CString s;
  if (HWND h = Control(id)) CWnd::FromHandle(h)->GetWindowText(s);
  return s;
}

bool CHeadlessUser::IsEnabled(UINT id) const {
  HWND h = Control(id);
  return h && h->Enabled();
}

bool CHeadlessUser::IsVisible(UINT id) const {
  HWND h = Control(id);
  return h && IsWindowVisible(h);
}

int CHeadlessUser::Checked(UINT id) const {
  HWND h = Control(id);
  return h ? static_cast<int>(SendMessage(h, BM_GETCHECK)) : 0;
}

std::vector<CString> CHeadlessUser::Items(UINT id) const {
  std::vector<CString> items;
  if (HWND h = Control(id))
    for (const auto& item : h->items) items.push_back(item.text);
  return items;
}

std::vector<int> CHeadlessUser::TabStops(UINT id) const {
  HWND h = Control(id);
  return h ? h->tabStops : std::vector<int>{};
}

// Empty when nothing is selected or the index lies outside the items.
CString CHeadlessUser::Selection(UINT id) const {
  HWND h = Control(id);
  if (!h || h->curSel < 0 || h->curSel >= static_cast<int>(h->items.size())) return CString();
  return h->items[static_cast<size_t>(h->curSel)].text;
}

UINT CHeadlessUser::FocusId() const {
  HWND f = GetFocusWindow();
  return f ? f->id : 0;
}

// The handle is tested first: a destroyed window counts as ended without being asked.
bool CHeadlessUser::Ended() const { return !IsWindow(window_->m_hWnd) || !window_->ContinueModal(); }

void CHeadlessUser::SelectPage(int index, UINT tabId) {
  HWND tab = Reachable(tabId, "click a tab of");
  if (!tab) return;
  if (index < 0 || index >= static_cast<int>(tab->items.size())) {
    CString fault;
    fault.Format("control %u has no tab %d", tabId, index);
    ReportWindowFault(fault);
    return;
  }
  SetFocusWindow(tab);
  UserSelectTab(tab, index);
  Settle();
}

// The sign gives the direction: -3 makes three steps of -1. The handle is tested before each step,
// as a handler may destroy the control.
void CHeadlessUser::Spin(UINT id, int steps) {
  HWND spin = Reachable(id, "spin");
  if (!spin) return;
  for (int i = 0; i < (steps < 0 ? -steps : steps) && IsWindow(spin); ++i) UserSpin(spin, steps < 0 ? -1 : 1);
  Settle();
}

void CHeadlessUser::PickDay(UINT id, int year, int month, int day) {
  HWND calendar = Reachable(id, "pick a day in");
  if (!calendar) return;
  SYSTEMTIME t;
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  UserPickDay(calendar, t);
  Settle();
}

void CHeadlessUser::ClickRow(UINT id, int row, bool doubleClick) {
  HWND list = Reachable(id, "click a row of");
  if (!list) return;
  if (row < 0 || row >= static_cast<int>(list->items.size())) {
    CString fault;
    fault.Format("control %u has no row %d", id, row);
    ReportWindowFault(fault);
    return;
  }
  UserClickListRow(list, row, doubleClick);
  Settle();
}

// Goes from the control's parent outwards and takes the first active tip that names the control,
// so the nearest owner wins. Empty if there is none.
CString CHeadlessUser::ToolTip(UINT id) const {
  HWND control = Control(id);
  if (!control) return CString();
  // A page of a sheet owns its own tool tips; a dialog's belong to it.
  for (HWND owner = control->parent; owner; owner = owner->parent)
    for (HWND tip : OwnedWindows(owner))
      if (tip->kind == WindowKind::ToolTip && tip->active)
        for (const ToolTipEntry& t : tip->tools)
          if (t.tool == control) return t.text;
  return CString();
}

namespace {

// Brings the pop-up holding the command up to date, as opening it does.
bool UpdatedMenuItem(CWnd* window, UINT command, HMENU& owner, int& position) {
  // On success owner and position tell where the item is. A command placed directly on the bar has
  // no pop-up to open, so no message is sent for it.
  if (!IsWindow(window->m_hWnd) || !window->m_hWnd->menu) return false;
  HMENU bar = window->m_hWnd->menu;
  if (!FindMenuItem(bar, command, MF_BYCOMMAND, owner, position)) return false;
  if (owner != bar) {
    window->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(owner), 0);
    // Looked up again because the handler may add, remove or move items, which would leave the
    // first position pointing at another one.
    if (!FindMenuItem(bar, command, MF_BYCOMMAND, owner, position)) return false;
  }
  return true;
}

}  // namespace

// The item is brought up to date before its flags are read, so a handler that enables it on
// opening has its say. owner and position may be used only after that first test has succeeded.
void CHeadlessUser::ChooseMenu(UINT command) {
  HMENU owner = nullptr;
  int position = 0;
  CString fault;
  if (!UpdatedMenuItem(window_, command, owner, position)) {
    fault.Format("%s has no menu command %u", Describe(window_).GetString(), command);
  } else if (owner->items[static_cast<size_t>(position)].flags & (MF_GRAYED | MF_DISABLED)) {
    fault.Format("cannot choose menu command %u of %s: it is disabled", command, Describe(window_).GetString());
  } else if (!window_->IsWindowEnabled()) {
    fault.Format("cannot choose menu command %u: %s is disabled", command, Describe(window_).GetString());
  }
  if (!fault.IsEmpty()) {
    ReportWindowFault(fault);
    return;
  }
  window_->SendMessage(WM_COMMAND, command, 0);
  Settle();
}

// More than a look: the pop-up's WM_INITMENUPOPUP handler runs, as it does for MenuEnabled and
// MenuChecked. A missing command gives an empty text and no fault.
CString CHeadlessUser::MenuText(UINT command) {
  HMENU owner = nullptr;
  int position = 0;
  return UpdatedMenuItem(window_, command, owner, position) ? owner->items[static_cast<size_t>(position)].text : CString();
}

// False for a command that is missing as well as for one that is disabled.
bool CHeadlessUser::MenuEnabled(UINT command) {
  HMENU owner = nullptr;
  int position = 0;
  return UpdatedMenuItem(window_, command, owner, position) &&
         !(owner->items[static_cast<size_t>(position)].flags & (MF_GRAYED | MF_DISABLED));
}

bool CHeadlessUser::MenuChecked(UINT command) {
  HMENU owner = nullptr;
  int position = 0;
  return UpdatedMenuItem(window_, command, owner, position) &&
         (owner->items[static_cast<size_t>(position)].flags & MF_CHECKED);
}
