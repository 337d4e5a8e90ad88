/*
 * Lets the user mark how each scout and each adult position is chartered, set Boys' Life per
 * member, and see the resulting counts and fees. Choosing scouts or adults fills the filter box,
 * which selects a filter, which refills the list, the counts and the amounts. Marks go straight
 * into the global RecharterInfo, and the list is then rebuilt from it, so the record and not the
 * list box holds the state. OK recounts, checks the adults' combinations, stores the totals,
 * writes the record and then starts the ScoutNET file.
 */
#include "program/exchange/recharter_selection_dlg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/exchange/scoutnet_charter_file.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"

namespace {

// The stops match the tabs in the list entries: name, then age or position code, then charter
// code, then Boys' Life.
constexpr int kTabStops[3] = {135, 180, 225};
// In cents, as the amount boxes show two decimals: 1000000 is $10,000.00.
constexpr int kMaxAmount = 1000000;
// Position numbers as an adult's PositionCode slots hold them, not the two-letter codes of the
// user list.
constexpr int kExecutiveOfficer = 1, kScoutParent = 41;
// CodeText uses the charter code itself as the index, so the order here must follow the numeric
// values of the charter codes.
const char* const kCodeTexts[] = {"", "Paid", "Transfer", "Multiple", "Non-Reg"};

// A code outside the table gives an empty text instead of reading past the array.
CString CodeText(int code) { return code > 0 && code <= CHARTER_NON_REGISTERING ? kCodeTexts[code] : ""; }
CString BoysLifeText(int value) { return value == 1 ? "Yes" : ""; }
// Position 0 counts as an empty slot, and the upper bound keeps the number usable as an index into
// the user list's tables.
bool ValidPosition(int position) { return position > 0 && position < POSITION_SLOTS; }
CString PositionCode(int position) {
  return ValidPosition(position) ? FieldText(UserList.AdultPositionCode[position]) : CString();
}
// Takes 64 bits so that a count times a fee is limited before it is narrowed to int; 1200000 comes
// back as 1000000, the most the amount boxes accept.
int ClampedAmount(int64_t cents) { return static_cast<int>(std::clamp<int64_t>(cents, 0, kMaxAmount)); }

}  // namespace

BEGIN_MESSAGE_MAP(CRecharterSelectionDlg, CDialog)
  ON_BN_CLICKED(IDC_SCOUTS, OnMemberKindChanged)
  ON_BN_CLICKED(IDC_ADULTS, OnMemberKindChanged)
  ON_CBN_SELCHANGE(IDC_DISPLAY, OnDisplayChanged)
  ON_BN_CLICKED(IDC_PAID, OnPaid)
  ON_BN_CLICKED(IDC_TRANSFER, OnTransfer)
  ON_BN_CLICKED(IDC_MULTIPLE, OnMultiple)
  ON_BN_CLICKED(IDC_NON_REGISTERING, OnNonRegistering)
  ON_BN_CLICKED(IDC_CLEAR, OnClearCharterCode)
  ON_BN_CLICKED(IDC_BOYS_LIFE, OnBoysLife)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CRecharterSelectionDlg::CRecharterSelectionDlg(int mode, CWnd* parent) : CDialog(IDD, parent), m_mode(mode) {}

CListBox& CRecharterSelectionDlg::Members() { return *static_cast<CListBox*>(GetDlgItem(IDC_MEMBERS)); }

void CRecharterSelectionDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The radio value is the button's index in its group: 0 for scouts, 1 for adults. The handlers
  // compare with 1 only, so any other value is treated as scouts.
  DDX_Radio(pDX, IDC_SCOUTS, m_memberKind);
  DDX_EditBox(pDX, m_registrationBox, m_registration);
  DDX_EditBox(pDX, m_boysLifeBox, m_boysLifeAmount);
}

BOOL CRecharterSelectionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_registrationBox.SubclassEdit(IDC_REGISTRATION, this, CEditBox::kNumber, 0, kMaxAmount, 2, "$", "");
  m_boysLifeBox.SubclassEdit(IDC_BOYS_LIFE_AMOUNT, this, CEditBox::kNumber, 0, kMaxAmount, 2, "$", "");
  if (m_mode == 1) {
    // An enrollment pays no fees here: the frame ends above the amounts.
    CRect frame, line;
    GetDlgItem(IDC_TOTALS)->GetWindowRect(&frame);
    GetDlgItem(IDC_AMOUNTS_LINE)->GetWindowRect(&line);
    // GetWindowRect answers in screen coordinates, but MoveWindow places a child in its parent's
    // client coordinates, so both rectangles are converted first.
    ScreenToClient(&frame);
    ScreenToClient(&line);
    frame.bottom = line.top;
    GetDlgItem(IDC_TOTALS)->MoveWindow(&frame);
    for (UINT id : {IDC_AMOUNTS_LINE, IDC_REGISTRATION_LABEL, IDC_BOYS_LIFE_LABEL, IDC_REGISTRATION,
                    IDC_BOYS_LIFE_AMOUNT})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  Members().SetTabStops(3, kTabStops);
  m_memberKind = 0;
  // The radio buttons must show the kind before the next call, because OnMemberKindChanged begins
  // by reading it back from the screen.
  UpdateData(FALSE);
  OnMemberKindChanged();
  m_toolTip.Create(this);
  m_toolTip.Activate(TRUE);
  m_toolTip.AddTool(GetDlgItem(IDC_BOYS_LIFE),
                    "This button will toggle the selected member's Boys' Life setting for this report. It will not "
                    "change the Boys' Life checkbox setting on the member's personal data dialog.");
  // Setting a maximum width also lets the tool tip break its long text over several lines.
  m_toolTip.SetMaxTipWidth(310);
  return TRUE;
}

BOOL CRecharterSelectionDlg::PreTranslateMessage(MSG* pMsg) {
  // The tool tip sees mouse movement only through relayed messages; the handle test covers
  // messages that arrive before OnInitDialog has created it.
  if (m_toolTip.m_hWnd) m_toolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

// Loads the filter choices of the chosen kind, then goes on as if the user had picked one, which
// refills the list.
void CRecharterSelectionDlg::OnMemberKindChanged() {
  UpdateData(TRUE);
  CComboBox* display = static_cast<CComboBox*>(GetDlgItem(IDC_DISPLAY));
  if (m_memberKind == 1) {
    FillAdultFilterCombo(display, true);
    display->SetCurSel(0);
  } else {
    FillScoutFilterCombo(display, true);
  }
  OnDisplayChanged();
}

void CRecharterSelectionDlg::OnDisplayChanged() {
  UpdateData(TRUE);
  CComboBox* display = static_cast<CComboBox*>(GetDlgItem(IDC_DISPLAY));
  // GetCurSel gives -1 when nothing is selected, and that stands for all members.
  const auto codeAt = [display](int index) {
    return index < 0 ? SELECT_ALL : static_cast<int>(static_cast<intptr_t>(display->GetItemData(index)));
  };
  const auto select = [this](int code) {
    return m_memberKind == 1 ? AdultFilter.Select(code) : ScoutFilter.Select(code);
  };
  // A refused choice (a cancelled filter) falls back to the first entry.
  if (!select(codeAt(display->GetCurSel()))) {
    display->SetCurSel(0);
    select(codeAt(0));
  }
  FillMemberList();
}

// Rebuilds the list of the shown kind, then its counts and amounts. It also changes the record: a
// member the filter rejects loses his charter code, so narrowing the filter drops marks that
// widening it again does not bring back. Boys' Life flags stay as they are.
void CRecharterSelectionDlg::FillMemberList() {
  UpdateData(TRUE);
  CListBox& list = Members();
  list.ResetContent();
  RECHARTER_INFO& r = RecharterInfo;
  const bool scouts = m_memberKind != 1;
  SetDlgItemText(IDC_NAME_HEADING, scouts ? "Scouts" : "Adults");
  SetDlgItemText(IDC_TOTALS, scouts ? "Scouts" : "Adults");
  SetDlgItemText(IDC_SECOND_HEADING, scouts ? "Age at recharter" : "Position Code");
  for (UINT id : {IDC_NON_REGISTERING, IDC_NON_REG_COUNT, IDC_NON_REG_LABEL}) GetDlgItem(id)->EnableWindow(!scouts);
  if (scouts) {
    // Ages on the first day of the new charter.
    const CString dayAfter =
        CDate8().AddTime(FieldText(m_mode == 0 ? r.OldExpireDate : r.EffectiveDate), 0, 1);
    // Index positions start at 1. The slot found there also indexes the recharter arrays, so one
    // out of range ends the walk.
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int record = ScoutIndex.SlotAt(p);
      if (record < 0 || record >= SCOUT_SLOTS) break;
      if (!ScoutFilter.Passes(record, false)) {
        r.ScoutStatus[record] = NOT_CHARTERED;
        continue;
      }
      if (!ScoutData.Read(record)) break;
      CString entry;
      entry.Format("%s\t%d\t%s\t%s", ScoutIndex.GetName(record, false).GetString(),
                   CDate8().ComputeYears(FieldText(ScoutData.BirthDate), dayAfter),
                   CodeText(r.ScoutStatus[record]).GetString(), BoysLifeText(r.ScoutBoysLife[record]).GetString());
      // AddString returns the place the entry really got, so the record number stays with its own
      // line even if the list box sorts.
      list.SetItemData(list.AddString(entry), static_cast<DWORD_PTR>(record));
    }
    CountScouts();
  } else {
    for (int p = 1; p <= AdultIndex.Listed(); ++p) {
      const int record = AdultIndex.SlotAt(p);
      if (record < 0 || record >= ADULT_SLOTS) break;
      if (!AdultFilter.Passes(record, false)) {
        for (int32_t& code : r.AdultStatus[record]) code = NOT_CHARTERED;
        continue;
      }
      if (!AdultData.Read(record)) break;
      for (int slot = 0; slot < ADULT_POSITIONS; ++slot) {
        const int position = AdultData.PositionCode[slot];
        if (!ValidPosition(position)) {
          // A code left on a slot without a valid position would still be counted, so it is
          // cleared.
          r.AdultStatus[record][slot] = NOT_CHARTERED;
          continue;
        }
        CString text;
        text.Format("%s\t%s", AdultIndex.GetName(record, false).GetString(), PositionCode(position).GetString());
        // A position held twice is chosen once.
        if (ListHasEntry(list, text, record)) continue;
        CString entry;
        entry.Format("%s\t%s\t%s", text.GetString(), CodeText(r.AdultStatus[record][slot]).GetString(),
                     BoysLifeText(r.AdultBoysLife[record]).GetString());
        // Packs record and slot into one number: record 37, slot 2 becomes 372, which
        // SetCharterCode splits again by 10. This holds only while an adult has at most ten
        // position slots.
        list.SetItemData(list.AddString(entry), static_cast<DWORD_PTR>(record * 10 + slot));
      }
    }
    CountAdults();
  }
  const auto show = [this](UINT id, int count) {
    CString text;
    text.Format("%d", count);
    SetDlgItemText(id, text);
  };
  const int paid = scouts ? m_scoutsPaid : m_adultsPaid;
  const int transfer = scouts ? m_scoutsTransfer : m_adultsTransfer;
  const int boysLife = scouts ? m_scoutsBoysLife : m_adultsBoysLife;
  show(IDC_PAID_COUNT, paid);
  show(IDC_TRANSFER_COUNT, transfer);
  show(IDC_MULTIPLE_COUNT, scouts ? m_scoutsMultiple : m_adultsMultiple);
  show(IDC_NON_REG_COUNT, scouts ? 0 : m_adultsNonRegistering);
  show(IDC_BOYS_LIFE_COUNT, boysLife);
  // Only Paid and Transfer cost money; Multiple and Non-Reg add nothing. With fees of 1000 and 100
  // cents, 20 paid and 2 transfers give 20200, or $202.00. The sum covers the shown kind only, not
  // the whole unit.
  m_registration = ClampedAmount(static_cast<int64_t>(paid) * r.RegistrationFee +
                                 static_cast<int64_t>(transfer) * r.TransferFee);
  m_boysLifeAmount = ClampedAmount(static_cast<int64_t>(boysLife) * r.BoysLifeFee);
  UpdateData(FALSE);
}

// Refilling empties the list box, which loses the scroll position and the selection; only the
// scroll position is restored.
void CRecharterSelectionDlg::RefillMemberList() {
  const int top = Members().GetTopIndex();
  FillMemberList();
  // The old top entry may be gone: with a top of 12 and 5 entries left it becomes 4, and for an
  // empty list 0.
  Members().SetTopIndex(std::min(top, std::max(Members().GetCount() - 1, 0)));
}

// The counts come from the recharter record alone: the codes of members the
// filter hides were cleared when the list was filled.
void CRecharterSelectionDlg::CountScouts() {
  m_scoutsPaid = m_scoutsTransfer = m_scoutsMultiple = m_scoutsBoysLife = 0;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int record = ScoutIndex.SlotAt(p);
    if (record < 0 || record >= SCOUT_SLOTS) break;
    const int code = RecharterInfo.ScoutStatus[record];
    if (code == CHARTER_PAID) ++m_scoutsPaid;
    if (code == CHARTER_TRANSFER) ++m_scoutsTransfer;
    if (code == CHARTER_MULTIPLE) ++m_scoutsMultiple;
    if (code != NOT_CHARTERED && RecharterInfo.ScoutBoysLife[record]) ++m_scoutsBoysLife;
  }
}

// Charter codes are counted per position, so an adult with one Paid and one Multiple position adds
// to both counts. Boys' Life is counted once per person, and only if at least one position has a
// code.
void CRecharterSelectionDlg::CountAdults() {
  m_adultsPaid = m_adultsNonRegistering = m_adultsTransfer = m_adultsMultiple = m_adultsBoysLife = 0;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int record = AdultIndex.SlotAt(p);
    if (record < 0 || record >= ADULT_SLOTS) break;
    bool chartered = false;
    for (int32_t code : RecharterInfo.AdultStatus[record]) {
      if (code == CHARTER_PAID) ++m_adultsPaid;
      if (code == CHARTER_TRANSFER) ++m_adultsTransfer;
      if (code == CHARTER_MULTIPLE) ++m_adultsMultiple;
      if (code == CHARTER_NON_REGISTERING) ++m_adultsNonRegistering;
      if (code >= CHARTER_PAID && code <= CHARTER_NON_REGISTERING) chartered = true;
    }
    if (chartered && RecharterInfo.AdultBoysLife[record]) ++m_adultsBoysLife;
  }
}

std::vector<int> CRecharterSelectionDlg::SelectedEntries() {
  CListBox& list = Members();
  // GetSelCount is negative on a list box without multiple selection; that is taken as nothing
  // selected. The vector is sized before GetSelItems writes into it and then cut to the number
  // delivered.
  std::vector<int> entries(static_cast<size_t>(std::max(list.GetSelCount(), 0)));
  if (!entries.empty()) entries.resize(static_cast<size_t>(list.GetSelItems(static_cast<int>(entries.size()), entries.data())));
  return entries;
}

// Gives the code to every selected entry in the record, then refills the list so that texts,
// counts and amounts follow.
void CRecharterSelectionDlg::SetCharterCode(int code) {
  UpdateData(TRUE);
  CListBox& list = Members();
  for (int entry : SelectedEntries()) {
    const int data = static_cast<int>(list.GetItemData(entry));
    if (m_memberKind != 1) {
      if (data >= 0 && data < SCOUT_SLOTS) RecharterInfo.ScoutStatus[data] = code;
      continue;
    }
    const int record = data / 10, slot = data % 10;
    // The entry holds only the slot number, so the adult must be loaded to learn which position is
    // in it.
    if (record < 0 || record >= ADULT_SLOTS || slot >= ADULT_POSITIONS || !AdultData.Read(record)) break;
    const int position = AdultData.PositionCode[slot];
    // These positions are always registered besides another one.
    if (position == kExecutiveOfficer || position == kScoutParent)
      RecharterInfo.AdultStatus[record][slot] = code == NOT_CHARTERED ? NOT_CHARTERED : CHARTER_MULTIPLE;
    else
      RecharterInfo.AdultStatus[record][slot] = code;
  }
  RefillMemberList();
}

void CRecharterSelectionDlg::OnPaid() { SetCharterCode(CHARTER_PAID); }
void CRecharterSelectionDlg::OnTransfer() { SetCharterCode(CHARTER_TRANSFER); }
void CRecharterSelectionDlg::OnMultiple() { SetCharterCode(CHARTER_MULTIPLE); }
void CRecharterSelectionDlg::OnClearCharterCode() { SetCharterCode(NOT_CHARTERED); }

// Asks until the user has agreed once in this dialog; after a refusal the next click asks again.
void CRecharterSelectionDlg::OnNonRegistering() {
  if (m_askNonRegistering) {
    if (!YesNo("THIS OPTION IS NOT FOR ADULTS WHO ARE NOT BEING REGISTERED\n\nUse this option for rare instances "
               "where you are not registering an adult, but would still like to transfer data on the adult into "
               "ScoutNET.\n\nDo you wish to continue?",
               "Non-Registering", true))
      return;
    m_askNonRegistering = false;
  }
  SetCharterCode(CHARTER_NON_REGISTERING);
}

// Sets all selected members to one value, the opposite of the first one's: Yes, No, No becomes No,
// No, No. Flipping each entry separately would go wrong for an adult listed under two positions,
// whose shared flag would flip twice.
void CRecharterSelectionDlg::OnBoysLife() {
  UpdateData(TRUE);
  const std::vector<int> entries = SelectedEntries();
  if (entries.empty()) return;
  CListBox& list = Members();
  const bool scouts = m_memberKind != 1;
  const auto flag = [&](int entry) -> int32_t* {
    const int data = static_cast<int>(list.GetItemData(entry));
    // The adult's flag belongs to the person and not to a position, so the slot digit is dropped.
    const int record = scouts ? data : data / 10;
    if (record < 0) return nullptr;
    if (scouts) return record < SCOUT_SLOTS ? &RecharterInfo.ScoutBoysLife[record] : nullptr;
    return record < ADULT_SLOTS ? &RecharterInfo.AdultBoysLife[record] : nullptr;
  };
  const int32_t* first = flag(entries.front());
  if (!first) return;
  // Taken before the loop, which overwrites the first member's flag as well.
  const int32_t value = *first ? 0 : 1;
  for (int entry : entries)
    if (int32_t* f = flag(entry)) *f = value;
  RefillMemberList();
}

bool CRecharterSelectionDlg::ListHasEntry(const CListBox& list, const CString& text, int adultRecord) const {
  for (int i = 0; i < list.GetCount(); ++i) {
    // Only entries of the same adult are compared, so two people with equal names both stay
    // listed. The division assumes the adults' packed item data.
    if (static_cast<int>(list.GetItemData(i)) / 10 != adultRecord) continue;
    CString entry;
    list.GetText(i, entry);
    const int firstTab = entry.Find('\t');
    const int secondTab = firstTab < 0 ? -1 : entry.Find('\t', firstTab + 1);
    // Compares name and position code only, the part before the second tab; otherwise two slots
    // with the same position but different charter codes would both be listed.
    if ((secondTab < 0 ? entry : entry.Left(secondTab)) == text) return true;
  }
  return false;
}

// Checks each adult's marked positions and stops at the first problem with a message and a
// refilled list. Some problems are corrected in the record on the way, but the answer is still
// false, so the user sees the change and has to press OK again.
bool CRecharterSelectionDlg::AdultsChartered() {
  RECHARTER_INFO& r = RecharterInfo;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int record = AdultIndex.SlotAt(p);
    if (record < 0 || record >= ADULT_SLOTS || !AdultData.Read(record)) break;
    bool cr = false, cc = false, mc = false, ih = false, paid = false;
    // Counts the marked positions other than CR, CC, MC and IH, and the surplus Paid codes turned
    // into Multiple.
    int others = 0, reduced = 0;
    for (int slot = 0; slot < ADULT_POSITIONS; ++slot) {
      int32_t& code = r.AdultStatus[record][slot];
      if (code == NOT_CHARTERED) continue;
      const int position = AdultData.PositionCode[slot];
      const CString positionCode = PositionCode(position);
      if (positionCode == "CR") cr = true;
      else if (positionCode == "CC") cc = true;
      else if (positionCode == "MC") mc = true;
      else if (positionCode == "IH") ih = true;
      else ++others;
      if (position == kExecutiveOfficer && code != CHARTER_MULTIPLE) {
        Message("Executive Officer (IH) must be registered as a Multiple.", "Info");
        code = CHARTER_MULTIPLE;
        RefillMemberList();
        return false;
      }
      // The position is tested first because it indexes the committee codes; a position without a
      // committee code cannot be Non-Registering.
      if (code == CHARTER_NON_REGISTERING && (!ValidPosition(position) || !UserList.CommitteeCode[position][0])) {
        CString text;
        text.Format("%s (%s) cannot be Non-Registering.",
                    ValidPosition(position) ? FieldText(UserList.AdultPosition[position]).GetString() : "",
                    positionCode.GetString());
        Message(text, "Info");
        code = NOT_CHARTERED;
        RefillMemberList();
        return false;
      }
      // The first Paid slot stays and later ones become Multiple: three Paid positions end as
      // Paid, Multiple, Multiple, with a reduction of two registration fees.
      if (code == CHARTER_PAID) {
        if (paid) {
          code = CHARTER_MULTIPLE;
          ++reduced;
        }
        paid = true;
      }
    }
    const CString first = FieldText(AdultData.Name.First), last = FieldText(AdultData.Name.Last);
    // CR with CC passes; CC with MC, two other positions, or one other position beside any of the
    // four do not. This test comes before the Paid message, but surplus Paid codes are already
    // changed by then, and the refill shows them.
    if (others >= 2 || (others == 1 && (cr || cc || mc || ih)) || (cc && mc)) {
      CString text;
      text.Format(
          "%s %s cannot be chartered in all of the positions selected. The same person cannot be chartered in two "
          "or more positions except for the following:\n\nCR\t- Chartered Org Rep\nCC\t- Committee Chairman\nMC\t- "
          "Member of Committee\nIH\t- Executive Officer\n\nHowever, the Committee Chairman cannot also be chartered "
          "as a Member of Committee.\n\nSince the combination you've selected is not valid, you need to decide which "
          "position you wish to use; then, highlight the other entry and click 'Clear'.",
          first.GetString(), last.GetString());
      Message(text, "Info");
      RefillMemberList();
      return false;
    }
    if (reduced) {
      CString text;
      text.Format(
          "You have chartered %s %s as 'Paid' in more than one position. You only need to pay for each adult in one "
          "of his/her registered positions.\n\nThe charter status of this adult will be corrected and your recharter "
          "fees reduced by %s.",
          first.GetString(), last.GetString(),
          CCash.Display(static_cast<int>(static_cast<int64_t>(reduced) * r.RegistrationFee), true).GetString());
      Message(text, "Info");
      RefillMemberList();
      return false;
    }
  }
  return true;
}

void CRecharterSelectionDlg::OnOK() {
  // Both kinds are counted afresh, since filling the list updates the counts of the shown kind
  // only.
  CountScouts();
  CountAdults();
  if (m_mode == 0) {
    // A renewal needs at least one scout and one adult; Non-Registering adults do not count
    // towards that. Scouts are checked first, and the dialog switches to the kind that is lacking.
    const struct {
      int counted;
      int kind;
      const char* text;
    } required[] = {
        {m_scoutsPaid + m_scoutsTransfer + m_scoutsMultiple, 0,
         "You must first select the scouts to be chartered (i.e., mark them as Paid, Transfer or Multiple) before "
         "running this report."},
        {m_adultsPaid + m_adultsTransfer + m_adultsMultiple, 1,
         "You must first select the adults to be chartered (i.e., mark them as Paid, Transfer or Multiple) before "
         "running this report."},
    };
    for (const auto& r : required) {
      if (r.counted) continue;
      Message(r.text, "Info");
      m_memberKind = r.kind;
      // Puts the new kind on the radio buttons before OnMemberKindChanged reads them.
      UpdateData(FALSE);
      OnMemberKindChanged();
      return;
    }
  }
  // The counts above were taken before this check, which may change codes. They still fit when it
  // returns true, because each correction makes it return false.
  if (!AdultsChartered()) return;
  RECHARTER_INFO& r = RecharterInfo;
  r.AdultsPaid = m_adultsPaid;
  r.AdultsTransfer = m_adultsTransfer;
  r.AdultsNonRegistering = m_adultsNonRegistering;
  r.AdultsMultiple = m_adultsMultiple;
  r.AdultsBoysLife = m_adultsBoysLife;
  r.ScoutsPaid = m_scoutsPaid;
  r.ScoutsTransfer = m_scoutsTransfer;
  r.ScoutsMultiple = m_scoutsMultiple;
  r.ScoutsBoysLife = m_scoutsBoysLife;
  CopyText(r.SelectionDate, GetTodaysDate(false));
  // The selection is saved before the ScoutNET file is made, so it is kept whatever that step
  // returns.
  RecharterInfo.Write();
  // The dialog closes only on a result of zero; otherwise it stays open with the selection in
  // place.
  if (!WriteScoutNetFile(m_mode, this)) EndDialog(IDOK);
}

void CRecharterSelectionDlg::OnHelp() { ViewHelp("12.11g"); }
