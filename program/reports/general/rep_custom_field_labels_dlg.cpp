/*
 * Prints a label for each chosen member with the name and the fields picked in up to four lists.
 * OnMembers runs at start and on each switch between scouts and adults, and refills the member
 * list and the field lists. Each list entry carries a field value, which DoDataExchange copies to
 * m_field; BuildReport then lets ScoutFieldLines or AdultFieldLines turn those values into lines.
 */
#include "program/reports/general/rep_custom_field_labels_dlg.h"

#include <iterator>

#include "library/foundation/record_formatters.h"
#include "library/reporting/page_file.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"

namespace {

constexpr int IDC_SCOUTS = 2068, IDC_ADULTS = 2070, IDC_MEMBERS = 1508, IDC_NAME_FIELD = 1634, IDC_FIRST_FIELD = 1635;
constexpr int kLinesPerLabel = 6;
constexpr int kAdultLeadersItem = 1;
constexpr int kFields = 4;

// The first four values mean the same for scouts and adults. From 4 on they part: 4 is the rank
// for a scout but the first user-defined field for an adult, so a value is only good together with
// m_adults.
enum { FIELD_HOME_PHONE, FIELD_EMAIL1, FIELD_EMAIL2, FIELD_POSITIONS, FIELD_RANK, FIELD_PATROL, FIELD_SCHOOL };
// FillFieldLists numbers these names by position, so their order, followed by that of
// kScoutFields, must match the enum.
constexpr const char* kCommonFields[] = {"Home Phone", "Email 1", "Email 2", "Leadership Position(s)"};
constexpr const char* kScoutFields[] = {"Rank", "Patrol", "School/Grade"};
// Values past the named fields are the user-defined fields in order.
constexpr int kScoutUserFields = 7, kAdultUserFields = 4;

// The home phone without its type word.
CString PlainPhone(PHONE_NUMBER phone) {
  // The phone came in by value, so clearing the type leaves the record as it was.
  phone.Type = 0;
  return BuildPhone(phone, false, Preferences.HiddenFields.HidePhones);
}

// The titles lie one after another in fixed widths: with a width of 30, title 2 starts at offset
// 60. Blank titles are skipped, so a member with no position gets no line for this field, and one
// with several gets several.
void AddPositions(CAddressLines& lines, const char* titles, size_t width, int count) {
  for (int i = 0; i < count; ++i) {
    const CString title = FieldText(titles + width * static_cast<size_t>(i), width);
    if (!title.IsEmpty()) lines.Add(title);
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CRepCustomFieldLabels, CLabelDialog)
  ON_BN_CLICKED(IDC_SCOUTS, OnMembers)
  ON_BN_CLICKED(IDC_ADULTS, OnMembers)
END_MESSAGE_MAP()

CRepCustomFieldLabels::CRepCustomFieldLabels(CWnd* parent) : CLabelDialog(IDD, parent, false) {}

void CRepCustomFieldLabels::DoDataExchange(CDataExchange* pDX) {
  CLabelDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SCOUTS, m_adults);
  for (int k = 0; k < kFields; ++k) {
    // Only reading from the screen is handled, since FillFieldLists sets the selection itself. The
    // value comes from the item data and not the row, as rows shift when unlabelled fields are
    // left out. No selection gives -1.
    if (pDX->m_bSaveAndValidate) {
      auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_FIRST_FIELD + k));
      const int chosen = list->GetCurSel();
      m_field[k] = chosen < 0 ? -1 : static_cast<int>(list->GetItemData(chosen));
    }
  }
}

BOOL CRepCustomFieldLabels::OnInitDialog() {
  CLabelDialog::OnInitDialog();
  auto* name = static_cast<CComboBox*>(GetDlgItem(IDC_NAME_FIELD));
  name->SetCurSel(name->AddString("Name"));
  name->EnableWindow(FALSE);
  // Called by hand because no button has been clicked yet. It must follow the base call, as it
  // reads m_adults back from the radio buttons.
  OnMembers();
  return TRUE;
}

void CRepCustomFieldLabels::OnMembers() {
  // Brings m_adults up to date with the button just clicked before the lists are chosen by it.
  UpdateData(TRUE);
  if (m_adults)
    SetupMemberCombo(IDC_MEMBERS, MEMBERS_ADULTS, kAdultLeadersItem);
  else
    SetupMemberCombo(IDC_MEMBERS, MEMBERS_SCOUTS);
  FillFieldLists();
}

// A user-defined field without a label is left out; the others keep their
// values.
void CRepCustomFieldLabels::FillFieldLists() {
  const OTHER_FIELD_LABELS& labels = m_adults ? UnitInfo.AdultFieldLabels : UnitInfo.ScoutFieldLabels;
  const int userFirst = m_adults ? kAdultUserFields : kScoutUserFields;
  for (int k = 0; k < kFields; ++k) {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_FIRST_FIELD + k));
    list->ResetContent();
    const auto add = [list](const CString& text, int value) {
      // AddString returns the row where the text landed, so the value stays with its text wherever
      // that is. For scouts with only the first and third user labels set, the last two entries
      // carry 7 and 9.
      list->SetItemData(list->AddString(text), static_cast<DWORD_PTR>(value));
    };
    // The blank entry's -1 matches no case and fails the range tests in the line builders, so it
    // adds no line.
    add("", -1);
    int value = 0;
    for (const char* field : kCommonFields) add(field, value++);
    if (!m_adults)
      for (const char* field : kScoutFields) add(field, value++);
    for (int u = 0; u < 4; ++u) {
      const CString label = FieldText(labels.Text[u]);
      if (!label.IsEmpty()) add(label, userFirst + u);
    }
    // Each refill puts all four lists back on the blank entry, because an old value could mean
    // another field for the other kind of member.
    list->SetCurSel(0);
    // For adults the fourth list is disabled while on its blank entry, so it yields -1 and at most
    // three fields are printed.
    list->EnableWindow(!(m_adults && k == kFields - 1));
  }
}

bool CRepCustomFieldLabels::BuildReport() {
  if (!BeginLabels(kLinesPerLabel)) return false;
  CopyText(Report.Name, "Custom Field Labels");
  // The callback returns false for a member whose record cannot be read, before any line is added.
  LabelMembers(m_adults ? MEMBERS_ADULTS : MEMBERS_SCOUTS, false,
               [this](int slot, CAddressLines& lines, int&) {
                 return m_adults ? AdultFieldLines(slot, lines) : ScoutFieldLines(slot, lines);
               },
               true);
  return FinishReport();
}

bool CRepCustomFieldLabels::ScoutFieldLines(int slot, CAddressLines& lines) const {
  if (!ReadScoutAndFamily(slot)) return false;
  lines.Add(ScoutIndex.GetName(slot, true));
  for (int field : m_field) {
    switch (field) {
      case FIELD_HOME_PHONE: lines.Add(PlainPhone(ParentData.HomePhone)); break;
      case FIELD_EMAIL1: lines.Add(GetScoutEmail(0)); break;
      case FIELD_EMAIL2: lines.Add(GetScoutEmail(1)); break;
      case FIELD_POSITIONS:
        AddPositions(lines, ScoutData.PositionTitle[0], sizeof ScoutData.PositionTitle[0], SCOUT_POSITIONS);
        break;
      case FIELD_RANK: {
        // Rank serves as an index into RankName, so it is checked against RANK_SLOTS first. Zero
        // or an out-of-range rank adds an empty line.
        const int rank = ScoutIndex.Rank[slot];
        if (rank > 0 && rank < CAdvancementDefinitions::RANK_SLOTS)
          lines.Add(FieldText(AdvancementDefinitions().RankName[rank]));
        else
          lines.Add("");
        break;
      }
      case FIELD_PATROL: lines.Add(ScoutPatrolName(slot)); break;
      case FIELD_SCHOOL: {
        CString school;
        school.Format("%s (Grade %s)", FieldText(ScoutData.School).GetString(), FieldText(ScoutData.Grade).GetString());
        lines.Add(school);
        break;
      }
      default:
        // Value 8 reads Text[1], the second user-defined field. The test also keeps -1 from
        // becoming an index.
        if (field >= kScoutUserFields) lines.Add(FieldText(ScoutData.Other.Text[field - kScoutUserFields]));
    }
  }
  return true;
}

bool CRepCustomFieldLabels::AdultFieldLines(int slot, CAddressLines& lines) const {
  if (!AdultData.Read(slot)) return false;
  lines.Add(AdultIndex.GetName(slot, true));
  for (int field : m_field) {
    switch (field) {
      case FIELD_HOME_PHONE: lines.Add(PlainPhone(AdultData.Phone[0])); break;
      case FIELD_EMAIL1: lines.Add(GetAdultEmail(0)); break;
      case FIELD_EMAIL2: lines.Add(GetAdultEmail(1)); break;
      case FIELD_POSITIONS:
        AddPositions(lines, AdultData.PositionTitle[0], sizeof AdultData.PositionTitle[0], ADULT_POSITIONS);
        break;
      default:
        // User-defined fields begin at 4 here, so value 5 reads Text[1]; the scout-only fields
        // need no cases.
        if (field >= kAdultUserFields) lines.Add(FieldText(AdultData.OtherFields.Text[field - kAdultUserFields]));
    }
  }
  return true;
}
