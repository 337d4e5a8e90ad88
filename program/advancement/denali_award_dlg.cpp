/*
 * Adds the Denali Award's own parts to the shared Varsity award dialog: five emphasis combos and
 * two further conditions for completion. The emphasis numbers travel from the global Varsity
 * record to m_Emphasis and the combos on opening, and back to the record in CheckCompletion.
 */
#include "program/advancement/denali_award_dlg.h"

#include <cstring>

#include "library/foundation/messages.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"

namespace {

constexpr AWARD_DIALOG kDenali = VarsityAwardDialog(CDenaliAwardDlg::IDD, "Varsity Denali - %s", 10, false);
constexpr int IDC_FIRST_EMPHASIS = 1634;
// The position in this table is the number stored in the record, so the order must not change; 0
// is the blank choice.
constexpr const char* kFields[] = {"", "Advance", "High Adv", "Pers Dev", "Service", "Events"};

}  // namespace

CDenaliAwardDlg::CDenaliAwardDlg(CWnd* parent) : CVarsityAwardDlg(kDenali, DENALI_AWARD, parent) {}

void CDenaliAwardDlg::DoDataExchange(CDataExchange* pDX) {
  CVarsityAwardDlg::DoDataExchange(pDX);
  for (int a = 0; a < kActivities; ++a) DDX_CBIndex(pDX, IDC_FIRST_EMPHASIS + a, m_Emphasis[a]);
}

BOOL CDenaliAwardDlg::OnInitDialog() {
  // The combos need their entries and m_Emphasis its values before the base class shows the data,
  // since DDX_CBIndex can only select an entry that exists.
  for (const char* field : kFields)
    for (int a = 0; a < kActivities; ++a)
      SendDlgItemMessage(IDC_FIRST_EMPHASIS + a, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(field));
  for (int a = 0; a < kActivities; ++a) m_Emphasis[a] = Varsity.Emphasis[a];
  return CVarsityAwardDlg::OnInitDialog();
}

bool CDenaliAwardDlg::CompletedAfterLetter() {
  const char* boardOfReview = RecordDate(m_Award.rows);
  if (!boardOfReview[0]) return true;
  const char* letter = Varsity.RequirementDate[AdvancementDefinitions().VarsityLastReq[VARSITY_LETTER]];
  // Comparing as text works for dates stored year first: a letter of 20200310 refuses a board of
  // 20200309 but accepts one of 20200310.
  const char* refusal = nullptr;
  if (!letter[0]) refusal = "Varsity Letter must be completed prior to earning the Denali Award.";
  else if (std::strcmp(letter, boardOfReview) > 0) refusal = "Denali award cannot be completed prior to Varsity Letter";
  if (!refusal) return true;
  Message(refusal, "Info");
  RefuseCompletion(0);
  return false;
}

bool CDenaliAwardDlg::EmphasisDistinct() const {
  // Blank (0) and unselected (-1) combos may repeat. The choices 1, 0, 0, 3, 1 fail when the first
  // meets the fifth.
  for (int a = 0; a < kActivities; ++a)
    for (int b = a + 1; b < kActivities; ++b)
      if (m_Emphasis[a] > 0 && m_Emphasis[a] == m_Emphasis[b]) return false;
  return true;
}

bool CDenaliAwardDlg::CheckCompletion() {
  if (!CheckRequirementDates() || !CompletedAfterLetter()) return false;
  for (int a = 0; a < kActivities; ++a) Varsity.Emphasis[a] = m_Emphasis[a];
  if (!EmphasisDistinct()) {
    Message("The same Field of Emphasis cannot be used more than once.", "Info");
    return false;
  }
  ShareRegistration();
  return true;
}
