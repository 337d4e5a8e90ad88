#include "program/reports/members/rep_photo_directory_dlg.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/picture.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_PATROL = 2216, IDC_GROUP_BY_PATROL = 1719, IDC_HOME_PHONE = 2280, IDC_POSITION = 1932;
constexpr int IDC_NO_PHOTO = 2111, IDC_GROUP_PER_PAGE = 2616, IDC_THREE_PER_ROW = 1927;

constexpr int kPictureCell = 140000;  // a picture cell (kind 1, sub-kind 4) plus its width
constexpr int kTextCell = 20000;      // a text cell of sub-kind 2 plus its width
constexpr int kRowLines = 5;          // picture, name, patrol, position, phone

// How a pass over members ended: something placed, nothing placed, or stopped by the user.
enum class PASS { PLACED, EMPTY, STOPPED };

// One row of the grid: a report line per kind of cell content, each cell
// appended with its tab.
class CPhotoRow {
 public:
  explicit CPhotoRow(int perRow) : m_perRow(perRow), m_width(perRow == 4 ? 22 : 30) {}
  // Adds a member's cells (picture path first); true when the row is full
  // and was handed to the engine.
  bool Add(const std::vector<CString>& cells) {
    for (size_t line = 0; line < cells.size() && line < kRowLines; ++line) {
      m_lines[line] += cells[line] + "\t";
      m_codes[line].push_back(m_width + (line == 0 ? kPictureCell : kTextCell));
    }
    m_kinds = static_cast<int>(cells.size());
    if (++m_members < m_perRow) return false;
    Flush();
    return true;
  }
  // Hands a partly filled row to the engine.
  void Flush() {
    if (m_members == 0) return;
    CReportBlock block(kRowLines);
    for (int line = 0; line < m_kinds; ++line) {
      AddLine(block, m_lines[line], m_codes[line]);
      m_lines[line].Empty();
      m_codes[line].clear();
    }
    block.Print(false);
    m_members = 0;
  }

 private:
  static void AddLine(CReportBlock& block, const CString& text, const std::vector<int32_t>& codes) {
    switch (codes.size()) {
      case 1: block.Add(text, {codes[0]}); break;
      case 2: block.Add(text, {codes[0], codes[1]}); break;
      case 3: block.Add(text, {codes[0], codes[1], codes[2]}); break;
      default: block.Add(text, {codes[0], codes[1], codes[2], codes[3]}); break;
    }
  }

  int m_perRow;
  int m_width;
  int m_members = 0;
  int m_kinds = 0;
  CString m_lines[kRowLines];
  std::vector<int32_t> m_codes[kRowLines];
};

// The member's picture, or the user's word on one that cannot be loaded:
// false when he stops the report. path is emptied when no picture shows.
bool PictureUsable(CString& path, const CString& name, bool& skip) {
  CImage picture;
  skip = false;
  if (LoadPictureFile(path, picture, false)) return true;
  CString question;
  question.Format("Unable to load image file for %s.\n\nContinue anyway?", name.GetString());
  if (!YesNo(question, "Photo Directory", true)) return false;
  path.Empty();
  skip = true;
  return true;
}

// A group's subtitle, dropped once lines are placed below it.
void SetSubtitle(const char* text) {
  CopyText(Header.Subtitle, text);
  Header.SubtitleUntilData = true;
}

class CPhotoDirectory {
 public:
  explicit CPhotoDirectory(const PHOTO_DIRECTORY_CHOICES& choices)
      : m_choices(choices), m_row(choices.fourPerRow ? 4 : 3) {}
  // False when the user stopped the report.
  bool Build();

 private:
  PASS ScoutPass(int patrol);
  PASS Adults();
  // Places one member; false when the user stopped the report.
  bool Place(int type, const char* prefix, int slot, const CString& plainName, std::vector<CString> texts);

  const PHOTO_DIRECTORY_CHOICES& m_choices;
  CPhotoRow m_row;
  int m_placedInPass = 0;
  bool m_subtitlePending = false;  // printed before the pass's first member
};

bool CPhotoDirectory::Place(int type, const char* prefix, int slot, const CString& plainName,
                            std::vector<CString> texts) {
  if (type == 0 && !m_choices.noPhotoMembers) return true;
  ++m_placedInPass;
  if (m_subtitlePending) {
    PrintSubtitle();
    m_subtitlePending = false;
  }
  CString path = GetPhotoPath(type, prefix, slot, FileSet);
  bool failed = false;
  if (!PictureUsable(path, plainName, failed)) return false;
  if (failed && !m_choices.noPhotoMembers) return true;
  texts.insert(texts.begin(), path);
  if (m_row.Add(texts)) ResetSubtitle();
  return true;
}

PASS CPhotoDirectory::ScoutPass(int patrol) {
  const bool grouped = patrol >= 0;
  m_placedInPass = 0;
  m_subtitlePending = true;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false) || (grouped && UnitInfo.Patrol[slot] != patrol)) continue;
    if (!ScoutData.Read(slot) || !ReadScoutFamily()) break;
    std::vector<CString> texts{ScoutIndex.GetName(slot, true)};
    if (m_choices.includePatrol && !m_choices.groupByPatrol) {
      const int own = UnitInfo.Patrol[slot];
      texts.push_back(own >= 0 && own <= UNIT_PATROLS ? FieldText(UnitInfo.PatrolName[own]) : CString());
    }
    if (m_choices.primaryPosition) texts.push_back(FieldText(ScoutData.PositionTitle[0]));
    if (m_choices.homePhone)
      texts.push_back(PhoneNumberOnly(ParentData.HomePhone, Preferences.HiddenFields.HidePhones));
    if (!Place(ScoutData.PhotoNumber, "Scout", slot, ScoutIndex.GetName(slot, false), texts)) return PASS::STOPPED;
  }
  m_row.Flush();
  return m_placedInPass > 0 ? PASS::PLACED : PASS::EMPTY;
}

// The adults' subtitle is printed (or kept for their page) before this pass.
PASS CPhotoDirectory::Adults() {
  m_placedInPass = 0;
  m_subtitlePending = false;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    if (!AdultData.Read(slot)) break;
    std::vector<CString> texts{AdultIndex.GetName(slot, true)};
    if (m_choices.primaryPosition) texts.push_back(FieldText(AdultData.PositionTitle[0]));
    if (m_choices.homePhone) texts.push_back(PhoneNumberOnly(AdultData.Phone[0], Preferences.HiddenFields.HidePhones));
    if (!Place(AdultData.PhotoNumber, "Adult", slot, AdultIndex.GetName(slot, false), texts)) return PASS::STOPPED;
  }
  m_row.Flush();
  return m_placedInPass > 0 ? PASS::PLACED : PASS::EMPTY;
}

bool CPhotoDirectory::Build() {
  const bool scouts = m_choices.includeScouts != 0;
  const bool adults = m_choices.includeAdults != 0;
  if (scouts && m_choices.groupByPatrol) {
    for (int patrol = 0; patrol <= UNIT_PATROLS; ++patrol) {
      SetSubtitle(UnitInfo.PatrolName[patrol]);
      const PASS pass = ScoutPass(patrol);
      if (pass == PASS::STOPPED) return false;
      // A patrol without a placed scout prints nothing at all.
      if (pass == PASS::EMPTY) continue;
      if (m_choices.groupPerPage) FormFeed(1, false, false);
      else BlankLine(2);
    }
  } else if (scouts) {
    SetSubtitle(adults ? "Scouts" : "");
    if (ScoutPass(-1) == PASS::STOPPED) return false;
  }
  if (!adults) return true;
  if (scouts) {
    SetSubtitle("Adults");
    if (m_choices.groupPerPage && Page.HasData) {
      FormFeed(1, false, true);
    } else if (m_choices.groupPerPage) {
      // The last patrol began this page already: no empty sheet before the adults.
      PrintSubtitle();
    } else {
      BlankLine(1);
      PrintSubtitle();
    }
  } else {
    SetSubtitle("");
  }
  return Adults() != PASS::STOPPED;
}

}  // namespace

bool BuildPhotoDirectoryReport(const PHOTO_DIRECTORY_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Photo Directory"));
  StartPage(0, true);
  if (!CPhotoDirectory(choices).Build()) {
    EndReport(false);
    return false;
  }
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepPhotoDirectory, CScoutsAdultsDialog)
  ON_BN_CLICKED(IDC_PATROL, OnIncludePatrol)
  ON_BN_CLICKED(IDC_GROUP_BY_PATROL, OnGroupByPatrol)
END_MESSAGE_MAP()

CRepPhotoDirectory::CRepPhotoDirectory(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11m") {
  Remember(offsetof(PREFERENCES, PhotoDirectory.IncludeScouts), m_includeScouts, 1, 1);
  Remember(offsetof(PREFERENCES, PhotoDirectory.IncludeAdultLeaders), m_includeAdults, 1, 1);
  Remember(offsetof(PREFERENCES, PhotoDirectory.GroupPerPage), m_choices.groupPerPage, 1, 1);
  Remember(offsetof(PREFERENCES, PhotoDirectory.HomePhone), m_choices.homePhone, 1, 1);
  Remember(offsetof(PREFERENCES, PhotoDirectory.PrimaryPosition), m_choices.primaryPosition, 1, 1);
  Remember(offsetof(PREFERENCES, PhotoDirectory.Setting), m_choices.includePatrol, 1, 1);
  Remember(offsetof(PREFERENCES, PhotoDirectory.NoPhotoMembers), m_choices.noPhotoMembers, 1, 1);
  Remember(offsetof(PREFERENCES, PhotoDirectory.GroupByPatrol), m_choices.groupByPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, PhotoDirectory.PicturesChoice), m_choices.fourPerRow, 0, 1);
  // The report holds pictures: no saving or e-mailing from the viewer.
  RefuseFileOutput();
}

void CRepPhotoDirectory::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_PATROL, m_choices.includePatrol);
  DDX_Check(pDX, IDC_GROUP_BY_PATROL, m_choices.groupByPatrol);
  DDX_Check(pDX, IDC_HOME_PHONE, m_choices.homePhone);
  DDX_Check(pDX, IDC_POSITION, m_choices.primaryPosition);
  DDX_Check(pDX, IDC_NO_PHOTO, m_choices.noPhotoMembers);
  DDX_Check(pDX, IDC_GROUP_PER_PAGE, m_choices.groupPerPage);
  DDX_Radio(pDX, IDC_THREE_PER_ROW, m_choices.fourPerRow);
}

BOOL CRepPhotoDirectory::OnInitDialog() {
  CScoutsAdultsDialog::OnInitDialog();
  SetupMemberKinds();
  OnIncludeClicked();
  return TRUE;
}

// Without scouts there is no patrol to show or group by.
void CRepPhotoDirectory::OnIncludeClicked() {
  if (!m_includeScouts) {
    CheckDlgButton(IDC_PATROL, BST_UNCHECKED);
    CheckDlgButton(IDC_GROUP_BY_PATROL, BST_UNCHECKED);
  }
  GetDlgItem(IDC_PATROL)->EnableWindow(m_includeScouts != 0);
  GetDlgItem(IDC_GROUP_BY_PATROL)->EnableWindow(m_includeScouts != 0);
  ApplyGroupPerPage();
}

// Showing the patrol and grouping by it exclude each other.
void CRepPhotoDirectory::OnIncludePatrol() {
  if (IsDlgButtonChecked(IDC_PATROL) == BST_CHECKED) CheckDlgButton(IDC_GROUP_BY_PATROL, BST_UNCHECKED);
  ApplyGroupPerPage();
}

void CRepPhotoDirectory::OnGroupByPatrol() {
  if (IsDlgButtonChecked(IDC_GROUP_BY_PATROL) == BST_CHECKED) CheckDlgButton(IDC_PATROL, BST_UNCHECKED);
  ApplyGroupPerPage();
}

// A new page per group needs groups: scouts with adults, or patrols.
void CRepPhotoDirectory::ApplyGroupPerPage() {
  UpdateData(TRUE);
  const bool groups = (m_includeScouts && m_includeAdults) || m_choices.groupByPatrol;
  if (!m_includeScouts || (!m_includeAdults && !m_choices.groupByPatrol)) {
    CheckDlgButton(IDC_GROUP_PER_PAGE, BST_UNCHECKED);
    m_choices.groupPerPage = 0;
  }
  GetDlgItem(IDC_GROUP_PER_PAGE)->EnableWindow(groups);
}

bool CRepPhotoDirectory::BuildReport() {
  m_choices.includeScouts = m_includeScouts;
  m_choices.includeAdults = m_includeAdults;
  return BuildPhotoDirectoryReport(m_choices);
}
