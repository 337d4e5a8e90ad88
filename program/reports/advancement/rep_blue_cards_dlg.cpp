/*
 * Collects merit badge applications in a list box and prints them as cards with a layout of their
 * own. The list box is the only store of the applications: each line holds the card's text, and
 * its item data packs counselor and scout into one number, which Applications() hands on to the
 * build still packed. The layout goes from the remembered values or a preset into the edit boxes
 * and returns to m_layout in ValidateChoices, so the build depends on that having run. Selections
 * set from code send no notification, so the handlers are called by hand after them.
 */
#include "program/reports/advancement/rep_blue_cards_dlg.h"

#include <cstddef>
#include <cstdlib>

#include "library/foundation/get_text.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/shared/feature_notes.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/advancement/badge_choices.h"

namespace {

constexpr int IDC_SCOUT_COMBO = 1510, IDC_SCOUT_LIST = 1511, IDC_SCOUT_GROUP = 1512, IDC_UNIT = 1513,
              IDC_UNIT_NUMBER = 1514, IDC_BADGE = 1515, IDC_COUNSELOR = 1516, IDC_TEACHES_BADGE = 1517,
              IDC_DATE = 1518, IDC_SMALL = 1519, IDC_FULL_SIZE = 1520, IDC_LEFT_MARGIN = 1521,
              IDC_SPACING = 1525, IDC_SPACING_SPIN = 1526, IDC_FONT_SIZE = 1527, IDC_FONT_SPIN = 1528,
              IDC_ADD = 1529, IDC_ADD_BLANK = 1530, IDC_REMOVE = 1531, IDC_APPLICATIONS = 1532,
              IDC_APPLICATION_GROUP = 1534, IDC_STOCK_LINK = 1535;

// OnMembersChanged and OnAddBlankCards take index 0 for this entry; the leading space sorts it
// ahead of the names where a box sorts its strings.
constexpr char kNotSpecified[] = " (not specified)";
constexpr char kStockPage[] = "https://www.sembrix.com/quorvane/bluecards.html";
constexpr int kLinkColour = 0x007F00;  // RGB(0, 127, 0) when the preferences hold none

// The page settings of each card size: margins, card width and gutter in
// hundredths of an inch, blank lines between cards, font size in tenths.
const BLUE_CARD_LAYOUT kPresets[2] = {{140, 75, 200, 18, 1, 70}, {90, 55, 225, 20, 0, 75}};

// Ties a length edit box to its layout field through a member pointer, so that one loop can fill
// the boxes. The limit is in hundredths of an inch: 200 is two inches.
struct LENGTH_BOX {
  const char* name;
  int BLUE_CARD_LAYOUT::*value;
  int highest;
};
// Row i belongs to control IDC_LEFT_MARGIN + i (1521 to 1524), so the rows must stay in the order
// of the control ids.
const LENGTH_BOX kLengthBoxes[4] = {{"Left Margin", &BLUE_CARD_LAYOUT::leftMargin, 200},
                                    {"Top Margin", &BLUE_CARD_LAYOUT::topMargin, 200},
                                    {"Card Width", &BLUE_CARD_LAYOUT::cardWidth, 300},
                                    {"Gutter Spacing", &BLUE_CARD_LAYOUT::gutter, 200}};

// Nothing selected gives -1, the value the counselor box also stores for its "not specified"
// entry, so both read as no counselor.
int ItemData(const CComboBox& box) {
  const int entry = box.GetCurSel();
  return entry < 0 ? -1 : static_cast<int>(box.GetItemData(entry));
}

// AddString returns the place the entry landed, which in a sorted box need not be the end, so the
// data is attached to that index.
void AddEntry(CComboBox& box, const CString& text, int data) {
  box.SetItemData(box.AddString(text), static_cast<DWORD_PTR>(data));
}

}  // namespace

BEGIN_MESSAGE_MAP(CRepBlueCards, CReportDialog)
  ON_LBN_SELCHANGE(IDC_SCOUT_LIST, OnScoutsChanged)
  ON_CBN_SELCHANGE(IDC_BADGE, OnBadgeChanged)
  ON_BN_CLICKED(IDC_TEACHES_BADGE, OnTeachesBadge)
  ON_BN_CLICKED(IDC_SMALL, OnSmallCards)
  ON_BN_CLICKED(IDC_FULL_SIZE, OnFullSizeCards)
  ON_WM_VSCROLL()
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_ADD_BLANK, OnAddBlankCards)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
END_MESSAGE_MAP()

CRepBlueCards::CRepBlueCards(CWnd* parent) : CReportDialog(IDD, parent, "12.03p") {
  RefuseRebuild();
  BLUE_CARD_LAYOUT& l = m_layout;
  const BLUE_CARD_LAYOUT& full = kPresets[1];
  // Each call pairs a member with its preference field by byte offset. The last argument is the
  // same ceiling the edit box of that value gets in OnInitDialog, so a changed limit has to be
  // changed in both places.
  Remember(offsetof(PREFERENCES, BlueCards.SizeChoice), m_size, 1, 1);
  Remember(offsetof(PREFERENCES, BlueCards.LeftMargin), l.leftMargin, full.leftMargin, 200);
  Remember(offsetof(PREFERENCES, BlueCards.TopMargin), l.topMargin, full.topMargin, 200);
  Remember(offsetof(PREFERENCES, BlueCards.CardWidth), l.cardWidth, full.cardWidth, 300);
  Remember(offsetof(PREFERENCES, BlueCards.Gutter), l.gutter, full.gutter, 200);
  Remember(offsetof(PREFERENCES, BlueCards.VerticalSpacing), l.verticalSpacing, full.verticalSpacing, 6);
  Remember(offsetof(PREFERENCES, BlueCards.FontSize), l.fontSize, full.fontSize, 80);
}

void CRepBlueCards::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Date(pDX, m_dateEdit, m_date);
  DDX_Text(pDX, IDC_UNIT_NUMBER, m_unitNumber);
}

BOOL CRepBlueCards::OnInitDialog() {
  CReportDialog::OnInitDialog();
  ShowFeatureNote(NOTE_BLUE_CARDS, false);
  const int colour = Preferences.HighlightColor ? Preferences.HighlightColor : kLinkColour;
  m_stockLink.SubclassStatic(IDC_STOCK_LINK, this, kStockPage, static_cast<unsigned long>(colour),
                             static_cast<unsigned long>(-1));

  // Values stay whole numbers of hundredths and are shown with two decimals: 75 appears as 0.75.
  for (int i = 0; i < 4; ++i)
    m_lengthBoxes[i].SubclassEdit(IDC_LEFT_MARGIN + i, this, CEditBox::kNumber, 0, kLengthBoxes[i].highest, 2, "",
                                  " \"");
  m_spacingBox.SubclassEdit(IDC_SPACING, this, CEditBox::kNumber, 0, 6, 0, "", "");
  m_fontBox.SubclassEdit(IDC_FONT_SIZE, this, CEditBox::kNumber, 60, 80, 1, "", " pt");
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPACING_SPIN))->SetRange(0, 6);
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_FONT_SPIN))->SetRange(60, 80);
  const int tabStops[] = {130, 250, 500};
  static_cast<CListBox*>(GetDlgItem(IDC_APPLICATIONS))->SetTabStops(3, tabStops);
  m_dateEdit.SubclassEdit(IDC_DATE, this, "", 0);

  SetupMemberCombo(IDC_SCOUT_COMBO, MEMBERS_SCOUTS);
  auto* badges = static_cast<CComboBox*>(GetDlgItem(IDC_BADGE));
  FillMeritBadgeChoices(*badges, kNotSpecified);
  badges->SetCurSel(0);
  auto* units = static_cast<CComboBox*>(GetDlgItem(IDC_UNIT));
  for (int unit = 0; unit < 5; ++unit) AddEntry(*units, FieldText(AdvancementDefinitions().UnitWord[unit]), unit);
  SelectItemData(*units, static_cast<UINT>(UnitInfo.UnitLevel), true);
  // The box is still empty here, so no earlier counselor is carried over. The badge box has to be
  // filled first, because the filter may read it.
  FillCounselors();

  m_unitNumber = FieldText(UnitInfo.UnitNumber);
  m_date = GetTodaysDate(false);
  // The unit number and date get their values only after the base class's initialization, so they
  // need an exchange of their own to reach the controls.
  UpdateData(FALSE);
  ShowLayout();
  UpdateApplicationCount();

  m_toolTip.Create(this);
  m_toolTip.Activate(TRUE);
  m_toolTip.SetMaxTipWidth(300);
  m_toolTip.AddTool(GetDlgItem(IDC_SMALL), "Smaller blue card that matches the Avery 5390 layout.");
  m_toolTip.AddTool(GetDlgItem(IDC_FULL_SIZE),
                    "Full-size blue card that matches the official card size.\n\n"
                    "Perforated card stock of this size can be ordered on the Quorvane web site.");
  CenterWindow();
  return TRUE;
}

BOOL CRepBlueCards::PreTranslateMessage(MSG* pMsg) {
  // The tool tip sees mouse messages only when they are relayed. Messages can arrive before
  // OnInitDialog has created it, hence the window check.
  if (::IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(pMsg);
  return CReportDialog::PreTranslateMessage(pMsg);
}

// The scout list keeps its own first entry for blank cards.
void CRepBlueCards::OnMembersChanged() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  list->ResetContent();
  // The blank entry carries -1, which becomes 0 in the scout part of an application's item data.
  list->SetItemData(list->AddString(kNotSpecified), static_cast<DWORD_PTR>(-1));
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (ScoutFilter.Passes(slot, false))
      list->SetItemData(list->AddString(ScoutIndex.GetName(slot, true)), static_cast<DWORD_PTR>(slot));
  }
  // SetSel does not notify the dialog, so the caption is refreshed by a direct call.
  list->SetSel(0, TRUE);
  OnScoutsChanged();
}

void CRepBlueCards::OnScoutsChanged() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  CString caption;
  caption.Format("Select Scout(s)   (%d selected)", list->GetSelCount());
  SetDlgItemText(IDC_SCOUT_GROUP, caption);
}

void CRepBlueCards::OnBadgeChanged() {
  // Without the check mark the badge does not narrow the counselor list, so a refill would change
  // nothing.
  if (IsDlgButtonChecked(IDC_TEACHES_BADGE)) FillCounselors();
}

void CRepBlueCards::OnTeachesBadge() { FillCounselors(); }

// The counselor chosen stays chosen while he is still listed.
void CRepBlueCards::FillCounselors() {
  auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_COUNSELOR));
  // Read before ResetContent, which drops both the selection and the item data.
  const int kept = ItemData(*box);
  // MBCFilter is shared with other code, so both branches reset it before the list is built from
  // it.
  if (IsDlgButtonChecked(IDC_TEACHES_BADGE)) {
    MBCFilter.Reset(true);
    MBCFilter.Badge = ItemData(*static_cast<CComboBox*>(GetDlgItem(IDC_BADGE)));
  } else {
    MBCFilter.Reset(false);
  }
  box->ResetContent();
  AddEntry(*box, kNotSpecified, -1);
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.SlotAt(p);
    if (MBCFilter.Passes(slot, false)) AddEntry(*box, MBCIndex.GetName(slot), slot);
  }
  SelectItemData(*box, static_cast<UINT>(kept), true);
}

void CRepBlueCards::OnSmallCards() { ChooseCardSize(0); }
void CRepBlueCards::OnFullSizeCards() { ChooseCardSize(1); }

void CRepBlueCards::ChooseCardSize(int size) {
  // A click on the size already chosen must not overwrite margins the user has edited. A real
  // change replaces all six layout values with the preset.
  if (size == m_size) return;
  m_size = size;
  m_layout = kPresets[size];
  ShowLayout();
}

// Boxes and spins are set together: a spin keeps its own position, and its next click would
// otherwise start from the old value.
void CRepBlueCards::ShowLayout() {
  CheckRadioButton(IDC_SMALL, IDC_FULL_SIZE, m_size ? IDC_FULL_SIZE : IDC_SMALL);
  for (int i = 0; i < 4; ++i) m_lengthBoxes[i].SetData(m_layout.*kLengthBoxes[i].value);
  m_spacingBox.SetData(m_layout.verticalSpacing);
  m_fontBox.SetData(m_layout.fontSize);
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPACING_SPIN))->SetPos(m_layout.verticalSpacing);
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_FONT_SPIN))->SetPos(m_layout.fontSize);
}

// The spacing spin sets its box itself; the font size is shown in points.
void CRepBlueCards::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
  auto* fontSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_FONT_SPIN));
  // The spin counts tenths of a point, so 75 has to pass through the edit box to read 7.5. A null
  // bar means the window's own scroll bar.
  if (bar && bar->m_hWnd == fontSpin->m_hWnd) m_fontBox.SetData(fontSpin->GetPos());
  CReportDialog::OnVScroll(code, position, bar);
}

// Caption and Remove button both follow from the number of lines, so this has to run after each
// change to the list.
void CRepBlueCards::UpdateApplicationCount() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_APPLICATIONS));
  CString caption;
  caption.Format("Merit Badge Applications / Blue Cards   (%d applications)", list->GetCount());
  SetDlgItemText(IDC_APPLICATION_GROUP, caption);
  GetDlgItem(IDC_REMOVE)->EnableWindow(list->GetCount() > 0);
}

void CRepBlueCards::OnAdd() {
  if (NoneSelected("Scouts", *static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST)))) return;
  // The exchange also refreshes m_date and m_unitNumber, which AddApplications takes from the
  // members and not from the controls.
  if (!UpdateData(TRUE) || !m_dateEdit.Valid(nullptr)) return;
  AddApplications();
}

// One application per selected entry; a scout holds one per badge, so
// adding him again for the same badge replaces it.
void CRepBlueCards::AddApplications() {
  auto* scouts = static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  auto* applications = static_cast<CListBox*>(GetDlgItem(IDC_APPLICATIONS));
  const auto* counselors = static_cast<CComboBox*>(GetDlgItem(IDC_COUNSELOR));
  const int badge = ItemData(*static_cast<CComboBox*>(GetDlgItem(IDC_BADGE)));
  const int counselor = ItemData(*counselors);
  const CString counselorName = counselor >= 0 ? MBCIndex.GetName(counselor) : CString();
  CString unit;
  GetDlgItemText(IDC_UNIT, unit);
  unit += " " + m_unitNumber;
  for (int entry = 0; entry < scouts->GetCount(); ++entry) {
    if (scouts->GetSel(entry) <= 0) continue;
    const int scout = static_cast<int>(scouts->GetItemData(entry));
    // Blank cards and applications without a badge skip the search for a duplicate, so any number
    // of them can stand in the list. OnAddBlankCards depends on this.
    if (scout >= 0 && badge > 0) {
      const CString badgeName = FieldText(AdvancementDefinitions().BadgeName[badge]);
      for (int line = 0; line < applications->GetCount(); ++line) {
        CString text;
        applications->GetText(line, text);
        // The badge is not in the item data, so it is read from the text between the first and
        // second tab. In "A\tCamping\tB" the tabs are at 1 and 9, and Mid(2, 7) gives "Camping".
        // BlueCardText must therefore keep the badge in its second column.
        const int tab = text.Find('\t');
        const CString column = text.Mid(tab + 1, text.Find('\t', tab + 1) - tab - 1);
        // The remainder drops the counselor, so a scout's application for this badge is replaced
        // even when it names another counselor.
        if (static_cast<int>(applications->GetItemData(line)) % 1000 == scout + 1 &&
            column.CompareNoCase(badgeName) == 0) {
          applications->DeleteString(line);
          break;
        }
      }
    }
    const int line = applications->AddString(BlueCardText(scout, badge, counselorName, m_date, unit));
    // Counselor 4 and scout 12 give 5 * 1000 + 13 = 5013; without a counselor it is 13, and a
    // blank card without one is 0. Scout slots must stay below 999, or the two parts run into each
    // other.
    applications->SetItemData(line, static_cast<DWORD_PTR>((counselor + 1) * 1000 + scout + 1));
    applications->SetCurSel(line);
  }
  UpdateApplicationCount();
}

void CRepBlueCards::OnAddBlankCards() {
  CString count = "1";
  for (;;) {
    if (!GetText(count, 3, "Add Blank Blue Cards", "Please enter number of cards to add.", false)) return;
    if (!count.IsEmpty() && AllDigits(count, false)) break;
    Message("Please enter a number", "Info");
  }
  const int cards = std::atoi(count);
  // Zero leaves before the selections below are touched.
  if (cards == 0) return;
  auto* scouts = static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  // Scout, badge and counselor go back to their first entries so that OnAdd makes blank cards;
  // unit and date stay as entered. The counselor comes last because OnBadgeChanged may refill that
  // box.
  scouts->SelItemRange(FALSE, 0, scouts->GetCount() - 1);
  scouts->SetSel(0, TRUE);
  OnScoutsChanged();
  static_cast<CComboBox*>(GetDlgItem(IDC_BADGE))->SetCurSel(0);
  OnBadgeChanged();
  static_cast<CComboBox*>(GetDlgItem(IDC_COUNSELOR))->SetCurSel(0);
  for (int i = 0; i < cards; ++i) OnAdd();
}

void CRepBlueCards::OnRemove() {
  DeleteLBString("Merit Badge Application", *static_cast<CListBox*>(GetDlgItem(IDC_APPLICATIONS)));
  UpdateApplicationCount();
}

bool CRepBlueCards::ValidateChoices() {
  // The three arrays run in parallel. Each value is written to m_layout before its box is checked,
  // so after a failure the boxes up to that one have already been taken over.
  CEditBox* boxes[] = {&m_lengthBoxes[0], &m_lengthBoxes[1], &m_lengthBoxes[2],
                       &m_lengthBoxes[3], &m_spacingBox,     &m_fontBox};
  const char* names[] = {"Left Margin", "Top Margin", "Card Width", "Gutter Spacing", "Vertical Spacing", "Font Size"};
  int* values[] = {&m_layout.leftMargin, &m_layout.topMargin,       &m_layout.cardWidth,
                   &m_layout.gutter,     &m_layout.verticalSpacing, &m_layout.fontSize};
  for (int i = 0; i < 6; ++i) {
    boxes[i]->GetData(*values[i]);
    if (!boxes[i]->Valid(names[i], false)) return false;
  }
  if (static_cast<CListBox*>(GetDlgItem(IDC_APPLICATIONS))->GetCount() == 0) {
    Message("No cards to generate", "Info");
    return false;
  }
  return true;
}

std::vector<BLUE_CARD> CRepBlueCards::Applications() const {
  const auto* list = static_cast<const CListBox*>(GetDlgItem(IDC_APPLICATIONS));
  std::vector<BLUE_CARD> cards(static_cast<size_t>(list->GetCount()));
  for (int line = 0; line < list->GetCount(); ++line) {
    list->GetText(line, cards[line].text);
    cards[line].itemData = static_cast<int>(list->GetItemData(line));
  }
  return cards;
}

bool CRepBlueCards::BuildReport() {
  // Overwrites the live page settings for the build; OnOK brings the user's back.
  ApplyBlueCardSettings(Preferences.PageSettings, m_layout);
  return BuildBlueCards(Applications(), m_layout);
}

void CRepBlueCards::OnOK() {
  // A copy by value, taken before the base call because BuildReport changes the live settings.
  const PAGE_SETTINGS saved = Preferences.PageSettings;
  CReportDialog::OnOK();
  Preferences.PageSettings = saved;
}
