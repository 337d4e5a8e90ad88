// Resource and command ids of the main window.
#pragma once
#include "platform/afx.h"
#include "program/shared/menu_ids.h"

// Menu, accelerators, toolbar, icon and document string of the main window.
constexpr UINT IDR_MAINFRAME = 369;
// Toolbar pictures: twelve 56 x 63 and twelve 40 x 46 images side by side.
constexpr UINT IDB_TOOLBAR_LARGE = 356, IDB_TOOLBAR_SMALL = 357;

// Private commands: the start-up, posted once the frame exists, and the
// rebuild of the home page, posted whenever what it shows may have changed.
constexpr UINT ID_STARTUP_COMMAND = 101;
constexpr UINT ID_REFRESH_BACKGROUND = 2405;
// The printout of all tips of the day, posted again when its settings change.
constexpr UINT ID_PRINT_TIPS = 2406;
// Unit General Information at the charter expiry date, after the start-up's notice.
constexpr UINT ID_CHARTER_EXPIRY_UPDATE = 2407;
// The update check of a program start, posted behind the home page that shows the unit.
constexpr UINT ID_UPDATE_CHECK = 2408;
// Esc in the main window.
constexpr UINT ID_ESCAPE_KEY = 100;
