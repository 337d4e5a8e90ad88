// The imports open from their File > Import rows, after the importing
// note; the church's only for an LDS unit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "library/foundation/fyi_dlg.h"
#include "program/exchange/import_cub_scouts_dlg.h"
#include "program/exchange/import_data_dlg.h"
#include "program/exchange/import_mis_dlg.h"
#include "program/exchange/import_orvella_dlg.h"
#include "program/exchange/import_scoutnet_dlg.h"
#include "tests/program/frame/frame_fixture.h"

namespace {

class ImportCommands : public ProgramTest {};

TEST_F(ImportCommands, EachRowOpensItsDialogAfterTheImportingNote) {
  StartWithEmptyDataSet([] {
    DBAccess.SetPassword(0, DefaultAdministratorPassword());
    // Copied after the password is set in slot 0, so both hold the same bytes; copying first would
    // take the slot's earlier contents.
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
    UnitInfo.LDSUnit = 1;
  });
  Run([](CHeadlessUser& user) {
    const std::pair<UINT, UINT> rows[] = {{32778, CImportDataDlg::IDD},
                                          {32942, CImportOrvellaDlg::IDD},
                                          {32949, CImportScoutNetDlg::IDD},
                                          {32881, CImportCubScoutsDlg::IDD},
                                          {32973, CImportMISDlg::IDD}};
    for (const auto& row : rows) {
      const UINT command = row.first, dialog = row.second;
      SCOPED_TRACE(command);
      // Fresh for each row. Both scripts write to it by reference, so they must run before this
      // pass of the loop ends.
      std::vector<UINT> opened;
      // Both scripts are queued before the menu row is chosen, because the dialogs open and close
      // inside ChooseMenu.
      ExpectDialog(CFYI::IDD, [&opened](CHeadlessUser& note) {
        opened.push_back(CFYI::IDD);
        note.Click(IDOK);
      });
      ExpectDialog(dialog, [&opened, dialog](CHeadlessUser& shown) {
        opened.push_back(dialog);
        shown.Click(IDCANCEL);
      });
      user.ChooseMenu(command);
      // Comparing the whole list checks order and count: the note first, then the row's own
      // dialog, each once.
      EXPECT_EQ(opened, (std::vector<UINT>{CFYI::IDD, dialog}));
      // A script left waiting here could answer a dialog of the next row.
      EXPECT_EQ(PendingDialogScripts(), 0);
    }
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

}  // namespace
