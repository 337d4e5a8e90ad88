// The group-credit pattern: one item credited to many scouts or adults at
// once. The member side (the "Display:" filter, the multi-select member list
// with its "(%d selected)" count), the date, the walk over the selected
// members and the "Results" message live here; each group-credit dialog adds
// its own item controls and its Process (the dialog's OK). The dialog stays
// open after Process, and "Close" (Cancel) closes without asking, since every
// Process has saved its records. A Process saves all its members as one: a
// failure credits nobody.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "library/foundation/date8.h"
#include "platform/afxwin.h"

// Control ids every group-credit template gives its member side and date.
enum GroupCreditControl {
  IDC_GC_DISPLAY = 1508,   // "Display:" drop-down list
  IDC_GC_MEMBERS = 1963,   // member list: extended multiple selection, not sorted, tab stops
  IDC_GC_SELECTED = 3051,  // "(0 selected)"
  IDC_GC_DATE = 1456,      // "Date:" edit
};

// The outcome of one Process: counts and the named lines of each section.
class CGroupResults {
 public:
  // The headings of the sections in the order they are shown
  // ("Duplicate Awards", "Unable to Process", ...).
  CGroupResults(std::initializer_list<const char*> headings);

  void CountSelected() { ++m_selected; }
  void CountProcessed() { ++m_processed; }
  // Lists the member under the section (index into the headings).
  void AddLine(int section, const CString& name);
  int Processed() const { return m_processed; }
  int Selected() const { return m_selected; }
  int Lines(int section) const;

  // "<members> Processed:  %d of %d" (or "...:  %d" without ofSelected), then
  // each section that has lines: "\n\n<heading>:  %d\n\n" and its lines.
  CString Text(const char* members, bool ofSelected = true) const;

 private:
  struct SECTION {
    CString heading;
    CString lines;
    int count = 0;
  };
  std::vector<SECTION> m_sections;
  int m_selected = 0;
  int m_processed = 0;
};

// What crediting one requirement date did: an empty date or a special word
// ("Complete") takes the date; a real date already there stays, and so does a
// special word when the date given is itself a special word.
enum class DateCredit { STORED, DUPLICATE };
DateCredit CreditRequirementDate(char (&field)[9], const CString& date);

class CGroupCreditBase : public CDialog {
 protected:
  // adults: the adult index and filter instead of the scouts'.
  CGroupCreditBase(UINT idd, bool adults, CWnd* parent);

  // Steps of the derived OnInitDialog.
  // Attaches the date control to IDC_GC_DATE with the special letters.
  void AttachDate(const char* letters);
  // Gives the member list its tab stop (dialog units).
  void SetMemberTabStop(int stop);
  // Process reads "Locked" and is disabled when the user lacks the area.
  void LockProcessUnless(int area);
  // Fills "Display:" with the kind's filler, selects the first entry and
  // applies it, which fills the member list.
  void StartMembers();

  // A member that passes the filter is listed when this holds too; the
  // derived dialog narrows the list by its item (a category not yet dated,
  // a rank not yet reached). The record may be read here.
  virtual bool ListsMember(int slot);
  // Rebuilds the member list and the count; call after the item changes.
  void FillMembers();
  void UpdateCount();

  // Checks of Process, each with its message: the date (stored form into
  // date; fieldWord nullptr lets it be empty) and at least one member
  // ("Scouts", "Adults" or "Members").
  bool DateGiven(const char* fieldWord, CString& date);
  bool MembersChosen(const char* word);
  // Calls visit for each selected row, top to bottom, with the member's
  // record number and the line the results list him with.
  void ForEachSelectedMember(const std::function<void(int slot, const CString& name)>& visit);
  // Reads each selected member with read, counts him as selected, lets credit
  // work on the record in memory and writes it with write unless credit
  // returns false (the member is left as he was); the scout index too when
  // withIndex. All of it is one save: false, after the user was told, when a
  // read or write failed; the files and the index in memory are then as
  // they were.
  struct MEMBER_RECORD {
    std::function<bool(int slot)> read, write;
  };
  using CREDIT = std::function<bool(int slot, const CString& name)>;
  bool CreditEachMember(CGroupResults& results, const MEMBER_RECORD& record, const CREDIT& credit,
                        bool withIndex = false);
  // The scout's advancement record, as most scout walks read and write it.
  static const MEMBER_RECORD kAdvancementRecord;
  // Both advancement-changed marks of the scout in the index.
  static void MarkAdvancementChanged(int slot);
  // A scout walk saved with the index; the results are shown (ofSelected as
  // in Text) when it went through.
  bool CreditScoutGroup(CGroupResults& results, const MEMBER_RECORD& record, const CREDIT& credit,
                        bool ofSelected = true);
  // "Results" with the text of results.Text(...).
  static void ShowResults(const CString& text);

  bool Adults() const { return m_adults; }
  CListBox& Members();
  CComboBox& Display();
  CDate8 m_date;

  afx_msg void OnDisplayChange();
  afx_msg void OnMemberSelChange();
  DECLARE_MESSAGE_MAP()

 private:
  bool m_adults;
};
