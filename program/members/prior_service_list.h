// The list of earlier units shared by the scout and adult prior experience
// pages: an entry area above a list kept in ascending order of from dates.
// The page owns the controls and hands its button clicks and data exchange
// to this list.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

// Where a record keeps its earlier units: parallel arrays of `count` entries.
struct PriorServiceFields {
  char (*from)[9];
  char (*to)[9];
  char (*unit)[5];
  char (*level)[9];
  char (*council)[4];
  int count;
};

class CPriorServiceList {
 public:
  static constexpr int IDC_FROM = 1679, IDC_TO = 3236, IDC_LEVEL = 1940, IDC_UNIT = 3297, IDC_COUNCIL = 1405,
                       IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_EDIT = 1572, IDC_LIST = 2374;

  // withBodies adds "Pack", "District" and "Council" after the unit words.
  CPriorServiceList(CWnd& page, int capacity, bool withBodies);

  void Exchange(CDataExchange* pDX);
  void Init();
  void Clear();
  void Load(const PriorServiceFields& record);
  // Validates and adds a complete entry still in the entry area; false
  // (the user has been told) when a date is invalid or, with
  // refusalStops, when the entry cannot be added.
  bool AddPending(bool refusalStops);
  // Empties the record's whole block and writes the list in its order.
  void Store(const PriorServiceFields& record);

  // The buttons; each returns true when the list changed.
  bool Add();
  bool Edit();
  bool Remove();

 private:
  CListBox& List();
  CComboBox& Level();
  void UpdateButtons();
  void EmptyEntry();
  bool AddEntry();

  CWnd& m_Page;
  const int m_Capacity;
  const bool m_bWithBodies;
  CDate8 m_FromBox, m_ToBox;
  CString m_From, m_To, m_Unit, m_Council;
};
