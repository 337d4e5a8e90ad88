// The window layer in one include: windows, controls, dialogs, drawing objects.
#pragma once
#include "platform/afx.h"
#include "platform/app.h"
#include "platform/commctl.h"
#include "platform/commdlg.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/gdiobj.h"
#include "platform/propsheet.h"
#include "platform/shell.h"
#include "platform/winres.h"
#include "platform/window.h"
