#include "program/reports/members/rep_scout_user_fields_dlg.h"

#include <cstddef>
#include <cstring>

#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "library/reporting/record_fields.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1508, IDC_FIRST_TEXT = 3220, IDC_FIRST_CHECK = 1284, IDC_REMARKS = 2411,
              IDC_EMAIL = 1780, IDC_DOUBLE_SPACE = 1533, IDC_TITLE = 3229;
constexpr int kScoutLines = 16;  // name, second address, three field lines, ten lines of remarks
constexpr int kRemarksLines = 10;

// The unit's labels with those of the fields not ticked emptied, so that
// only the ticked fields print.
OTHER_FIELD_LABELS ChosenLabels(const SCOUT_USER_FIELDS_CHOICES& choices) {
  OTHER_FIELD_LABELS labels = UnitInfo.ScoutFieldLabels;
  for (int field = 0; field < 4; ++field) {
    if (!choices.text[field]) CopyText(labels.Text[field], "");
    if (!choices.check[field]) CopyText(labels.Check[field], "");
  }
  return labels;
}

// The household's phone; a scout without a household has none.
bool ReadHomePhone(CString& phone) {
  phone.Empty();
  if (ScoutData.FamilyRecord < 0) return true;
  if (!ParentData.Read(ScoutData.FamilyRecord)) return false;
  phone = BuildPhone(ParentData.HomePhone, false, Preferences.HiddenFields.HidePhones);
  return true;
}

}  // namespace

bool BuildScoutUserFieldsReport(const SCOUT_USER_FIELDS_CHOICES& choices) {
  const OTHER_FIELD_LABELS labels = ChosenLabels(choices);
  if (!BeginReport(true, 0, 0)) return false;
  CString title = choices.title;
  CopyText(Header.Title, title.Trim().IsEmpty() ? UnitTitle("Scout Selected Remarks") : choices.title);
  StartPage(0, true);

  int printed = 0;
  char lines[kScoutLines][REPORT_LINE_CHARS];
  int32_t codes[kScoutLines][REPORT_LINE_CODES];
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (!ScoutFilter.Passes(slot, false)) continue;
    CString phone;
    if (!ScoutData.Read(slot) || !ReadHomePhone(phone)) break;
    std::memset(lines, 0, sizeof lines);
    std::memset(codes, 0, sizeof codes);
    int count = 0;
    const auto add = [&](const CString& text) {
      CopyText(lines[count], REPORT_LINE_CHARS, text);
      for (int i = 0; const int32_t code : {32, 3, 15, 30}) codes[count][i++] = code;
      ++count;
    };
    add(ScoutIndex.GetName(slot, true) + "\t" + phone + "\t" + (choices.email ? GetScoutEmail(0) : CString()));
    const CString second = GetScoutEmail(1);
    if (choices.email && !second.IsEmpty()) add("\t\t\t" + second);
    BuildOtherFields(lines, codes, count, &labels, &ScoutData.Other, 2);
    if (choices.remarks) {
      const CString remarks = GetScoutRemarks(nullptr, false);
      BuildParagraph(count + kRemarksLines, count, remarks.IsEmpty() ? " " : remarks.GetString(), lines, codes,
                     "Remarks", 9, 2, false, 0);
    }
    BuildReportLines(lines, codes, count, true);
    BlankLine(choices.doubleSpace ? 1 : 0);
    ++printed;
  }
  SetCountNote(printed, "Scout");
  return EndReport(true);
}

CRepScoutUserFields::CRepScoutUserFields(CWnd* parent) : CReportDialog(IDD, parent, "12.11e") {
  for (int field = 0; field < 4; ++field) {
    Remember(offsetof(PREFERENCES, ScoutUserFields.TextField) + field * sizeof(int32_t), m_choices.text[field], 0, 1);
    Remember(offsetof(PREFERENCES, ScoutUserFields.CheckBox) + field * sizeof(int32_t), m_choices.check[field], 0, 1);
  }
  Remember(offsetof(PREFERENCES, ScoutUserFields.Remarks), m_choices.remarks, 0, 1);
  Remember(offsetof(PREFERENCES, ScoutUserFields.IncludeEmail), m_choices.email, 1, 1);
  Remember(offsetof(PREFERENCES, ScoutUserFields.Setting), m_choices.doubleSpace, 1, 1);
}

void CRepScoutUserFields::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  for (int field = 0; field < 4; ++field) {
    DDX_Check(pDX, IDC_FIRST_TEXT + field, m_choices.text[field]);
    DDX_Check(pDX, IDC_FIRST_CHECK + field, m_choices.check[field]);
  }
  DDX_Check(pDX, IDC_REMARKS, m_choices.remarks);
  DDX_Check(pDX, IDC_EMAIL, m_choices.email);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  DDX_Text(pDX, IDC_TITLE, m_choices.title);
}

// A field the unit has not labelled cannot be chosen.
BOOL CRepScoutUserFields::OnInitDialog() {
  CReportDialog::OnInitDialog();
  const OTHER_FIELD_LABELS& labels = UnitInfo.ScoutFieldLabels;
  for (int field = 0; field < 4; ++field) {
    ShowField(IDC_FIRST_TEXT + field, FieldText(labels.Text[field]), m_choices.text[field]);
    ShowField(IDC_FIRST_CHECK + field, FieldText(labels.Check[field]), m_choices.check[field]);
  }
  UpdateData(FALSE);
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  return TRUE;
}

void CRepScoutUserFields::ShowField(int boxId, const CString& label, int& chosen) {
  CWnd* box = GetDlgItem(boxId);
  if (label.IsEmpty()) {
    chosen = 0;
    box->EnableWindow(FALSE);
  } else {
    box->SetWindowText(label);
  }
}

bool CRepScoutUserFields::BuildReport() { return BuildScoutUserFieldsReport(m_choices); }
