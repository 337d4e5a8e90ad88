// What the mailing-label dialogs share: labels or envelopes with the button
// for their settings and the line that names the current ones, the
// envelopes' return address, the household rule, and the lines of one
// label or envelope.
#pragma once
#include <array>
#include <cstddef>
#include <functional>

#include "library/foundation/record_parts.h"
#include "library/reporting/labels.h"
#include "program/reports/report_dialog.h"

// The lines of one label or envelope: name lines first, then an address;
// lines past the label's room are not added.
class CAddressLines {
 public:
  explicit CAddressLines(int room);
  void Add(const CString& line);
  // The home address, or with mailing the mailing address when it has a
  // street line.
  void AddAddress(const ADDRESS& home, const ADDRESS* mailing);
  int Count() const { return m_count; }
  char (*Lines())[LABEL_LINE_CHARS] { return m_lines; }

 private:
  char m_lines[LABEL_LINES][LABEL_LINE_CHARS] = {};
  int m_room;
  int m_count = 0;
};

class CLabelDialog : public CReportDialog {
 public:
  enum { OUTPUT_LABELS = 0, OUTPUT_ENVELOPES = 1 };

 protected:
  // envelopes: the dialog offers envelopes beside labels.
  CLabelDialog(UINT templateId, CWnd* parent, bool envelopes);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnOutputKind();
  afx_msg void OnSettings();
  DECLARE_MESSAGE_MAP()

  // Labels of linesPerLabel lines from the stored label settings, or
  // envelopes of the stored size; every household unlabelled.
  bool BeginLabels(int linesPerLabel);
  // The room of one label or envelope in the report begun.
  int Room() const;
  // Prints the lines as the next label (centred when asked), or as an
  // envelope with the return address.
  void Print(CAddressLines& lines, bool centre = false);
  // False when a label already went to the household (a family record; -1
  // for none, which is never skipped); otherwise marks it.
  bool FirstOfHousehold(int family);
  // A label for each member of the kind that passes its selection, in index
  // order. fill reads the member (false, a failed read, ends the walk), gives
  // the household and the lines; with the household rule a household gets
  // one label. Labels are centred when asked.
  using MemberLines = std::function<bool(int slot, CAddressLines& lines, int& household)>;
  void LabelMembers(REPORT_MEMBERS kind, bool householdRule, const MemberLines& fill, bool centre = false);
  // An adult's formal name and home (or mailing) address.
  static bool AdultLines(int slot, bool mailing, CAddressLines& lines, int& household);
  // The household of a member linked to a family (record × 10 + relative).
  static int HouseholdOf(int familyLink) { return familyLink < 0 ? -1 : familyLink / 10; }
  // Refreshes the settings button and the line naming the current settings.
  virtual void ShowOutputKind();

  int m_output = OUTPUT_LABELS;
  CString m_return[5];

 private:
  bool m_envelopes;
  int m_linesPerLabel = 0;
  std::array<bool, 250> m_labelled{};
};

// Labels of one kind of member with the household rule: adults, counselors
// and contacts, four lines a label.
class CMemberLabels : public CLabelDialog {
 public:
  bool BuildReport() override;

 protected:
  // The options are kept at formOffset (labels or envelopes) and
  // householdOffset of the preferences; entry is the selection first chosen.
  CMemberLabels(UINT templateId, CWnd* parent, REPORT_MEMBERS kind, int entry, size_t formOffset,
                size_t householdOffset);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Reads the member, gives its household and lines; false when the read failed.
  virtual bool MemberLines(int slot, CAddressLines& lines, int& household) = 0;

 private:
  REPORT_MEMBERS m_kind;
  int m_entry;
  int m_household = 0;
};
