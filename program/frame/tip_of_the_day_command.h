// Help > Tip Of The Day...: the built-in tips, from where the user stopped.
#pragma once

void ShowTipOfTheDay();
