// Reports > Other > Member Group List: the members of the chosen member
// groups, by kind, as the indexes store their names.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

struct MEMBER_GROUPS_CHOICES {
  std::vector<CString> groups;  // in list order
  int scouts = 1;
  int adults = 1;
  int mbcs = 1;
  int pocs = 1;
  int pagePerGroup = 0;
};

bool BuildMemberGroupsListReport(const MEMBER_GROUPS_CHOICES& choices);
// Prints one group; a group file that cannot be read in full prints nothing.
void PrintMemberGroup(const CString& name, const MEMBER_GROUPS_CHOICES& choices);
// The member groups of the user-defined files folder into the list box.
void ListMemberGroups(CListBox& list);

class CRepMemberGroupsList : public CReportDialog {
 public:
  enum { IDD = 2522 };
  explicit CRepMemberGroupsList(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;

 private:
  MEMBER_GROUPS_CHOICES m_choices;
};
