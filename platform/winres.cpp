/*
 * Parses resource text into menu templates, accelerator tables, toolbars and strings, and
 * implements the menu classes on top of them. The first lookup of a resource loads the embedded
 * texts into one shared store, which later lookups read. Loading a menu copies its template into
 * live menus, and only live menus are entered in the set that IsMenu tests. The CMenu methods find
 * an item through that check and then edit the menu's state in place. A menu frees its submenus
 * with itself, so ownership matters wherever a popup handle is passed in or taken out.
 */
#include "platform/window_state.h"
#include "platform/winres.h"

#include <map>
#include <memory>
#include <unordered_set>
#include <utility>

#include "platform/loop_watch.h"
#include "platform/resources.h"
#include "platform/restext.h"
#include "platform/winsys.h"

namespace {

// Holds the handles that IsMenu accepts. The set is never destroyed, so a menu freed during static
// destruction can still use it.
std::unordered_set<HMENU>& LiveMenus() {
  static auto* live = new std::unordered_set<HMENU>;
  return *live;
}

// Live menus have to be made here: a MenuState made with plain new, as the parser does for
// templates, is not a menu to IsMenu.
HMENU NewMenu() {
  HMENU h = new MenuState;
  LiveMenus().insert(h);
  return h;
}

void FreeMenu(HMENU h) {
  // Membership is tested by pointer value alone, so a null handle or one no longer in the set is
  // ignored without being read.
  if (!IsMenu(h)) return;
  LiveMenus().erase(h);
  delete h;
}

HMENU CopyMenu(const MenuState& from) {
  HMENU h = NewMenu();
  for (const MenuItem& item : from.items) {
    MenuItem copy = item;
    // The plain item copy still points at the source's submenu. Giving it a copy of its own lets
    // the new menu be changed and freed without touching the template.
    if (item.popup) copy.popup = CopyMenu(*item.popup);
    h->items.push_back(copy);
  }
  return h;
}

struct Accelerators {
  std::vector<ACCEL> entries;
};

// Lookups hand out pointers into these maps. A std::map keeps its elements in place as others are
// added, so those pointers outlast later registrations.
struct Resources {
  bool loaded = false;
  std::map<UINT, std::unique_ptr<MenuState>> menus;  // templates, copied by LoadMenu
  std::map<UINT, Accelerators> accelerators;
  std::map<UINT, ToolbarResource> toolbars;
  std::map<UINT, CString> strings;
};

Resources& All() {
  static auto* all = new Resources;
  return *all;
}

struct KeyName {
  const char* name;
  WORD key;
};

const KeyName keyNames[] = {
    {"VK_BACK", VK_BACK}, {"VK_TAB", VK_TAB}, {"VK_RETURN", VK_RETURN}, {"VK_ESCAPE", VK_ESCAPE},
    {"VK_SPACE", VK_SPACE}, {"VK_PRIOR", VK_PRIOR}, {"VK_NEXT", VK_NEXT}, {"VK_END", VK_END},
    {"VK_HOME", VK_HOME}, {"VK_LEFT", VK_LEFT}, {"VK_UP", VK_UP}, {"VK_RIGHT", VK_RIGHT},
    {"VK_DOWN", VK_DOWN}, {"VK_INSERT", VK_INSERT}, {"VK_DELETE", VK_DELETE}, {"VK_F1", VK_F1},
    {"VK_F2", VK_F2}, {"VK_F3", VK_F3}, {"VK_F4", VK_F4}, {"VK_F5", VK_F5}, {"VK_F6", VK_F6},
    {"VK_F7", VK_F7}, {"VK_F8", VK_F8}, {"VK_F9", VK_F9}, {"VK_F10", VK_F10}, {"VK_F11", VK_F11},
    {"VK_F12", VK_F12},
};

// Accepts 0 to 65535, so an id also fits the WORD of an accelerator command; 65536 is refused. The
// id is written only on success.
bool Id(const CString& word, UINT& id, CString& problem) {
  long v = 0;
  if (!ResourceNumber(word, v) || v < 0 || v > 0xFFFF) {
    problem = "bad id " + word;
    return false;
  }
  id = static_cast<UINT>(v);
  return true;
}

// Parses MENU, ACCELERATORS and TOOLBAR blocks.
class MenuParser {
public:
  // Takes one line as words, of which there must be at least one. The open block decides how the
  // line is read; END is tested first because it closes whichever kind is open.
  bool Line(std::vector<CString>& w, CString& problem) {
    if (w[0] == "END") return End(problem);
    if (stack_.empty() && !accel_ && !toolbar_) return Start(w, problem);
    if (accel_) return Accelerator(w, problem);
    if (toolbar_) return Button(w, problem);
    return Item(w, problem);
  }

  bool Finished() const { return stack_.empty() && !accel_ && !toolbar_; }

private:
  bool Start(std::vector<CString>& w, CString& problem) {
    UINT id = 0;
    if (w.size() < 2 || !Id(w[1], id, problem)) {
      // Id has already given its reason for a bad number; only a missing word leaves the problem
      // empty.
      if (problem.IsEmpty()) problem = w[0] + " needs an id";
      return false;
    }
    if (w[0] == "MENU") {
      auto& slot = All().menus[id];
      // A menu registered again under the same id replaces the earlier template. Live menus are
      // copies and keep their items.
      slot = std::make_unique<MenuState>();
      stack_.push_back(slot.get());
    } else if (w[0] == "ACCELERATORS") {
      accel_ = &All().accelerators[id];
      accel_->entries.clear();
    } else if (w[0] == "TOOLBAR") {
      long cx = 0, cy = 0;
      if (w.size() != 4 || !ResourceNumber(w[2], cx) || !ResourceNumber(w[3], cy)) {
        problem = "TOOLBAR needs an id, image width and height";
        return false;
      }
      // The entry is made only after both sizes are read, so a refused header adds no toolbar.
      toolbar_ = &All().toolbars[id];
      *toolbar_ = ToolbarResource{id, CSize(static_cast<int>(cx), static_cast<int>(cy)), {}};
    } else {
      problem = "unknown block " + w[0];
      return false;
    }
    return true;
  }

  // Closes the innermost block. Each POPUP needs its own END: a MENU holding one POPUP takes two,
  // the first going back to the menu and the second emptying the stack.
  bool End(CString& problem) {
    if (accel_) accel_ = nullptr;
    else if (toolbar_) toolbar_ = nullptr;
    else if (!stack_.empty()) stack_.pop_back();
    else {
      problem = "END without a block";
      return false;
    }
    return true;
  }

  bool Item(std::vector<CString>& w, CString& problem) {
    MenuItem item;
    // Index of the first word after the fixed ones. For MENUITEM, a text, 100 and CHECKED it is 3,
    // so only CHECKED is read as a flag.
    size_t flagsFrom = 0;
    if (w[0] == "POPUP" && w.size() >= 2) {
      item.text = std::move(w[1]);
      item.flags = MF_POPUP;
      flagsFrom = 2;
    } else if (w[0] == "MENUITEM" && w.size() == 2 && w[1] == "SEPARATOR") {
      item.flags = MF_SEPARATOR;
      flagsFrom = 2;
    } else if (w[0] == "MENUITEM" && w.size() >= 3) {
      item.text = std::move(w[1]);
      if (!Id(w[2], item.id, problem)) return false;
      flagsFrom = 3;
    } else {
      problem = "expected POPUP, MENUITEM or END";
      return false;
    }
    for (size_t i = flagsFrom; i < w.size(); ++i) {
      if (w[i] == "GRAYED") item.flags |= MF_GRAYED;
      else if (w[i] == "INACTIVE") item.flags |= MF_DISABLED;
      else if (w[i] == "CHECKED") item.flags |= MF_CHECKED;
      else {
        problem = "unknown menu flag " + w[i];
        return false;
      }
    }
    // Made only once the line is whole, so a refused line leaves nothing behind.
    if (item.flags & MF_POPUP) item.popup = new MenuState;  // owned by the template tree
    // Kept aside because the item is moved from on the next line.
    HMENU popup = item.popup;
    stack_.back()->items.push_back(std::move(item));
    // Pushed only after the item has gone into its parent, which was the top of the stack until
    // now. The lines that follow fill this popup until its END.
    if (popup) stack_.push_back(popup);
    return true;
  }

  bool Accelerator(std::vector<CString>& w, CString& problem) {
    ACCEL a;
    if (w.size() < 2) {
      problem = "an accelerator needs a key and a command";
      return false;
    }
    bool named = false;
    for (const auto& k : keyNames)
      if (w[0] == k.name) {
        a.key = k.key;
        named = true;
      }
    if (!named) {
      if (w[0].GetLength() != 1) {
        problem = "bad key " + w[0];
        return false;
      }
      // A single character stands for its own code, so A gives 65. The unsigned cast keeps codes
      // above 127 from turning negative first.
      a.key = static_cast<unsigned char>(w[0][0]);
    }
    UINT cmd = 0;
    if (!Id(w[1], cmd, problem)) return false;
    a.cmd = static_cast<WORD>(cmd);
    for (size_t i = 2; i < w.size(); ++i) {
      if (w[i] == "VIRTKEY") a.fVirt |= FVIRTKEY;
      else if (w[i] == "CONTROL") a.fVirt |= FCONTROL;
      else if (w[i] == "SHIFT") a.fVirt |= FSHIFT;
      else if (w[i] == "ALT") a.fVirt |= FALT;
      else {
        problem = "unknown accelerator flag " + w[i];
        return false;
      }
    }
    // Added last, so a line refused for its key, command or flags leaves the table as it was.
    accel_->entries.push_back(a);
    return true;
  }

  bool Button(std::vector<CString>& w, CString& problem) {
    UINT id = 0;
    // A separator is stored as command 0 in the same list as the buttons, which keeps their order.
    if (w[0] == "SEPARATOR") toolbar_->buttons.push_back(0);
    else if (w[0] == "BUTTON" && w.size() == 2 && Id(w[1], id, problem)) toolbar_->buttons.push_back(id);
    else {
      if (problem.IsEmpty()) problem = "expected BUTTON id, SEPARATOR or END";
      return false;
    }
    return true;
  }

  std::vector<MenuState*> stack_;
  Accelerators* accel_ = nullptr;
  ToolbarResource* toolbar_ = nullptr;
};

// Called by each lookup before it reads the store. Texts registered by hand before the first
// lookup are overwritten where an embedded one uses the same id.
void LoadEmbedded() {
  Resources& all = All();
  if (all.loaded) return;
  // Set before the work, so a lookup made during loading does not start it again. A text that
  // fails is reported and not tried a second time.
  all.loaded = true;
  for (const EmbeddedResource* r : ListResources("menus/"))
    RegisterMenuResources(r->data, CString(r->deliverable) + "/" + r->name);
  for (const EmbeddedResource* r : ListResources("strings/"))
    RegisterStringTable(r->data, CString(r->deliverable) + "/" + r->name);
}

}  // namespace

// Frees the whole tree, as each submenu's destructor does the same for its own items. Live
// submenus go through FreeMenu so that their handles leave the set too.
MenuState::~MenuState() {
  for (MenuItem& item : items)
    if (item.popup) {
      if (IsMenu(item.popup)) FreeMenu(item.popup);
      else delete item.popup;  // part of a resource template
    }
}

// Not all or nothing: on failure the fault is reported, but the blocks and items read before it
// stay registered.
bool RegisterMenuResources(std::string_view text, const char* source) {
  MenuParser parser;
  CString error;
  bool ok = ForEachResourceLine(text, source, error,
                                [&](int, std::vector<CString>& w, CString& problem) { return parser.Line(w, problem); });
  // The lines were all accepted, yet a block is still open at the end of the text.
  if (ok && !parser.Finished()) error.Format("%s: END missing", source);
  if (!ok || !parser.Finished()) {
    ReportWindowFault(error);
    return false;
  }
  return true;
}

bool RegisterStringTable(std::string_view text, const char* source) {
  bool open = false;
  CString error;
  bool ok = ForEachResourceLine(text, source, error, [&](int, std::vector<CString>& w, CString& problem) {
    // One text may hold several tables in turn. A second STRINGTABLE inside an open one falls
    // through and is refused as a bad entry.
    if (w[0] == "STRINGTABLE" && !open) return open = true;
    if (w[0] == "END" && open) {
      open = false;
      return true;
    }
    UINT id = 0;
    if (!open || w.size() != 2 || !Id(w[0], id, problem)) {
      if (problem.IsEmpty()) problem = open ? "expected an id and a text" : "line outside STRINGTABLE";
      return false;
    }
    // The last text given for an id wins.
    All().strings[id] = std::move(w[1]);
    return true;
  });
  if (!ok || open) {
    if (ok) error.Format("%s: END missing", source);
    ReportWindowFault(error);
    return false;
  }
  return true;
}

// An unknown id gives an empty string, with no report.
CString LoadResourceString(UINT id) {
  LoadEmbedded();
  auto it = All().strings.find(id);
  return it == All().strings.end() ? CString() : it->second;
}

int CString::LoadString(unsigned int nID) {
  *this = LoadResourceString(nID);
  // The result is 1 or 0, not the length. An unknown id clears the string and gives 0.
  return !IsEmpty();
}

void AfxFormatString1(CString& rString, UINT nIDS, const char* lpsz1) {
  rString = LoadResourceString(nIDS);
  // A null argument removes the placeholder instead of leaving it in the text.
  rString.Replace("%1", lpsz1 ? lpsz1 : "");
}

void AfxFormatString2(CString& rString, UINT nIDS, const char* lpsz1, const char* lpsz2) {
  AfxFormatString1(rString, nIDS, lpsz1);
  rString.Replace("%2", lpsz2 ? lpsz2 : "");
}

namespace {

// Walks depth first, in menu order. A popup adds its items' commands but none of its own, and
// items with id 0 are left out.
void CollectCommands(const MenuState& menu, std::vector<UINT>& ids) {
  for (const MenuItem& item : menu.items) {
    if (item.popup) CollectCommands(*item.popup, ids);
    else if (item.id != 0) ids.push_back(item.id);
  }
}

}  // namespace

// Reads the template, so changes made to loaded menus do not show. An unknown id gives an empty
// list.
std::vector<UINT> MenuResourceCommands(UINT id) {
  LoadEmbedded();
  std::vector<UINT> ids;
  if (auto it = All().menus.find(id); it != All().menus.end()) CollectCommands(*it->second, ids);
  return ids;
}

// The result belongs to the store and must not be deleted.
const ToolbarResource* FindToolbarResource(UINT id) {
  LoadEmbedded();
  auto it = All().toolbars.find(id);
  return it == All().toolbars.end() ? nullptr : &it->second;
}

// The handle is the address of the store's own table, shared by everyone who loads this id, so
// nobody frees it.
HACCEL LoadAccelerators(UINT id) {
  LoadEmbedded();
  auto it = All().accelerators.find(id);
  return it == All().accelerators.end() ? nullptr : static_cast<HACCEL>(&it->second);
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* msg) {
  // Only key presses count; the WM_SYSKEYDOWN form is what arrives while Alt is held.
  if (!hAccTable || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return 0;
  // GetKeyState is negative while a key is down. The result uses the same bits as fVirt, so the
  // two can be compared directly.
  BYTE held = static_cast<BYTE>((GetKeyState(VK_CONTROL) < 0 ? FCONTROL : 0) | (GetKeyState(VK_SHIFT) < 0 ? FSHIFT : 0) |
                                (GetKeyState(VK_MENU) < 0 ? FALT : 0));
  for (const ACCEL& a : static_cast<Accelerators*>(hAccTable)->entries) {
    // Entries without VIRTKEY are passed over, since wParam of a key message is a virtual key and
    // not a character.
    if (!(a.fVirt & FVIRTKEY) || a.key != msg->wParam) continue;
    // The modifiers must match exactly: with Ctrl and Shift held, an entry for Ctrl alone does not
    // fire.
    if ((a.fVirt & (FCONTROL | FSHIFT | FALT)) != held) continue;
    // The 1 in the high word marks the command as coming from an accelerator: command 100 is sent
    // as 0x10064. The first match ends the search.
    SendMessage(hWnd, WM_COMMAND, MAKELONG(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Menus.

BOOL IsMenu(HMENU h) { return h && LiveMenus().count(h) != 0; }

// A position counts in this menu only, while a command is searched through the submenus too. On
// failure owner and position are left untouched.
bool FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU& owner, int& position) {
  if (!IsMenu(menu)) return false;
  if (flags & MF_BYPOSITION) {
    if (item >= menu->items.size()) return false;
    owner = menu;
    position = static_cast<int>(item);
    return true;
  }
  for (size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& m = menu->items[i];
    // Popups and separators cannot be found by command, only by position.
    if (!(m.flags & (MF_POPUP | MF_SEPARATOR)) && m.id == item) {
      owner = menu;
      position = static_cast<int>(i);
      return true;
    }
    if (m.popup && FindMenuItem(m.popup, item, flags, owner, position)) return true;
  }
  return false;
}

namespace {

// Wrappers made by FromHandle. Each is held by pointer, so its address stays the same as the list
// grows.
std::vector<std::unique_ptr<CMenu>>& TemporaryMenus() {
  static auto* all = new std::vector<std::unique_ptr<CMenu>>;
  return *all;
}

}  // namespace

// Destroys the menu with the object; call Detach first if the menu is to live on.
CMenu::~CMenu() { DestroyMenu(); }

// Repeated calls for one handle give the same wrapper. The list owns it, so callers must not
// delete it.
CMenu* CMenu::FromHandle(HMENU h) {
  if (!IsMenu(h)) return nullptr;
  for (auto& m : TemporaryMenus())
    if (m->m_hMenu == h) return m.get();
  auto wrapper = std::make_unique<CMenu>();
  wrapper->m_hMenu = h;
  TemporaryMenus().push_back(std::move(wrapper));
  return TemporaryMenus().back().get();
}

// Makes this object responsible for the menu. A handle held before is overwritten and not freed,
// so detach or destroy that one first.
BOOL CMenu::Attach(HMENU h) {
  if (!IsMenu(h)) return FALSE;
  m_hMenu = h;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  return h;
}

BOOL CMenu::CreateMenu() {
  DestroyMenu();
  m_hMenu = NewMenu();
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::LoadMenu(UINT nIDResource) {
  LoadEmbedded();
  auto it = All().menus.find(nIDResource);
  if (it == All().menus.end()) return FALSE;
  // The old menu is given up only once the template is found, so a failed load leaves it in place.
  DestroyMenu();
  m_hMenu = CopyMenu(*it->second);
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // Detached first, so this object ends up empty whether or not the menu itself is freed.
  HMENU h = Detach();
  // A menu that a window still shows stays with the window.
  for (HWND w : AllWindows())
    if (w->menu == h) return TRUE;
  // Clears the wrappers that FromHandle made for this menu, so none keeps a handle to freed
  // memory.
  for (auto& t : TemporaryMenus())
    if (t->m_hMenu == h) t->m_hMenu = nullptr;
  FreeMenu(h);
  return TRUE;
}

UINT CMenu::GetMenuItemCount() const { return IsMenu(m_hMenu) ? static_cast<UINT>(m_hMenu->items.size()) : 0xFFFFFFFF; }

// A popup has no command, so it gives 0xFFFFFFFF just as a bad position does.
UINT CMenu::GetMenuItemID(int nPos) const {
  if (!IsMenu(m_hMenu) || nPos < 0 || nPos >= static_cast<int>(m_hMenu->items.size())) return 0xFFFFFFFF;
  const MenuItem& m = m_hMenu->items[static_cast<size_t>(nPos)];
  return (m.flags & MF_POPUP) ? 0xFFFFFFFF : m.id;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  HMENU owner = nullptr;
  int pos = 0;
  if (!FindMenuItem(m_hMenu, nID, nFlags, owner, pos)) return 0xFFFFFFFF;
  const MenuItem& m = owner->items[static_cast<size_t>(pos)];
  UINT state = m.flags;
  // A popup's item count goes into bits 8 to 15: three items add 0x300. Only the low eight bits of
  // the count fit.
  if (m.popup) state |= (m.popup->items.size() & 0xFF) << 8;
  return state;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  HMENU owner = nullptr;
  int pos = 0;
  // Emptied first, so a failed search does not leave the caller's old text. The result 0 can also
  // mean an item without text.
  rString.Empty();
  if (!FindMenuItem(m_hMenu, nIDItem, nFlags, owner, pos)) return 0;
  rString = owner->items[static_cast<size_t>(pos)].text;
  return rString.GetLength();
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  if (!IsMenu(m_hMenu) || nPos < 0 || nPos >= static_cast<int>(m_hMenu->items.size())) return nullptr;
  return FromHandle(m_hMenu->items[static_cast<size_t>(nPos)].popup);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  if (!IsMenu(m_hMenu)) return FALSE;
  // The position one past the last item makes InsertMenu add at the end.
  return InsertMenu(static_cast<UINT>(m_hMenu->items.size()), nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

// Inserts before the item named by position or command. A command found in a submenu inserts
// there; an unknown command or a position past the end appends to this menu.
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  if (!IsMenu(m_hMenu)) return FALSE;
  HMENU owner = m_hMenu;
  int pos = static_cast<int>(m_hMenu->items.size());
  if (!(nFlags & MF_BYPOSITION)) {
    if (!FindMenuItem(m_hMenu, nPosition, MF_BYCOMMAND, owner, pos)) {
      owner = m_hMenu;
      pos = static_cast<int>(m_hMenu->items.size());
    }
  } else if (nPosition < m_hMenu->items.size()) {
    pos = static_cast<int>(nPosition);
  }
  MenuItem item;
  // MF_BYPOSITION says how nPosition is read and is no property of the item, so it is not stored.
  item.flags = nFlags & ~MF_BYPOSITION;
  item.text = lpszNewItem ? lpszNewItem : "";
  // With MF_POPUP the id argument carries a menu handle. This menu then frees that submenu with
  // itself, so a CMenu that made it should Detach it.
  if (nFlags & MF_POPUP) item.popup = reinterpret_cast<HMENU>(nIDNewItem);
  else item.id = static_cast<UINT>(nIDNewItem);
  owner->items.insert(owner->items.begin() + pos, item);
  return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  HMENU owner = nullptr;
  int pos = 0;
  if (!FindMenuItem(m_hMenu, nPosition, nFlags, owner, pos)) return FALSE;
  MenuItem& item = owner->items[static_cast<size_t>(pos)];
  // Replaces the flags as a whole: a check mark or greying not passed again is lost. A null text,
  // by contrast, keeps the old one.
  item.flags = nFlags & ~MF_BYPOSITION;
  if (lpszNewItem) item.text = lpszNewItem;
  if (nFlags & MF_POPUP) item.popup = reinterpret_cast<HMENU>(nIDNewItem);
  else item.id = static_cast<UINT>(nIDNewItem);
  return TRUE;
}

// Takes out the item only. Its submenu stays alive and is the caller's to free, unlike in
// DeleteMenu.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
  HMENU owner = nullptr;
  int pos = 0;
  if (!FindMenuItem(m_hMenu, nPosition, nFlags, owner, pos)) return FALSE;
  owner->items.erase(owner->items.begin() + pos);
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  HMENU owner = nullptr;
  int pos = 0;
  if (!FindMenuItem(m_hMenu, nPosition, nFlags, owner, pos)) return FALSE;
  // Read before the erase, which destroys the item that holds it.
  HMENU popup = owner->items[static_cast<size_t>(pos)].popup;
  owner->items.erase(owner->items.begin() + pos);
  if (popup) FreeMenu(popup);
  return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  HMENU owner = nullptr;
  int pos = 0;
  // nEnable carries both the new state and the way to look up the item; the search looks only at
  // its MF_BYPOSITION bit.
  if (!FindMenuItem(m_hMenu, nIDEnableItem, nEnable, owner, pos)) return 0xFFFFFFFF;
  UINT& flags = owner->items[static_cast<size_t>(pos)].flags;
  UINT old = flags & (MF_GRAYED | MF_DISABLED);
  // Both bits are cleared before the new ones are set, so passing neither enables the item.
  flags = (flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
  return old;
}

// Returns the earlier check state, so MF_CHECKED when a checked item is unchecked, or 0xFFFFFFFF
// if there is no such item.
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  HMENU owner = nullptr;
  int pos = 0;
  if (!FindMenuItem(m_hMenu, nIDCheckItem, nCheck, owner, pos)) return 0xFFFFFFFF;
  UINT& flags = owner->items[static_cast<size_t>(pos)].flags;
  UINT old = flags & MF_CHECKED;
  flags = (flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
  return old;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT*) {
  if (!IsMenu(m_hMenu)) return FALSE;
  // Sent before the menu is shown, so the window can still enable, check or change its items.
  if (pWnd) pWnd->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), 0);
  CNestedLoop nested;
  UINT chosen = WindowSystem().TrackPopupMenu(*this, nFlags, CPoint(x, y), pWnd);
  // The caller gets the command itself, or 0 when nothing was chosen, and no WM_COMMAND goes out.
  if (nFlags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  // Posted, not sent, so the command runs from the message queue after this call has returned.
  if (chosen && pWnd) pWnd->PostMessage(WM_COMMAND, chosen, 0);
  return TRUE;
}

// ---------------------------------------------------------------------------
// Window menus.

CMenu* CWnd::GetMenu() const { return IsWindow(m_hWnd) ? CMenu::FromHandle(m_hWnd->menu) : nullptr; }

BOOL CWnd::SetMenu(CMenu* pMenu) {
  if (!IsWindow(m_hWnd)) return FALSE;
  // Stores the bare handle and does not free the menu set before. While it is stored here,
  // DestroyMenu leaves the menu alive.
  m_hWnd->menu = pMenu ? pMenu->m_hMenu : nullptr;
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
  if (!IsWindow(m_hWnd)) return nullptr;
  // A reference, so the new menu made below is stored in the window at once.
  HMENU& menu = m_hWnd->systemMenu;
  if (bRevert || !IsMenu(menu)) {
    if (IsMenu(menu)) FreeMenu(menu);
    menu = NewMenu();
    const struct { UINT id; const char* text; } items[] = {
        {SC_RESTORE, "&Restore"}, {SC_MOVE, "&Move"}, {SC_SIZE, "&Size"}, {SC_MINIMIZE, "Mi&nimize"},
        {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr}, {SC_CLOSE, "&Close\tAlt+F4"}};
    for (const auto& item : items) {
      MenuItem m;
      m.id = item.id;
      m.text = item.text ? item.text : "";
      m.flags = item.text ? MF_STRING : MF_SEPARATOR;
      menu->items.push_back(m);
    }
    // Reverting rebuilds the standard menu but returns null; a further call without bRevert gets
    // the new one.
    if (bRevert) return nullptr;
  }
  return CMenu::FromHandle(menu);
}

bool CanCloseFromSystemMenu(HWND h) {
  if (!IsWindow(h) || !(h->style & WS_SYSMENU)) return false;
  // No system menu has been made yet, so nobody can have changed it and its standard Close item
  // would be enabled.
  if (!IsMenu(h->systemMenu)) return true;
  HMENU owner = nullptr;
  int pos = 0;
  // Close may have been deleted or greyed. The search must come first, since owner is set only
  // when it succeeds.
  return FindMenuItem(h->systemMenu, SC_CLOSE, MF_BYCOMMAND, owner, pos) &&
         !(owner->items[static_cast<size_t>(pos)].flags & (MF_GRAYED | MF_DISABLED));
}
