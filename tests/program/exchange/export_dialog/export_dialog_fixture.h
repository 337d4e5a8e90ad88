// The Export Data dialog over the small unit of the export writer's tests:
// the dialog run by a script, what its lists show, and export formats
// written and read byte by byte.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "platform/controls.h"
#include "platform/headless.h"
#include "program/exchange/export_data_dlg.h"
#include "tests/program/exchange/export_writer/export_fixture.h"
#include "tests/support/test_support.h"

class ExportDialogTest : public ExportTest {
 protected:
  using Dlg = CExportDataDlg;

  void SetUp() override {
    ExportTest::SetUp();
    CopyText(UserList.ActivityType[0], "Camping");
    CopyText(UserList.ActivityType[2], "Hiking");
  }

  // Opens the dialog from its menu row, runs the script and closes it.
  static void Run(const std::function<void(CHeadlessUser&)>& script) {
    ExpectDialog(Dlg::IDD, [&script](CHeadlessUser& user) {
      script(user);
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    ExportData();
  }

  static std::vector<std::string> Items(CHeadlessUser& user, UINT id) {
    std::vector<std::string> items;
    for (const CString& item : user.Items(id)) items.push_back(item.GetString());
    return items;
  }
  // The names of a field list's items (the text before the first tab).
  static std::vector<std::string> Names(CHeadlessUser& user, UINT id) {
    std::vector<std::string> names;
    for (const std::string& item : Items(user, id)) names.push_back(item.substr(0, item.find('\t')));
    return names;
  }
  static std::vector<int> Numbers(CHeadlessUser& user, UINT id) {
    auto* list = static_cast<CListBox*>(user.Item(id));
    std::vector<int> numbers;
    for (int i = 0; i < list->GetCount(); ++i) numbers.push_back(static_cast<int>(list->GetItemData(i)));
    return numbers;
  }
  static std::vector<int> Selected(CHeadlessUser& user, UINT id) {
    auto* list = static_cast<CListBox*>(user.Item(id));
    std::vector<int> selected;
    for (int i = 0; i < list->GetCount(); ++i)
      if (list->GetSel(i) > 0) selected.push_back(i);
    return selected;
  }
  // Ctrl-clicks the items of a list with these names (the first of each).
  static void Pick(CHeadlessUser& user, UINT id, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const std::vector<std::string> shown = Names(user, id);
      for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == name) {
          user.ToggleItem(id, static_cast<int>(i));
          break;
        }
    }
  }
  // Adds the available fields with these names, one by one.
  static void AddFields(CHeadlessUser& user, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      Pick(user, Dlg::IDC_AVAILABLE, {name});
      user.Click(Dlg::IDC_ADD);
    }
  }

  static CString FormatPath(const char* name) { return JoinPath(CustomFolder(), CString(name) + ".xpt"); }

  // An export format file as its layout gives it: six ints, 80 zero bytes
  // and the field list, zero-filled to 20,104 bytes.
  static std::string FormatFile(std::vector<int32_t> ints, const std::string& list) {
    std::string bytes(20104, '\0');
    for (size_t i = 0; i < ints.size(); ++i)
      for (size_t b = 0; b < 4; ++b)
        bytes[4 * i + b] = static_cast<char>((static_cast<uint32_t>(ints[i]) >> (8 * b)) & 0xFF);
    bytes.replace(104, list.size(), list);
    return bytes;
  }
};
