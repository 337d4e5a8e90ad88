/*
 * Turns dialog template text into DialogTemplate records, keeps the parsed ones by id and checks a
 * template for layout mistakes. A lookup goes through one shared Registry, which parses embedded
 * text when an id is first missed; text registered at run time goes through the same parser.
 * ParseDialogTemplates holds one open dialog at a time: DIALOG starts it, the following lines fill
 * it, and END moves it to the output list. Control lines start from the defaults of their keyword,
 * and their style words are then applied from left to right.
 */
#include "platform/dlgtemplate.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/resources.h"
#include "platform/restext.h"

namespace {

struct Name {
  const char* name;
  DWORD value;
};

// The # operator keeps the name as it is spelled, while the second x expands to its number, so
// text and value cannot drift apart.
#define QV_NAME(x) {#x, static_cast<DWORD>(x)}
// Styles and control ids share this table, so a new name becomes usable in style words without
// further code. A name missing here makes Styles fail with "unknown style".
const Name names[] = {
    QV_NAME(WS_POPUP), QV_NAME(WS_CHILD), QV_NAME(WS_MINIMIZE), QV_NAME(WS_VISIBLE), QV_NAME(WS_DISABLED),
    QV_NAME(WS_CLIPSIBLINGS), QV_NAME(WS_CLIPCHILDREN), QV_NAME(WS_MAXIMIZE), QV_NAME(WS_CAPTION),
    QV_NAME(WS_BORDER), QV_NAME(WS_DLGFRAME), QV_NAME(WS_VSCROLL), QV_NAME(WS_HSCROLL), QV_NAME(WS_SYSMENU),
    QV_NAME(WS_THICKFRAME), QV_NAME(WS_GROUP), QV_NAME(WS_TABSTOP), QV_NAME(WS_MINIMIZEBOX),
    QV_NAME(WS_MAXIMIZEBOX), QV_NAME(WS_OVERLAPPEDWINDOW), QV_NAME(WS_EX_DLGMODALFRAME),
    QV_NAME(WS_EX_TOPMOST), QV_NAME(WS_EX_TRANSPARENT), QV_NAME(WS_EX_TOOLWINDOW), QV_NAME(WS_EX_CLIENTEDGE),
    QV_NAME(WS_EX_CONTROLPARENT), QV_NAME(WS_EX_STATICEDGE), QV_NAME(DS_3DLOOK), QV_NAME(DS_FIXEDSYS),
    QV_NAME(DS_SETFONT), QV_NAME(DS_MODALFRAME), QV_NAME(DS_SETFOREGROUND), QV_NAME(DS_CONTROL),
    QV_NAME(DS_CENTER), QV_NAME(DS_CENTERMOUSE), QV_NAME(ES_LEFT), QV_NAME(ES_CENTER), QV_NAME(ES_RIGHT),
    QV_NAME(ES_MULTILINE), QV_NAME(ES_UPPERCASE), QV_NAME(ES_LOWERCASE), QV_NAME(ES_PASSWORD),
    QV_NAME(ES_AUTOVSCROLL), QV_NAME(ES_AUTOHSCROLL), QV_NAME(ES_NOHIDESEL), QV_NAME(ES_OEMCONVERT),
    QV_NAME(ES_READONLY), QV_NAME(ES_WANTRETURN), QV_NAME(ES_NUMBER), QV_NAME(BS_LEFTTEXT), QV_NAME(BS_ICON),
    QV_NAME(BS_BITMAP), QV_NAME(BS_LEFT), QV_NAME(BS_RIGHT), QV_NAME(BS_CENTER), QV_NAME(BS_TOP),
    QV_NAME(BS_BOTTOM), QV_NAME(BS_VCENTER), QV_NAME(BS_PUSHLIKE), QV_NAME(BS_MULTILINE), QV_NAME(BS_NOTIFY),
    QV_NAME(BS_FLAT), QV_NAME(BS_OWNERDRAW), QV_NAME(SS_LEFT), QV_NAME(SS_CENTER), QV_NAME(SS_RIGHT),
    QV_NAME(SS_ICON), QV_NAME(SS_BLACKRECT), QV_NAME(SS_GRAYRECT), QV_NAME(SS_WHITERECT), QV_NAME(SS_BLACKFRAME),
    QV_NAME(SS_GRAYFRAME), QV_NAME(SS_WHITEFRAME), QV_NAME(SS_SIMPLE), QV_NAME(SS_LEFTNOWORDWRAP),
    QV_NAME(SS_OWNERDRAW), QV_NAME(SS_BITMAP), QV_NAME(SS_ETCHEDHORZ), QV_NAME(SS_ETCHEDVERT),
    QV_NAME(SS_ETCHEDFRAME), QV_NAME(SS_NOPREFIX), QV_NAME(SS_NOTIFY), QV_NAME(SS_CENTERIMAGE),
    QV_NAME(SS_RIGHTJUST), QV_NAME(SS_SUNKEN), QV_NAME(CBS_SIMPLE), QV_NAME(CBS_DROPDOWN),
    QV_NAME(CBS_DROPDOWNLIST), QV_NAME(CBS_OWNERDRAWFIXED), QV_NAME(CBS_OWNERDRAWVARIABLE),
    QV_NAME(CBS_AUTOHSCROLL), QV_NAME(CBS_OEMCONVERT), QV_NAME(CBS_SORT), QV_NAME(CBS_HASSTRINGS),
    QV_NAME(CBS_NOINTEGRALHEIGHT), QV_NAME(CBS_DISABLENOSCROLL), QV_NAME(CBS_UPPERCASE), QV_NAME(CBS_LOWERCASE),
    QV_NAME(LBS_NOTIFY), QV_NAME(LBS_SORT), QV_NAME(LBS_NOREDRAW), QV_NAME(LBS_MULTIPLESEL),
    QV_NAME(LBS_OWNERDRAWFIXED), QV_NAME(LBS_OWNERDRAWVARIABLE), QV_NAME(LBS_HASSTRINGS),
    QV_NAME(LBS_USETABSTOPS), QV_NAME(LBS_NOINTEGRALHEIGHT), QV_NAME(LBS_MULTICOLUMN),
    QV_NAME(LBS_WANTKEYBOARDINPUT), QV_NAME(LBS_EXTENDEDSEL), QV_NAME(LBS_DISABLENOSCROLL), QV_NAME(LBS_NOSEL),
    QV_NAME(LBS_STANDARD), QV_NAME(SBS_HORZ), QV_NAME(SBS_VERT), QV_NAME(UDS_WRAP), QV_NAME(UDS_SETBUDDYINT),
    QV_NAME(UDS_ALIGNRIGHT), QV_NAME(UDS_ALIGNLEFT), QV_NAME(UDS_AUTOBUDDY), QV_NAME(UDS_ARROWKEYS),
    QV_NAME(UDS_HORZ), QV_NAME(UDS_NOTHOUSANDS), QV_NAME(PBS_SMOOTH), QV_NAME(PBS_VERTICAL), QV_NAME(LVS_ICON),
    QV_NAME(LVS_REPORT), QV_NAME(LVS_SMALLICON), QV_NAME(LVS_LIST), QV_NAME(LVS_SINGLESEL),
    QV_NAME(LVS_SHOWSELALWAYS), QV_NAME(LVS_SORTASCENDING), QV_NAME(LVS_SORTDESCENDING),
    QV_NAME(LVS_NOCOLUMNHEADER), QV_NAME(LVS_NOSORTHEADER), QV_NAME(TCS_MULTILINE),
    QV_NAME(TCS_FIXEDWIDTH), QV_NAME(MCS_DAYSTATE), QV_NAME(MCS_MULTISELECT), QV_NAME(MCS_WEEKNUMBERS),
    QV_NAME(MCS_NOTODAY), QV_NAME(DTS_UPDOWN), QV_NAME(DTS_SHOWNONE), QV_NAME(DTS_LONGDATEFORMAT),
    QV_NAME(DTS_TIMEFORMAT), QV_NAME(TTS_ALWAYSTIP), QV_NAME(TTS_NOPREFIX), QV_NAME(TTS_BALLOON),
    QV_NAME(IDOK), QV_NAME(IDCANCEL), QV_NAME(IDHELP), QV_NAME(IDABORT), QV_NAME(IDRETRY), QV_NAME(IDIGNORE),
    QV_NAME(IDYES), QV_NAME(IDNO), QV_NAME(IDCLOSE),
};
#undef QV_NAME

// Ties a keyword to the window class and default styles of its control. An empty className means
// that the line itself names the class.
struct Kind {
  const char* keyword;
  const char* className;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
};

const Kind kinds[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP},
    {"ICON", "Static", SS_ICON},
    {"BITMAP", "Static", SS_BITMAP},
    {"FRAME", "Static", SS_BLACKFRAME},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON},
    {"STATE3", "Button", BS_3STATE | WS_TABSTOP},
    {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP},
    {"GROUPBOX", "Button", BS_GROUPBOX},
    {"COMBOBOX", "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {"SCROLLBAR", "ScrollBar", SBS_HORZ},
    {"LISTCTRL", "SysListView32", WS_BORDER | WS_TABSTOP},
    {"SPIN", "msctls_updown32", 0},
    {"PROGRESS", "msctls_progress32", WS_BORDER},
    {"TAB", "SysTabControl32", WS_TABSTOP},
    {"MONTHCAL", "SysMonthCal32", WS_TABSTOP},
    {"DATETIME", "SysDateTimePick32", WS_TABSTOP},
    {"CONTROL", "", WS_TABSTOP},
};

// Holds until a STYLE line replaces it whole.
const DWORD defaultDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

bool Number(const CString& word, long& value) { return ResourceNumber(word, value); }

// Reads a control id: a number first, then IDC_STATIC, which is not in the name table, then a name
// from the table.
bool Id(const CString& word, int& id) {
  long v = 0;
  if (Number(word, v)) {
    id = static_cast<int>(v);
    return true;
  }
  if (word == "IDC_STATIC") {
    id = IDC_STATIC;
    return true;
  }
  DWORD value = 0;
  // The limit tells ids from large style values in the shared table: IDOK is 1 and passes,
  // WS_TABSTOP is 65536 and is refused.
  if (!LookupTemplateName(word, value) || value > 100) return false;
  id = static_cast<int>(value);
  return true;
}

// Style words from index on: names to add, NOT names to remove.
bool Styles(const std::vector<CString>& words, size_t from, DWORD& style, DWORD& exStyle, CString& error) {
  // Words take effect in order, so a later one wins: "WS_GROUP NOT WS_GROUP" ends without the
  // group bit. After an error style and exStyle may be half changed; both callers then give up the
  // line.
  for (size_t i = from; i < words.size(); ++i) {
    bool remove = words[i] == "NOT";
    // NOT covers just the word after it. The index moves on only when NOT was seen, and a NOT at
    // the end of the line has nothing to remove.
    if (remove && ++i == words.size()) {
      error = "NOT without a style";
      return false;
    }
    DWORD value = 0;
    long number = 0;
    if (Number(words[i], number)) value = static_cast<DWORD>(number);
    else if (!LookupTemplateName(words[i], value)) {
      error = "unknown style " + words[i];
      return false;
    }
    // The prefix of the word picks the target, so a plain number goes to style.
    DWORD& target = words[i].Left(6) == "WS_EX_" ? exStyle : style;
    // A combo box or static type replaces the default type instead of adding to it.
    if (!remove && words[i].Left(4) == "CBS_" && value <= CBS_DROPDOWNLIST) target &= ~0x3u;
    // Static types are numbers in the low bits, not flags. RTEXT with SS_CENTER would otherwise
    // give 2 | 1 = 3, which is SS_ICON. SS_NOPREFIX lies above the mask and is simply added.
    if (!remove && words[i].Left(3) == "SS_" && value <= SS_TYPEMASK && value != 0) target &= ~SS_TYPEMASK;
    // Removing a combined style clears its parts too: NOT WS_CAPTION also takes away WS_BORDER and
    // WS_DLGFRAME.
    if (remove) target &= ~value;
    else target |= value;
  }
  return true;
}

// Fills c from the words of one line. On failure c may be partly filled, and the caller drops it.
bool ParseControl(const std::vector<CString>& w, DialogControl& c, CString& error) {
  const Kind* kind = nullptr;
  for (const auto& k : kinds)
    if (w[0] == k.keyword) kind = &k;
  if (!kind) {
    error = "unknown line " + w[0];
    return false;
  }
  // Index of the id word: 1 as a rule, 2 when CONTROL has taken a class name first.
  size_t at = 1;
  c.kind = w[0];
  c.className = kind->className;
  if (c.className.IsEmpty()) {
    if (w.size() < 2) {
      error = "CONTROL needs a window class";
      return false;
    }
    c.className = w[at++];
  }
  // Six words are required from the id on, and what follows them is style. A plain LTEXT line
  // without styles has exactly 7 words.
  if (w.size() < at + 6) {
    error = "a control needs id, text, x, y, width and height";
    return false;
  }
  if (!Id(w[at], c.id)) {
    error = "bad control id " + w[at];
    return false;
  }
  c.text = w[at + 1];
  // Dialog units, stored in 16 bits as a template holds them.
  long v[4];
  // With both terms inside 16 bits, the sums for the right and bottom edges below stay within int.
  // Zero or negative sizes pass here and are reported by LintDialogTemplate.
  for (int i = 0; i < 4; ++i)
    if (!Number(w[at + 2 + static_cast<size_t>(i)], v[i]) || v[i] < INT16_MIN || v[i] > INT16_MAX) {
      error = "bad number " + w[at + 2 + static_cast<size_t>(i)];
      return false;
    }
  // The line gives width and height, the rectangle keeps edges: 7 7 186 8 becomes left 7, top 7,
  // right 193, bottom 15.
  c.rect = CRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[0] + v[2]),
                 static_cast<int>(v[1] + v[3]));
  c.style = WS_CHILD | WS_VISIBLE | kind->style;
  return Styles(w, at + 6, c.style, c.exStyle, error);
}

// Embedded templates are parsed as they are first asked for: a file named
// "<id>.dlg" is read for that id alone, so a program keeps only the
// templates of the dialogs it has shown. A template in a file not named by
// its id is found by reading every file once.
class Registry {
public:
  // Goes from cheap to costly: templates already parsed, then files named by the id, then every
  // dialog file. A template that is already known under the id is returned without reading any
  // file.
  const DialogTemplate* Find(UINT id) {
    if (const DialogTemplate* t = Known(id)) return t;
    IndexEmbedded();
    if (auto named = named_.find(id); named != named_.end())
      for (const EmbeddedResource* r : named->second) AddEmbedded(r);
    if (const DialogTemplate* t = Known(id)) return t;
    if (!readAll_) {
      // After this one pass an unknown id costs only map lookups and gives nullptr. Files parsed
      // earlier are skipped by AddEmbedded.
      readAll_ = true;
      for (const EmbeddedResource* r : ListResources("dialogs/")) AddEmbedded(r);
    }
    return Known(id);
  }

  // Adds all templates of the text or none: they are parsed into a local list first, so an error
  // in the last dialog also keeps out the ones before it.
  bool Add(std::string_view text, const char* source) {
    std::vector<DialogTemplate> parsed;
    CString error;
    if (!ParseDialogTemplates(text, source, parsed, error)) {
      ReportWindowFault(error);
      return false;
    }
    for (auto& t : parsed) {
      // Each template has its own heap block, so pointers given out by Find stay valid while all_
      // grows.
      all_.push_back(std::make_unique<DialogTemplate>(std::move(t)));
      // The template added last under an id is the one found. An earlier one stays owned by all_,
      // so pointers to it still hold.
      byId_[all_.back()->id] = all_.back().get();
    }
    return true;
  }

private:
  const DialogTemplate* Known(UINT id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }

  // The id a file's name gives ("16070.dlg"); false for any other name.
  static bool NamedId(std::string_view path, UINT& id) {
    const size_t slash = path.rfind('/');
    std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    // Five characters are the least that leave a digit before ".dlg".
    if (name.size() < 5 || name.substr(name.size() - 4) != ".dlg") return false;
    name.remove_suffix(4);
    unsigned long value = 0;
    for (const char c : name) {
      if (c < '0' || c > '9' || value > UINT32_MAX / 10) return false;
      value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    id = static_cast<UINT>(value);
    return true;
  }

  // Looks at file names without parsing anything. Several files can give the same id, hence a list
  // for each.
  void IndexEmbedded() {
    if (indexed_) return;
    indexed_ = true;
    for (const EmbeddedResource* r : ListResources("dialogs/"))
      if (UINT id = 0; NamedId(r->name, id)) named_[id].push_back(r);
  }

  void AddEmbedded(const EmbeddedResource* r) {
    // Marked before parsing, so a file with an error is reported once and not tried again. The set
    // compares addresses, which relies on ListResources handing out the same objects each time.
    if (!parsed_.insert(r).second) return;
    Add(r->data, CString(r->deliverable) + "/" + r->name);
  }

  bool indexed_ = false, readAll_ = false;
  // Files by the id in their name; the templates inside may have other ids.
  std::map<UINT, std::vector<const EmbeddedResource*>> named_;
  std::set<const EmbeddedResource*> parsed_;
  // Owns the templates; byId_ points into it, so nothing may be erased here while an id still
  // refers to it.
  std::vector<std::unique_ptr<DialogTemplate>> all_;
  std::map<UINT, const DialogTemplate*> byId_;
};

Registry& Templates() {
  // Created on first use and never deleted, so template pointers stay good until the process ends.
  static auto* registry = new Registry;
  return *registry;
}

// Rectangle a control covers on screen, in dialog units.
CRect Footprint(const DialogControl& c) { return c.rect; }

// Tells whether a control frames or holds others, so that lint accepts controls lying on it.
bool Container(const DialogControl& c) {
  // Button types are numbers too, so the masked value is compared whole: BS_AUTOCHECKBOX (3)
  // shares bits with BS_GROUPBOX (7).
  if (c.className == "Button" && (c.style & BS_TYPEMASK) == BS_GROUPBOX) return true;
  if (c.className == "SysTabControl32") return true;
  if (c.className == "Static") {
    DWORD type = c.style & SS_TYPEMASK;
    // The filled rectangles and plain frames have consecutive numbers, 4 to 9, so a range covers
    // them; the etched types are named one by one.
    return (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) || type == SS_ETCHEDFRAME || type == SS_ETCHEDHORZ ||
           type == SS_ETCHEDVERT;
  }
  return false;
}

}  // namespace

// Needs a non-null name. An unknown one leaves value as it was.
bool LookupTemplateName(const char* name, DWORD& value) {
  for (const auto& n : names)
    if (std::string_view(n.name) == name) {
      value = n.value;
      return true;
    }
  return false;
}

// Gives the first match in template order; for an id used repeatedly, such as IDC_STATIC, the
// later ones are not reached.
const DialogControl* DialogTemplate::Find(int controlId) const {
  for (const auto& c : controls)
    if (c.id == controlId) return &c;
  return nullptr;
}

// When it fails, out may already hold the dialogs that ended before the error; Registry::Add
// therefore passes a list of its own.
bool ParseDialogTemplates(std::string_view text, const char* source, std::vector<DialogTemplate>& out,
                          CString& error) {
  DialogTemplate current;
  bool open = false;
  bool ok = ForEachResourceLine(text, source, error, [&](int lineNo, std::vector<CString>& w, CString& problem) {
    if (w[0] == "DIALOG") {
      long id = 0;
      // The id must lie between 1 and 65535. Number fills it inside this condition, after the
      // check that a second word exists.
      if (open) problem = "DIALOG inside a dialog (END missing)";
      else if (w.size() < 2 || !Number(w[1], id) || id <= 0 || id > 0xFFFF) problem = "DIALOG needs a numeric id";
      if (!problem.IsEmpty()) return false;
      // Starts afresh, because END has moved the previous dialog's contents away.
      current = DialogTemplate();
      current.id = static_cast<UINT>(id);
      current.caption = w.size() > 2 ? w[2] : CString();
      current.style = defaultDialogStyle;
      current.source = source;
      current.line = lineNo;
      open = true;
      return true;
    }
    if (!open) {
      problem = "line outside a DIALOG block";
      return false;
    }
    if (w[0] == "END") {
      // SIZE may stand anywhere in the block, so its absence can be told only here.
      if (current.size.cx <= 0 || current.size.cy <= 0) {
        problem = "dialog without a SIZE";
        return false;
      }
      out.push_back(std::move(current));
      open = false;
    } else if (w[0] == "SIZE") {
      long cx = 0, cy = 0;
      if (w.size() != 3 || !Number(w[1], cx) || !Number(w[2], cy) || cx <= 0 || cy <= 0) {
        problem = "SIZE needs width and height";
        return false;
      }
      current.size = CSize(static_cast<int>(cx), static_cast<int>(cy));
    } else if (w[0] == "FONT") {
      long pt = 0;
      if (w.size() != 3 || !Number(w[1], pt) || pt <= 0) {
        problem = "FONT needs a point size and a face";
        return false;
      }
      current.pointSize = static_cast<int>(pt);
      current.face = w[2];
    } else if (w[0] == "STYLE" || w[0] == "EXSTYLE") {
      DWORD style = 0, ex = 0;
      if (!Styles(w, 1, style, ex, problem)) return false;
      // The bits were gathered from zero, so a STYLE line replaces the default: "STYLE WS_CHILD"
      // leaves neither WS_POPUP nor WS_CAPTION. Extended bits add up over several lines instead.
      if (w[0] == "STYLE") current.style = style;
      current.exStyle |= ex;
    } else if (w[0] == "CAPTION") {
      if (w.size() != 2) {
        problem = "CAPTION needs one text";
        return false;
      }
      current.caption = w[1];
    } else {
      // Any other first word is taken as a control keyword, and ParseControl refuses those it does
      // not know.
      DialogControl c;
      if (!ParseControl(w, c, problem)) return false;
      c.line = lineNo;
      current.controls.push_back(c);
    }
    return true;
  });
  if (ok && open) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    error.Format("%s:%d: END missing", source, lines);
    return false;
  }
  return ok;
}

const DialogTemplate* FindDialogTemplate(UINT id) { return Templates().Find(id); }

bool RegisterDialogTemplates(std::string_view text, const char* source) { return Templates().Add(text, source); }

// Compares each control with those before it, so a pair is examined once and reported at the later
// control.
std::vector<CString> LintDialogTemplate(const DialogTemplate& t) {
  std::vector<CString> problems;
  auto report = [&](const DialogControl& c, const char* fmt, auto... args) {
    CString what, where;
    // Without arguments the text is taken as it is, not as a format.
    if constexpr (sizeof...(args) == 0)
      what = fmt;
    else
      what.Format(fmt, args...);
    where.Format("%s:%d: dialog %u control %d: %s", t.source.GetString(), c.line, t.id, c.id, what.GetString());
    problems.push_back(where);
  };
  CRect inside(0, 0, t.size.cx, t.size.cy);
  for (size_t i = 0; i < t.controls.size(); ++i) {
    const DialogControl& c = t.controls[i];
    if (c.rect.Width() <= 0 || c.rect.Height() <= 0) report(c, "empty rectangle");
    // Right and bottom edges are exclusive: in a template 200 wide, a control at 150 with width 50
    // ends at 200 and fits.
    if (c.rect.left < 0 || c.rect.top < 0 || c.rect.right > inside.right || c.rect.bottom > inside.bottom)
      report(c, "lies outside the %dx%d template", t.size.cx, t.size.cy);
    for (size_t j = 0; j < i; ++j) {
      const DialogControl& d = t.controls[j];
      // Stands before the visibility test, so repeated ids are found on hidden controls and
      // containers too.
      if (c.id != IDC_STATIC && c.id == d.id) report(c, "id also used on line %d", d.line);
      if (!c.Visible() || !d.Visible() || Container(c) || Container(d)) continue;
      CRect overlap;
      // Controls that merely touch, one ending at 50 and the next starting there, share no area
      // and are not reported.
      if (overlap.IntersectRect(Footprint(c), Footprint(d))) report(c, "overlaps control %d of line %d", d.id, d.line);
    }
  }
  return problems;
}
