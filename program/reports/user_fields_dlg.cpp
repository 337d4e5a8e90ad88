/*
 * Prints a report of members with their phone, e-mail, ticked unit fields and remarks, and runs
 * the dialog that gathers the choices for it. The dialog ties its choices to stored preferences on
 * construction, drops the ticks of unlabelled fields on opening, and passes the choices to the
 * builder. The builder takes what differs between member kinds from a USER_FIELDS_KIND, walks that
 * kind's index and composes one block of lines for each member that passes.
 */
#include "program/reports/user_fields_dlg.h"

#include <cstring>

#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "library/reporting/record_fields.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_MEMBERS = 1508, IDC_FIRST_TEXT = 3220, IDC_FIRST_CHECK = 1284, IDC_REMARKS = 2411,
              IDC_EMAIL = 1780, IDC_DOUBLE_SPACE = 1533, IDC_TITLE = 3229;
constexpr int kMemberLines = 16;  // name, second address, three field lines, ten lines of remarks

// The unit's labels with those of the fields not ticked emptied, so that
// only the ticked fields print.
OTHER_FIELD_LABELS ChosenLabels(const USER_FIELDS_CHOICES& choices, const OTHER_FIELD_LABELS& unitLabels) {
  // Works on a copy, so the unit's own labels keep their text for later reports.
  OTHER_FIELD_LABELS labels = unitLabels;
  for (int field = 0; field < 4; ++field) {
    if (!choices.text[field]) CopyText(labels.Text[field], "");
    if (!choices.check[field]) CopyText(labels.Check[field], "");
  }
  return labels;
}

}  // namespace

bool BuildUserFieldsReport(const USER_FIELDS_CHOICES& choices, const USER_FIELDS_KIND& kind) {
  const OTHER_FIELD_LABELS labels = ChosenLabels(choices, *kind.labels);
  if (!BeginReport(true, 0, 0)) return false;
  CString title = choices.title;
  // Trim changes the local copy, which merely decides whether the title counts as blank; a typed
  // title reaches the header as it was typed.
  CopyText(Header.Title, title.Trim().IsEmpty() ? UnitTitle(kind.titleWords) : choices.title);
  StartPage(0, true);

  int printed = 0;
  char lines[kMemberLines][REPORT_LINE_CHARS];
  int32_t codes[kMemberLines][REPORT_LINE_CODES];
  for (int p = 1; p <= kind.listed(); ++p) {
    const int slot = kind.slotAt(p);
    if (!kind.passes(slot)) continue;
    USER_FIELDS_MEMBER member;
    // A failed read leaves the loop, not the function: the report is still closed, with a count of
    // the members printed so far.
    if (!kind.read(slot, member)) break;
    // The buffers serve one member after another, so without clearing, a short block could carry
    // lines or codes of a longer one before it.
    std::memset(lines, 0, sizeof lines);
    std::memset(codes, 0, sizeof codes);
    int count = 0;
    // Fills the next free line and gives it the kind's four column codes; count moves on by
    // reference, so later steps continue below it.
    const auto add = [&](const CString& text) {
      CopyText(lines[count], REPORT_LINE_CHARS, text);
      std::memcpy(codes[count], kind.codes, sizeof kind.codes);
      ++count;
    };
    add(member.name + "\t" + member.phone + "\t" + (choices.email ? member.email1 : CString()));
    // Three tabs pass over name, phone kind and phone number, which puts the second address in the
    // e-mail column.
    if (choices.email && !member.email2.IsEmpty()) add("\t\t\t" + member.email2);
    BuildOtherFields(lines, codes, count, &labels, member.fields, 2);
    if (choices.remarks)
      BuildParagraph(kind.remarksShareRoom ? kind.remarksLines : count + kind.remarksLines, count,
                     member.remarks.IsEmpty() ? " " : member.remarks.GetString(), lines, codes, "Remarks", 9, 2,
                     false, 0);
    BuildReportLines(lines, codes, count, true);
    BlankLine(choices.doubleSpace ? 1 : 0);
    ++printed;
  }
  SetCountNote(printed, kind.countWord);
  return EndReport(true);
}

// Keeps a reference to kind, not a copy, so kind must outlive the dialog.
CUserFieldsDialog::CUserFieldsDialog(int idd, CWnd* parent, const char* helpTopic, size_t preferences,
                                     const USER_FIELDS_KIND& kind, int entry)
    : CReportDialog(static_cast<UINT>(idd), parent, helpTopic), m_kind(kind), m_entry(entry) {
  for (int field = 0; field < 4; ++field) {
    // The four values lie side by side as 32-bit integers: field 2 is found 8 bytes past the start
    // of TextField.
    Remember(preferences + offsetof(USER_FIELDS_OPTIONS, TextField) + field * sizeof(int32_t), m_choices.text[field],
             0, 1);
    Remember(preferences + offsetof(USER_FIELDS_OPTIONS, CheckBox) + field * sizeof(int32_t), m_choices.check[field],
             0, 1);
  }
  Remember(preferences + offsetof(USER_FIELDS_OPTIONS, Remarks), m_choices.remarks, 0, 1);
  Remember(preferences + offsetof(USER_FIELDS_OPTIONS, IncludeEmail), m_choices.email, 1, 1);
  Remember(preferences + offsetof(USER_FIELDS_OPTIONS, Setting), m_choices.doubleSpace, 1, 1);
}

void CUserFieldsDialog::DoDataExchange(CDataExchange* pDX) {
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
BOOL CUserFieldsDialog::OnInitDialog() {
  CReportDialog::OnInitDialog();
  const OTHER_FIELD_LABELS& labels = *m_kind.labels;
  for (int field = 0; field < 4; ++field) {
    ShowField(IDC_FIRST_TEXT + field, FieldText(labels.Text[field]), m_choices.text[field]);
    ShowField(IDC_FIRST_CHECK + field, FieldText(labels.Check[field]), m_choices.check[field]);
  }
  // ShowField may have cleared ticks in m_choices; this brings the boxes into line with them.
  UpdateData(FALSE);
  SetupMemberCombo(IDC_MEMBERS, m_kind.members, m_entry);
  return TRUE;
}

void CUserFieldsDialog::ShowField(int boxId, const CString& label, int& chosen) {
  CWnd* box = GetDlgItem(boxId);
  if (label.IsEmpty()) {
    // A remembered tick is dropped along with the label, since the user could not untick a
    // disabled box.
    chosen = 0;
    box->EnableWindow(FALSE);
  } else {
    box->SetWindowText(label);
  }
}

bool CUserFieldsDialog::BuildReport() { return BuildUserFieldsReport(m_choices, m_kind); }
