/*
 * Builds the home page as HTML text and keeps it in a file under FileDir[0], which must be set
 * beforehand. CreateBackgroundHTML measures the window and passes its size to WriteBackgroundHTML,
 * which picks a box for it, fits the picture into that box and fills in texts and colours. The
 * file is rewritten only when its bytes would differ, while the returned text also follows changes
 * to the picture file.
 */
#include "library/foundation/home_page.h"

#include <string>

#include <sys/stat.h>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/picture.h"
#include "platform/app.h"
#include "platform/derived_file.h"
#include "platform/whole_file.h"

namespace {

// Text mode: every line end is stored as CR LF.
std::string WithCrLf(const CString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.GetLength()) + 64);
  for (char c : text.str()) {
    // The input must use bare line feeds, since a carriage return already there would be doubled.
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

CSize DisplaySize(const CString& picture, CSize box) {
  CSize size;
  if (!ReadImageSize(picture, size)) return box;
  return FitPictureInBox(size, box);
}


}  // namespace

CString BackgroundFile() { return JoinPath(FileDir[0], "background.html"); }

// The tighter side decides: a 1920 by 700 window passes the first two tests and stops at cy <=
// 768, which gives 640 by 480.
CSize HomePageBox(CSize window) {
  if (window.cx <= 640 || window.cy <= 480) return CSize(360, 270);
  if (window.cx <= 800 || window.cy <= 600) return CSize(480, 360);
  if (window.cx <= 1024 || window.cy <= 768) return CSize(640, 480);
  return CSize(800, 600);
}

CString WriteBackgroundHTML(CString picture, COLORREF colour, CString leftText, CString rightText, CSize window) {
  if (picture.FindOneOf("\\/") < 0) picture = JoinPath(FileDir[0], picture);
  if (leftText.IsEmpty()) leftText = "&nbsp;";
  if (rightText.IsEmpty()) rightText = "&nbsp;";
  int red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
  // White text needs all three parts below 128; a blue of 0, 0, 200 still gets black.
  const char* textColour = red < 128 && green < 128 && blue < 128 ? "FFFFFF" : "000000";
  CSize display = DisplaySize(picture, HomePageBox(window));

  CString page = "<html>\n<head>\n\n<style>\n\n";
  page.AppendFormat("body\n{\n\theight:100%%;\n\tmargin:0;\n\tbackground-color:#%02X%02X%02X;\n}\n", red, green, blue);
  page.AppendFormat(
      "table.fullsize\n{\n\twidth:200;\n\theight:100%%;\n\tborder:0;\n\tborder-collapse:collapse;\n\tmargin: 0;\n"
      "\tpadding: 0;\n\tfont-family:Arial, Helvetica, sans-serif;\n\tfont-size: 20px;\n\tcolor:#%s;\n}\n\n",
      textColour);
  page += "</style>\n\n</head>\n\n<body>\n\n";
  // Appended as it is, not through a format, so the percent sign stands single here.
  page += "<table class=fullsize width=100% align=center>\n\n<tr><td>\n";
  page.AppendFormat(
      "<div align=left>%s</div><img src=\"%s\" border=3 style=\"border-color:#%02X%02X%02X\" width=%d height=%d>"
      "<div align=right>%s</div>\n",
      leftText, picture, red, green, blue, display.cx, display.cy, rightText);
  page += "</td></tr>\n\n</table>\n\n</body>\n</html>";

  CString file = BackgroundFile();
  std::string bytes = WithCrLf(page);
  // The picture's file as it is now: one replaced under the same name makes
  // another page on the screen, though the text stays.
  struct stat held {};
  // Only this copy gets the picture's size and time, so a new picture shown at the same size
  // changes the result without a rewrite.
  CString shown = page;
  if (::stat(picture, &held) == 0)
    shown.AppendFormat("\n%lld %lld.%09ld", static_cast<long long>(held.st_size),
                       static_cast<long long>(held.st_mtim.tv_sec), held.st_mtim.tv_nsec);
  // Most starts make the page the last start left: it is written only when
  // it changes, and never synced, since every start makes it again.
  if (FileHoldsExactly(file, bytes)) return shown;
  // Reached only when the page differs, so an unchanged file keeps its flag.
  TurnOffReadOnlyFlag(file);
  WriteDerivedFile(file, bytes.data(), bytes.size());
  return shown;
}

CString CreateBackgroundHTML(CString picture, COLORREF colour, CString leftText, CString rightText) {
  CRect window = ScreenWorkArea();
  if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) main->GetWindowRect(&window);
  return WriteBackgroundHTML(picture, colour, leftText, rightText, window.Size());
}
