// Help > Tip Of The Day...: the built-in tips, from where the user stopped.
#pragma once

void ShowTipOfTheDay();
// The tips' printout is a command of its own (ID_PRINT_TIPS), so a change of
// its settings in the viewer builds it again (the tips dialog is gone by then).
void PrintTips();
