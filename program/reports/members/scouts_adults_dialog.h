// The report dialogs over scouts and adults (Medical/Special Needs, Physical
// Exam Status, Photo Directory, Service Years): each kind has its "Include" box and its
// selection combo, which is enabled only while the box is on. Turned on, the
// scouts' combo starts at all scouts and the adults' at the adult leaders;
// turned off, the kind's filter is off and its combo shows its first entry.
#pragma once
#include "program/reports/general/member_blocks.h"
#include "library/foundation/record_parts.h"
#include "platform/afxwin.h"
#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

class CScoutsAdultsDialog : public CReportDialog {
 protected:
  enum { IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUTS = 1512, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1510 };
  CScoutsAdultsDialog(UINT templateId, CWnd* parent, const char* helpTopic);

  void DoDataExchange(CDataExchange* pDX) override;
  // Fills both combos and applies both boxes; after CReportDialog's.
  void SetupMemberKinds();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // "No members selected for report." when neither kind is included.
  bool ValidateChoices() override;
  // An include box was clicked (the choices are read already).
  virtual void OnIncludeClicked() {}

  int m_includeScouts = 0;
  int m_includeAdults = 0;

 private:
  void ApplyInclude(int kind);
  void ApplyChoice(int kind);
};

// A phone's number alone, without its kind; as asterisks when mask is set.
CString PhoneNumberOnly(PHONE_NUMBER phone, int mask);
// ParentData for the family of the scout held in ScoutData, an empty one for
// a scout without a family; false after a failed read.
bool ReadScoutFamily();
