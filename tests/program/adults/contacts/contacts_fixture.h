// Contact records built byte by byte (offsets of the 2,620-byte record) and
// a helper that runs the contact record dialog with a script.
#pragma once
#include <cstdio>
#include <cstring>

#include "program/adults/poc_data_dlg.h"
#include "program/records/user_list.h"
#include "tests/program/adults/adults_fixture.h"

class ContactsTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    POCFilter.Reset(false);
    UserList.Reset();
    ASSERT_TRUE(UserList.Write());
  }

  static RecordImage Contact(const char* first, const char* last, const char* organization = "") {
    RecordImage poc = POC();
    Name(poc, kPOCName, first, last, first);
    poc.Text(kPOCCity, "Oldtown").Text(kPOCOrganization, organization);
    return poc;
  }

  // Runs the dialog on the contact of the slot (edit) or blank (add).
  static INT_PTR RunContact(int mode, int slot, DialogScript script, int selection = SELECT_ALL) {
    if (mode == POC_EDIT) POCIndex.Current = POCIndex.GetIndex(slot);
    CPOCDataDlg dialog(mode, selection, false, false, false, nullptr);
    ExpectDialog(CPOCDataDlg::IDD, std::move(script));
    return dialog.DoModal();
  }

  // The names of the listed contacts in index order.
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (int p = 1; p <= POCIndex.Listed(); ++p)
      names.emplace_back(static_cast<const char*>(POCIndex.GetName(POCIndex.Order[p], false)));
    return names;
  }
};
