// Rosters and advancement reports written by hand for the roster's tests:
// its lines by field number, the report's fixed columns, and a unit of the
// imports' fixture to read them into.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/commdlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/exchange/import_scoutnet_dlg.h"
#include "program/exchange/scoutnet_roster.h"
#include "tests/program/exchange/outside_imports/imports_fixture.h"

// A roster line: the record type, then the fields by number (2-27).
inline std::string Line(const char* type, const std::map<int, std::string>& fields) {
  std::string line = type;
  for (int n = 2; n <= 27; ++n) {
    line += ",";
    const auto it = fields.find(n);
    if (it != fields.end()) line += it->second;
  }
  return line + "\r\n";
}

inline std::string Member(const char* first, const char* last, const char* kind, std::map<int, std::string> more = {}) {
  more[8] = first;
  more[10] = last;
  more[19] = kind;
  return Line("011", more);
}

// An advancement report line: the name in columns 17-55, the award in
// 74-103, the date in 105-114.
inline std::string Report(const std::string& name, const std::string& award, const std::string& date) {
  std::string line(114, ' ');
  line.replace(16, name.size(), name);
  line.replace(73, award.size(), award);
  line.replace(104, date.size(), date);
  return line + "\r\n";
}

class ScoutNetRoster : public OutsideImportTest {
 protected:
  SCOUTNET_ROSTER_RESULT Import(const std::string& roster, const std::string& report = "") {
    SCOUTNET_ROSTER_RESULT result;
    const CString advancement = report.empty() ? CString() : WriteImportFile("adv.txt", report);
    EXPECT_TRUE(ImportScoutNetRoster(WriteImportFile("roster.csv", roster), advancement, result));
    return result;
  }
  // The listed scout or adult with this last name: its slot, -1 for none.
  template <class Index>
  static int SlotOf(const Index& index, const char* last) {
    for (int p = 1; p <= index.Listed(); ++p)
      if (std::string(index.LastName[index.Order[p]]) == last) return index.Order[p];
    return -1;
  }
};

// The file dialog's next answer: path chosen.
inline void ChooseFile(const CString& path) {
  ExpectFileDialog([path](FileDialogRequest& request) {
    request.chosen = {path};
    return true;
  });
}

// The dialog on the roster and the report: Yes to the report's question, No
// to the one after it; the dialog stays open and is cancelled.
inline void DeclineTheImport(const CString& roster, const CString& report) {
  ExpectDialog(CImportScoutNetDlg::IDD, [&](CHeadlessUser& user) {
    ChooseFile(roster);
    ChooseFile(report);
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(CImportScoutNetDlg(nullptr).DoModal(), IDCANCEL);
}
