// "General Purpose Matrix": a blank grid of up to 65 columns the user heads,
// one row per scout (alphabetically, by patrol or by computed rank) and per
// adult, the home phone on a second line on request. Layouts are kept as
// ".gpm" files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "program/reports/advancement/report_matrix.h"
#include "program/reports/members/scouts_adults_dialog.h"

constexpr int GP_MATRIX_COLUMNS = 65;
constexpr const char* kMatrixExtension = "gpm";
enum { GP_MATRIX_ALPHABETICAL, GP_MATRIX_BY_PATROL, GP_MATRIX_BY_RANK };

// The ".gpm" record: strings zero-terminated, integers little-endian.
struct MATRIX_LAYOUT {
  char Title[50];
  char Heading[GP_MATRIX_COLUMNS][16];
  char Padding1090[2];
  int32_t IncludeScouts;
  int32_t IncludeAdults;
  int32_t IncludePhone;
  int32_t Columns;
  char Reserved1108[80];
};
static_assert(sizeof(MATRIX_LAYOUT) == 1188);
static_assert(offsetof(MATRIX_LAYOUT, Heading) == 50 && offsetof(MATRIX_LAYOUT, IncludeScouts) == 1092 &&
              offsetof(MATRIX_LAYOUT, Columns) == 1104 && offsetof(MATRIX_LAYOUT, Reserved1108) == 1108);

struct GP_MATRIX_CHOICES {
  CString title;
  std::vector<CString> headings;
  int columns = 0;
  int includeScouts = 1;
  int sort = GP_MATRIX_ALPHABETICAL;  // -1 without scouts
  int patrol = -1;                    // by patrol: the patrol, -1 all
  int rank = -1;                      // by rank: the rank 0-7, -1 all
  int includeAdults = 1;
  int includePhone = 1;
  int heads = HEADS_VERTICAL;
  int portrait = 0;
};

// Lays the grid out over the scouts and adults the filters pass.
bool BuildGeneralPurposeMatrix(const GP_MATRIX_CHOICES& choices);

class CRepGeneralPurposeMatrix : public CScoutsAdultsDialog {
 public:
  enum { IDD = 320 };
  explicit CRepGeneralPurposeMatrix(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnIncludeClicked() override;
  bool ValidateChoices() override;

 private:
  CListBox& Headings();
  CString SelectedMatrix() const;
  void ListMatrixLayouts(const CString& select);
  void LoadMatrixLayout();
  void SaveMatrixLayout();
  void DeleteMatrixLayout();
  void UpdateColumnCount();
  void AddHeading();
  void RemoveHeading();
  void MoveHeading(int by);
  void ResetHeadings();
  void ApplySort();
  std::vector<CString> ListedHeadings();

  GP_MATRIX_CHOICES m_choices;
  CString m_heading;
};
