// "Photo Directory": the members' pictures three or four to a row, each with
// the name and, on request, the patrol, the leadership position and the home
// phone under it; scouts may be grouped by patrol, the adult leaders follow.
#pragma once
#include "program/reports/members/scouts_adults_dialog.h"

struct PHOTO_DIRECTORY_CHOICES {
  int includeScouts = 1;
  int includePatrol = 1;
  int groupByPatrol = 0;
  int includeAdults = 1;
  int homePhone = 1;
  int primaryPosition = 1;
  int noPhotoMembers = 1;
  int groupPerPage = 1;
  int fourPerRow = 0;  // 0 three pictures a row, 1 four
};

// Lays the directory out over the members the scout and adult filters pass;
// false when it did not start, nothing qualified (the user was told) or the
// user stopped it at a picture that could not be loaded.
bool BuildPhotoDirectoryReport(const PHOTO_DIRECTORY_CHOICES& choices);

class CRepPhotoDirectory : public CScoutsAdultsDialog {
 public:
  enum { IDD = 324 };
  explicit CRepPhotoDirectory(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnIncludeClicked() override;
  afx_msg void OnIncludePatrol();
  afx_msg void OnGroupByPatrol();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyGroupPerPage();
  PHOTO_DIRECTORY_CHOICES m_choices;
};
