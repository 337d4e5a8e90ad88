/*
 * Runs the dialog that replaces a unit's scouts and families from a membership export. OnOK
 * carries the whole import: it picks and checks the file, reads it into rows, groups the rows into
 * households, asks before erasing, saves, then reports. The rows vector has to stay unchanged from
 * reading to the last list, because the nameless entries are positions in it. Nothing is saved
 * until households exist and the user has agreed.
 */
#include "program/exchange/import_mis_dlg.h"

#include <algorithm>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/commdlg.h"
#include "program/shared/import_errors.h"
#include "program/exchange/import_lines.h"
#include "program/exchange/lds_membership.h"
#include "program/records/member_indexes.h"

BEGIN_MESSAGE_MAP(CImportMISDlg, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CImportMISDlg::CImportMISDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CImportMISDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Stores the position of the checked button within the radio group that starts at IDC_MIS, so
  // the group's order in the dialog template must match the values 0 and 1 of m_ExportType.
  DDX_Radio(pDX, IDC_MIS, m_ExportType);
}

void CImportMISDlg::OnHelp() { ViewHelp("03.08"); }

namespace {

// The lines passed over in the import's error list, by the file's line numbers.
void ListPassedOverLines(std::vector<int> tooLong, const std::vector<MEMBERSHIP_ROW>& rows,
                         const std::vector<int>& nameless) {
  const auto entries = [](std::vector<int> lines) {
    std::sort(lines.begin(), lines.end());
    std::vector<CString> entries;
    for (int line : lines) {
      CString entry;
      entry.Format("Line %d", line);
      entries.push_back(entry);
    }
    return entries;
  };
  std::vector<int> namelessLines;
  // Each nameless entry is an index into rows, not a line number; the row's own line is what the
  // user can find in the file.
  for (int row : nameless) namelessLines.push_back(rows[static_cast<size_t>(row)].line);
  CString longer;
  longer.Format("These lines of the membership file are longer than %d characters and were passed over.",
                MEMBERSHIP_LINE);
  ListImportErrors({{longer, entries(tooLong)},
                    {"These boys of scout age have no last or first name in the membership file and were not "
                     "imported: enter them on their sheets.",
                     entries(namelessLines)}},
                   false,
                   "Some lines of the membership file were passed over.\n\nPrint the following list for use as a "
                   "reference for correcting them.",
                   "Some lines of the membership file were passed over. Their list could not be written to ");
}

// Where the reading stopped and the text read otherwise, each after a
// blank line; empty for neither.
CString ReadNotes(const MEMBERSHIP_READ& read) {
  // Every note brings its own leading blank line, so the caller can append the result to a message
  // without testing it.
  CString notes;
  const CString stop = ImportStopText(read.stop, nullptr, nullptr);
  if (!stop.IsEmpty()) notes += "\n\n" + stop;
  if (read.text.Any()) notes += "\n\n" + TextReadText(read.text);
  return notes;
}

}  // namespace

// Each early return leaves the dialog open for another try; only a saved import reaches EndDialog.
void CImportMISDlg::OnOK() {
  UpdateData(TRUE);
  CFileDialog files(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, nullptr, this);
  if (files.DoModal() != IDOK) return;
  const CString path = files.GetPathName();
  if (RefuseImportFile(path, MEMBERSHIP_BYTES, "a membership export", "Nothing was imported.")) return;
  std::vector<MEMBERSHIP_ROW> rows;
  MEMBERSHIP_READ read;
  std::vector<int> nameless;
  if (!ReadMembershipRows(path, m_ExportType, rows, &read)) {
    Error("Unable to open import file.", "Error");
    return;
  }
  // The whole file is read and grouped first: a wrong or empty file
  // leaves the unit's scouts and families as they are.
  const std::vector<MEMBERSHIP_HOUSEHOLD> households = GroupMembership(rows, GetTodaysDate(false), &nameless);
  if (households.empty()) {
    CString text;
    // Names the format that was not chosen: with MLS selected, the message suggests the file may
    // be an MIS export.
    text.Format("Unable to import data - This file may either be an %s export or is not a valid file.",
                m_ExportType == MIS_EXPORT ? "MLS" : "MIS");
    Message(text + ReadNotes(read), "Info");
    ListPassedOverLines(read.tooLong, rows, nameless);
    return;
  }
  // A unit without listed scouts is not asked.
  if (ScoutIndex.Listed() > 0 &&
      !YesNo("Importing this file will erase any existing scouts/parents in your unit database.\n\nDo you wish to "
             "continue?",
             "Warning", true))
    return;
  bool saved = false;
  {
    // The inner block ends the wait cursor before any box appears.
    CWaitCursor wait;
    saved = SaveMembership(rows, households);
  }
  if (!saved) return;
  // Counted from the index after the save, so the message gives the scouts now listed, not the
  // rows read.
  const int count = ScoutIndex.Listed();
  CString text;
  text.Format("Import complete - (%d record%s imported)", count, count == 1 ? "" : "s");
  // Lines left unread and characters read as '?' are told in a box that
  // waits for the user.
  const CString notes = ReadNotes(read);
  if (notes.IsEmpty())
    Success(text, "Info", 75);
  else
    Message(text + notes, "Info");
  ListPassedOverLines(read.tooLong, rows, nameless);
  EndDialog(IDOK);
}

void ImportFromMIS() {
  CImportMISDlg dialog(nullptr);
  dialog.DoModal();
}
