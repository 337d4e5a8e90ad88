/*
 * Prints names and addresses as labels or envelopes, one per chosen member or one per household. A
 * run starts with BeginLabels, which opens the report, sets the lines per label and clears the
 * household marks; Room, FirstOfHousehold and Print rely on that state. LabelMembers then walks
 * one index, filters, lets a callback fill a CAddressLines and prints it. The choice in m_output
 * decides the room, the printing call and which settings the dialog shows. CMemberLabels supplies
 * the complete run for one kind of member and leaves only the text to its subclasses.
 */
#include "program/reports/general/label_dialog.h"

#include <algorithm>

#include "library/foundation/edit_box.h"
#include "library/foundation/record_formatters.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/general/envelope_settings_dlg.h"
#include "program/reports/general/label_settings_dlg.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_LABELS = 1916, IDC_ENVELOPES = 1917, IDC_SETTINGS = 2622, IDC_CURRENT = 3109;
constexpr int IDC_MEMBERS = 1508, IDC_HOUSEHOLD = 2155;
constexpr int kEnvelopePaper = 2, kPortrait = 0;
constexpr int kMemberLabelLines = 4;

}  // namespace

// The room is held to the size of m_lines, so the test in Add is enough to keep writes inside the
// array.
CAddressLines::CAddressLines(int room) : m_room(std::clamp(room, 0, LABEL_LINES)) {}

void CAddressLines::Add(const CString& line) {
  if (m_count < m_room) CopyText(m_lines[m_count++], LABEL_LINE_CHARS, line);
}

// Packs the address into a scratch block first, then sends each line through Add, so the name
// lines already there reduce what fits. With a room of 4 and one name line, at most three address
// lines are kept.
void CAddressLines::AddAddress(const ADDRESS& home, const ADDRESS* mailing) {
  char packed[LABEL_LINES][60] = {};
  const int count = mailing ? PackAddress(1, packed, home, *mailing, "", "") : PackAddress(1, packed, home, "", "");
  for (int i = 0; i < count; ++i) Add(packed[i]);
}

BEGIN_MESSAGE_MAP(CLabelDialog, CReportDialog)
  ON_BN_CLICKED(IDC_LABELS, OnOutputKind)
  ON_BN_CLICKED(IDC_ENVELOPES, OnOutputKind)
  ON_BN_CLICKED(IDC_SETTINGS, OnSettings)
END_MESSAGE_MAP()

CLabelDialog::CLabelDialog(UINT templateId, CWnd* parent, bool envelopes)
    : CReportDialog(templateId, parent, "12.06"), m_envelopes(envelopes) {}

void CLabelDialog::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // Without envelopes on offer the radio pair is left alone and m_output keeps its value, which
  // starts as labels.
  if (m_envelopes) DDX_Radio(pDX, IDC_LABELS, m_output);
}

BOOL CLabelDialog::OnInitDialog() {
  CReportDialog::OnInitDialog();
  ShowOutputKind();
  return TRUE;
}

void CLabelDialog::ShowOutputKind() {
  CString current;
  if (m_output == OUTPUT_ENVELOPES) {
    const CEditBox inches(CEditBox::kNumber, 0, 0, 2, "", " \"");
    current.Format("(Current envelopes: %s x %s)",
                   inches.Display(Preferences.PageSettings.EnvelopeWidth, true).GetString(),
                   inches.Display(Preferences.PageSettings.EnvelopeHeight, true).GetString());
  } else {
    const LABEL_SETTINGS& labels = Preferences.PageSettings.MailingLabels;
    // Three across and ten down show as 30 per page.
    current.Format("(Current labels: %d per page)", labels.Across * labels.Down);
  }
  SetDlgItemText(IDC_CURRENT, current);
  if (m_envelopes)
    SetDlgItemText(IDC_SETTINGS,
                   m_output == OUTPUT_ENVELOPES ? "Change &Envelope Settings..." : "Change &Label Settings...");
}

void CLabelDialog::OnOutputKind() {
  // The click has to reach m_output first, because ShowOutputKind reads the member and not the
  // buttons.
  UpdateData(TRUE);
  ShowOutputKind();
}

void CLabelDialog::OnSettings() {
  UpdateData(TRUE);
  if (m_output == OUTPUT_ENVELOPES) {
    // The dialog gets pointers to the five return address lines, the same strings Print later puts
    // on each envelope.
    CEnvelopeSettingsDlg settings(&m_return[0], &m_return[1], &m_return[2], &m_return[3], &m_return[4], this);
    settings.DoModal();
  } else {
    CLabelSettingsDlg settings(CLabelSettingsDlg::MAILING_LABELS, this);
    settings.DoModal();
  }
  // The settings may have changed, so the line that names them is written again.
  ShowOutputKind();
}

// Must run before any label of a report: marks left from an earlier run would suppress households
// in this one. Envelopes pass 0 for the line count, and Room then gives them the full LABEL_LINES.
bool CLabelDialog::BeginLabels(int linesPerLabel) {
  m_labelled.fill(false);
  m_linesPerLabel = linesPerLabel;
  return m_output == OUTPUT_ENVELOPES ? BeginReport(false, 0, kEnvelopePaper)
                                      : BeginReport(false, linesPerLabel, kPortrait);
}

int CLabelDialog::Room() const { return m_output == OUTPUT_ENVELOPES ? LABEL_LINES : m_linesPerLabel; }

void CLabelDialog::Print(CAddressLines& lines, bool centre) {
  if (m_output == OUTPUT_ENVELOPES)
    PrintEnvelope(m_return[0], m_return[1], m_return[2], m_return[3], m_return[4], lines.Lines(), lines.Count());
  else
    PrintLabel(lines.Lines(), true, false, centre);
}

bool CLabelDialog::FirstOfHousehold(int family) {
  // Numbers outside 0 to 249 have no mark to set, so each such member counts as first and gets a
  // label.
  if (family < 0 || family >= static_cast<int>(m_labelled.size())) return true;
  if (m_labelled[static_cast<size_t>(family)]) return false;
  m_labelled[static_cast<size_t>(family)] = true;
  return true;
}

namespace {

// A kind other than the three named falls to MBCIndex. SlotAt and Passes have the same default, so
// position, slot and filter stay with one kind.
int Listed(REPORT_MEMBERS kind) {
  switch (kind) {
    case MEMBERS_SCOUTS: return ScoutIndex.Listed();
    case MEMBERS_ADULTS: return AdultIndex.Listed();
    case MEMBERS_POCS: return POCIndex.Listed();
    default: return MBCIndex.Listed();
  }
}

int SlotAt(REPORT_MEMBERS kind, int position) {
  switch (kind) {
    case MEMBERS_SCOUTS: return ScoutIndex.SlotAt(position);
    case MEMBERS_ADULTS: return AdultIndex.SlotAt(position);
    case MEMBERS_POCS: return POCIndex.SlotAt(position);
    default: return MBCIndex.SlotAt(position);
  }
}

bool Passes(REPORT_MEMBERS kind, int slot) {
  switch (kind) {
    case MEMBERS_SCOUTS: return ScoutFilter.Passes(slot, false);
    case MEMBERS_ADULTS: return AdultFilter.Passes(slot, false);
    case MEMBERS_POCS: return POCFilter.Passes(slot, false);
    default: return MBCFilter.Passes(slot, false);
  }
}

}  // namespace

// Positions in the index count from 1. A failed fill ends the walk without telling the caller, and
// the labels printed up to then remain in the report.
void CLabelDialog::LabelMembers(REPORT_MEMBERS kind, bool householdRule, const MemberLines& fill, bool centre) {
  for (int p = 1; p <= Listed(kind); ++p) {
    const int slot = SlotAt(kind, p);
    if (!Passes(kind, slot)) continue;
    CAddressLines lines(Room());
    int household = -1;
    if (!fill(slot, lines, household)) return;
    // The household is known only after fill, and the test also marks it. Members the filter
    // refused never get here, so they can't use up their household's label.
    if (householdRule && !FirstOfHousehold(household)) continue;
    Print(lines, centre);
  }
}

bool CLabelDialog::AdultLines(int slot, bool mailing, CAddressLines& lines, int& household) {
  if (!AdultData.Read(slot)) return false;
  // The family number is the link without its last digit: a link of 123 gives household 12.
  household = HouseholdOf(AdultData.RelativeLink);
  lines.Add(BuildFullName(AdultData.Name, false, true));
  lines.AddAddress(AdultData.HomeAddress, mailing ? &AdultData.MailAddress : nullptr);
  return true;
}

CMemberLabels::CMemberLabels(UINT templateId, CWnd* parent, REPORT_MEMBERS kind, int entry, size_t formOffset,
                             size_t householdOffset)
    : CLabelDialog(templateId, parent, true), m_kind(kind), m_entry(entry) {
  Remember(formOffset, m_output, 0, 1);
  Remember(householdOffset, m_household, 0, 1);
}

void CMemberLabels::DoDataExchange(CDataExchange* pDX) {
  CLabelDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_HOUSEHOLD, m_household);
}

BOOL CMemberLabels::OnInitDialog() {
  CLabelDialog::OnInitDialog();
  SetupMemberCombo(IDC_MEMBERS, m_kind, m_entry);
  return TRUE;
}

bool CMemberLabels::BuildReport() {
  if (!BeginLabels(kMemberLabelLines)) return false;
  // The lambda passes each slot to the virtual MemberLines, whose name hides the base's function
  // type here. FinishReport runs even when a failed read cut the walk short.
  LabelMembers(m_kind, m_household != 0,
               [this](int slot, CAddressLines& lines, int& household) { return MemberLines(slot, lines, household); });
  return FinishReport();
}
