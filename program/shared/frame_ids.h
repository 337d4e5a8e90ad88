// Resource and command ids of the main window.
#pragma once
#include "platform/afx.h"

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

constexpr UINT ID_TIP_OF_THE_DAY = 32771;
constexpr UINT ID_FILE_PREFERENCES = 32772;
constexpr UINT ID_FILE_BACKUP_DATABASE = 32773;
constexpr UINT ID_FILE_OPEN_ARCHIVE_FILES = 32775;
constexpr UINT ID_FILE_IMPORT_LDS_MIS = 32973;
constexpr UINT ID_HELP_CONTENTS = 32890;
constexpr UINT ID_HELP_USERS_MANUAL = 32965;
constexpr UINT ID_HELP_LICENSE_AGREEMENT = 32966;
constexpr UINT ID_HELP_FAQ = 32967;
constexpr UINT ID_HELP_HIKORA_MANUAL = 32974;
// Advancement > Individual Scout...
constexpr UINT ID_INDIVIDUAL_ADVANCEMENT = 32801;
