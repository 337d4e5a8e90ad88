// Menus, accelerators, toolbars and string tables as resources. They are text
// files under resources/<deliverable>/menus/ and .../strings/, read on first use:
//
//   STRINGTABLE                        MENU 369
//   57345 "Ready"                      POPUP "&File"
//   32773 "Back up\nBackup (Ctrl+B)"     MENUITEM "&Backup...\tCtrl+B" 32773
//   END                                  MENUITEM SEPARATOR
//                                        MENUITEM "E&xit" 57665 GRAYED
//   ACCELERATORS 369                   END
//   "B" 32773 VIRTKEY CONTROL          END
//   VK_ESCAPE 100 VIRTKEY
//   END                                TOOLBAR 369 16 15
//                                      BUTTON 32773
//                                      SEPARATOR
//                                      END
#pragma once
#include <string_view>
#include <vector>

#include "platform/cstring.h"
#include "platform/handle_arena.h"
#include "platform/window.h"

constexpr UINT MF_BYCOMMAND = 0x0000, MF_BYPOSITION = 0x0400, MF_STRING = 0x0000, MF_ENABLED = 0x0000,
               MF_GRAYED = 0x0001, MF_DISABLED = 0x0002, MF_UNCHECKED = 0x0000, MF_CHECKED = 0x0008,
               MF_POPUP = 0x0010, MF_SEPARATOR = 0x0800, MF_DEFAULT = 0x1000;
constexpr UINT TPM_LEFTALIGN = 0x0, TPM_CENTERALIGN = 0x4, TPM_RIGHTALIGN = 0x8, TPM_LEFTBUTTON = 0x0,
               TPM_RIGHTBUTTON = 0x2, TPM_NONOTIFY = 0x80, TPM_RETURNCMD = 0x100;

struct MenuItem {
  UINT id = 0;
  CString text;
  UINT flags = 0;  // MF_ bits
  HMENU popup = nullptr;
};

struct MenuState {
  std::vector<MenuItem> items;
  ~MenuState();
  QV_HANDLE_ALLOCATION(MenuState)
};

BOOL IsMenu(HMENU h);

class CMenu : public CObject {
public:
  HMENU m_hMenu = nullptr;
  CMenu() = default;
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }
  static CMenu* FromHandle(HMENU h);
  BOOL Attach(HMENU h);
  HMENU Detach();

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  // A fresh copy of the menu resource.
  BOOL LoadMenu(UINT nIDResource);
  BOOL DestroyMenu();

  UINT GetMenuItemCount() const;
  UINT GetMenuItemID(int nPos) const;
  UINT GetMenuState(UINT nID, UINT nFlags) const;
  int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
  CMenu* GetSubMenu(int nPos) const;
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
  // Removes an item; a pop-up removed keeps existing (RemoveMenu) or is destroyed (DeleteMenu).
  BOOL RemoveMenu(UINT nPosition, UINT nFlags);
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  // Return the previous state, -1 (0xFFFFFFFF) when the item does not exist.
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
  // Shows the menu as a pop-up at a screen point; with TPM_RETURNCMD returns
  // the command chosen, otherwise sends it to pWnd.
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT* lpRect = nullptr);
};

// Whether the window's close box works (WS_SYSMENU and an enabled SC_CLOSE).
bool CanCloseFromSystemMenu(HWND h);

// Where an item is: its menu and position, searching pop-ups for commands.
bool FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU& owner, int& position);

// Accelerator tables.
struct ACCEL {
  BYTE fVirt = 0;
  WORD key = 0;
  WORD cmd = 0;
};
constexpr BYTE FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10;
HACCEL LoadAccelerators(UINT id);
// A key down that matches the table sends its command to the window: TRUE.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* lpMsg);

// Toolbar resources: button command ids (0 for a separator) and the image size.
struct ToolbarResource {
  UINT id = 0;
  CSize imageSize;
  std::vector<UINT> buttons;
};
const ToolbarResource* FindToolbarResource(UINT id);
// The command ids of a menu resource and of all its submenus, read from the
// resource without making a menu of it; empty when there is none.
std::vector<UINT> MenuResourceCommands(UINT id);

// String tables.
CString LoadResourceString(UINT id);
// "%1" and "%2" of a resource string replaced, as AfxFormatString does.
void AfxFormatString1(CString& rString, UINT nIDS, const char* lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, const char* lpsz1, const char* lpsz2);

// Adds resources from text (tests use it for their own fixtures).
bool RegisterMenuResources(std::string_view text, const char* source);
bool RegisterStringTable(std::string_view text, const char* source);
