// The home page: the picture chosen in the preferences, centred on a
// coloured background, with a short text above it on the left and another
// below it on the right, written as "background.html" in the program folder.
#pragma once
#include "platform/afx.h"

// The page's full path.
CString BackgroundFile();
// The picture's display box for a main window of the given size.
CSize HomePageBox(CSize window);
// Writes the page for a main window of the given size. A bare file name as
// picture means a file in the program folder; empty texts become "&nbsp;".
// Silent: an unreadable picture takes the whole box, and a page that cannot
// be written leaves the previous one in place. Gives what the page shows:
// its text with the picture file's size and time, equal for two pages that
// show the same.
CString WriteBackgroundHTML(CString picture, COLORREF colour, CString leftText, CString rightText, CSize window);
// Writes the page for the main window as it stands now (the screen's working
// area while there is none). Red is the colour's low byte.
CString CreateBackgroundHTML(CString picture, COLORREF colour, CString leftText, CString rightText);
