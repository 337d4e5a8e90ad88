// The source part the active and archive dialogs share: an edition button
// puts the edition's usual location back, and Browse runs the folder picker
// with the dialog's own caption and keeps the location when it is cancelled.
#include <gtest/gtest.h>

#include <functional>

#include "converter/app/conversion_run.h"
#include "converter/app/convert_active_dlg.h"
#include "converter/app/convert_archive_dlg.h"
#include "converter/app/editions.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "tests/converter/app/conversion_fixture.h"

namespace {

constexpr UINT kKestraneButton = 1000, k2005Button = 1002, kBrowseButton = 1005, kLocationEdit = 1008;

using SourceDialogTest = ConversionTest;

struct SourceDialogCase {
  const char* name;
  UINT templateId;
  const char* pickerTitle;
  CString keLocation;     // after the Kestrane button
  CString location2005;   // after the 2005 button
};

TEST_F(SourceDialogTest, EditionsAndBrowseFillTheLocation) {
  const SourceDialogCase cases[] = {
      {"active", CConvertActiveDlg::IDD, "Location of Active Data Files", DefaultActiveLocation(kEditionKE),
       DefaultActiveLocation(kEdition2005)},
      {"archive", CConvertArchiveDlg::IDD, "Location of Archive Data Files", JoinPath(oldProgram_, "Archive"),
       JoinPath(source_, "Archive 1")},
  };
  for (const auto& c : cases) {
    ExpectDialog(c.templateId, [&c](CHeadlessUser& user) {
      user.Click(kKestraneButton);
      EXPECT_EQ(user.Text(kLocationEdit), c.keLocation) << c.name;
      user.Click(k2005Button);
      EXPECT_EQ(user.Text(kLocationEdit), c.location2005) << c.name;
      ExpectFolderDialog([&c](FolderDialogRequest& r) {
        EXPECT_EQ(r.title, c.pickerTitle);
        EXPECT_EQ(r.selection, c.location2005);
        r.chosen = "/media/stick/old";
        return true;
      });
      user.Click(kBrowseButton);
      EXPECT_EQ(user.Text(kLocationEdit), "/media/stick/old") << c.name;
      ExpectFolderDialog([](FolderDialogRequest&) { return false; });
      user.Click(kBrowseButton);
      EXPECT_EQ(user.Text(kLocationEdit), "/media/stick/old") << c.name;
      user.Click(IDCANCEL);
    });
    if (c.templateId == CConvertActiveDlg::IDD) {
      CConvertActiveDlg dialog(nullptr);
      dialog.DoModal();
    } else {
      CConvertArchiveDlg dialog(kEdition2005, source_, nullptr);
      dialog.DoModal();
    }
  }
}

}  // namespace
