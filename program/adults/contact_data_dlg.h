// The base of the counselor and contact record dialogs: the name, address,
// telephone and e-mail fields, the moves between records and the frame of the
// "Link To:" group, which both handle alike. Each dialog gives its control
// ids and its record's parts, and adds its own fields and rules.
#pragma once
#include <cstdint>
#include <functional>

#include "library/foundation/edit_box.h"
#include "library/foundation/record_parts.h"
#include "platform/afxwin.h"

enum ContactDialogMode { CONTACT_ADD = 0, CONTACT_EDIT = 1 };

// How a kind links to the others: its own link kind and the other's, and
// the family-link routines that differ between the two kinds.
struct CONTACT_LINKS {
  int kind, otherKind;
  const char* otherPlaceholder;  // the first name saved for a link to the other kind
  int (*selectOther)(int requestingKind, const CString& lastName, const CString& firstName);
  // Reads the other's record into its global object and points it at record.
  bool (*pointOtherAt)(int other, int record);
  void (*copyFromAdult)(int number, bool onlyNonEmpty);
  void (*copyFromOther)(int number, bool onlyNonEmpty);
  void (*copyFromParent)(int relative, bool onlyNonEmpty);
  void (*crossLinkOther)();
  // Runs the other's dialog on the record, opened from this kind.
  void (*openOther)(int other, bool fromAdult, bool fromScout);
};

// What a dialog tells its base: texts, rights, the ids of the shared
// controls and its links. "Other" is the third kind of linked record: the
// contact of a counselor, the counselor of a contact.
struct CONTACT_DIALOG {
  const char* word;     // "MBC" or "POC": captions and the record list's word
  const char* noMore;   // when Prev or Next finds no further record
  const char* helpTopic;
  int access;       // the data-access area
  int recordLimit;  // the record kind whose limit ends adding
  UINT record, last, first, address1, address2, city, state, zip, country;
  const UINT (&phoneType)[4];
  const UINT (&area)[4];
  const UINT (&phone)[4];
  const UINT (&extension)[4];
  UINT areaHeading, email1, email1Reports, email2, email2Reports;
  UINT linkGroup, linkAdult, linkParent, linkOther, openAdult, openParent, openOther;
  UINT adultLabel, parentLabel, otherLabel;
  UINT deleteButton, prev, next;
  CONTACT_LINKS links;
};

// The record's fields behind the shared controls.
struct CONTACT_PARTS {
  FULL_NAME& name;
  ADDRESS& address;
  PHONE_NUMBER (&phone)[4];
  char (&email1)[60];
  char (&email2)[60];
  int32_t& reports1;
  int32_t& reports2;
  int32_t& adultLink;
  int32_t& relativeLink;
  int32_t& otherLink;
};

class CContactDataDlg : public CDialog {
 protected:
  CContactDataDlg(UINT idd, const CONTACT_DIALOG& kind, int mode, int selection, bool fromAdult, bool fromScout,
                  bool fromOther, CWnd* parent);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnFieldChanged(UINT id);
  afx_msg void OnSelectRecord();
  afx_msg void OnNext();
  afx_msg void OnPrev();
  afx_msg void OnDelete();
  afx_msg void OnEmail1();
  afx_msg void OnEmail2();
  afx_msg void OnHelp();
  afx_msg void OnLinkAdult();
  afx_msg void OnLinkParent();
  afx_msg void OnOpenAdult();
  afx_msg void OnOpenParent();

  // The kind's record and index.
  virtual CONTACT_PARTS Parts() = 0;
  virtual void ResetRecord() = 0;
  virtual bool ReadRecord(int record) = 0;
  virtual int CurrentRecord() const = 0;
  virtual int& IndexPosition() = 0;
  virtual int PositionOf(int record) const = 0;
  virtual int Listed() const = 0;
  // Whether the index's position p passes the selection.
  virtual bool Passes(int p) const = 0;
  virtual CString ListedName(int p) const = 0;
  virtual bool DeleteRecord() = 0;

  // The dialog's own fields and rules.
  virtual void InitOwnControls() = 0;
  virtual void AddOwnTips() {}
  virtual void LoadRecord() = 0;
  virtual void ClearRecord() = 0;
  virtual bool ValidateRecord() = 0;
  virtual void StoreRecord() = 0;
  virtual bool SaveRecord() = 0;
  virtual void PassOnToLinkedRecords() = 0;
  virtual void UpdateButtons() = 0;

  // OK and Cancel as the moves to other records run them: false when the
  // record could not be saved and the dialog stays where it is.
  bool SaveFromForm();
  bool LeaveRecord();
  // LeaveRecord for a move to another record.
  bool LeaveForMove();

  void FillRecordCombo();
  // The shared fields from the record in memory, and back.
  void LoadContactFields();
  void StoreContactFields();
  // Resets the record and empties the shared fields, with the unit's
  // defaults for the address and telephones.
  void ClearContactFields();
  bool ValidateContactFields();
  void ShowValues();
  void ShowLinks();
  bool OpenedFromRecord() const { return m_bFromAdult || m_bFromScout || m_bFromOther; }
  CComboBox& Combo(UINT id);
  CListBox& List(UINT id);

  // The "Link To:" group's common steps. ChooseLink runs the adult or other
  // box; ChooseRelative the relative box, where no choice leaves the box
  // clear. Both save the record for the link and return the chosen record
  // (the relative's family record x 10 + relative), or -1.
  int ChooseLink(bool adult, const char* placeholderFirst, const std::function<int()>& select);
  int ChooseRelative(int linkKind);
  // Saves the record for a link to an existing record, with placeholder
  // names while the form has none; on failure the form is as before.
  bool SaveForLink(const char* placeholderFirst);
  // The "Link To:" group (contact_data_links.cpp); kind is LINK_ADULT,
  // LINK_RELATIVE or the other kind.
  void LinkToRecord(int kind);
  void OpenLinkedRecord(int kind);
  // Whether a dialog opened from here counts as opened from a record of the
  // kind: this dialog's own kind, or the one it was itself opened from.
  bool OpenedFrom(int kind) const;

  const CONTACT_DIALOG& m_Kind;
  int m_nMode;
  int m_nSelection;
  bool m_bFromAdult, m_bFromScout, m_bFromOther;
  bool m_bChanged = false;
  // Set while the dialog saves on its own before moving to another record.
  bool m_bSwitching = false;
  // Set while the dialog fills its controls, whose change notices are no edits.
  bool m_bFilling = false;

  CString m_Last, m_First, m_Address1, m_Address2, m_City, m_State, m_Zip;
  CString m_Area[4], m_Phone[4], m_Extension[4];
  CString m_Email1, m_Email2, m_Remarks;
  int m_EmailReports1 = 1, m_EmailReports2 = 1;
  int m_LinkAdult = 0, m_LinkParent = 0, m_LinkOther = 0;

  CEditBox m_ZipBox, m_PhoneBox[4];
  CToolTipCtrl m_ToolTip;

 private:
  void StepRecord(bool forward);
};
