// CEditBox: a field that holds a telephone number, a Social Security number,
// a zip code, a number, an attendance marker or a time of day. It checks and
// normalises what was typed and converts numbers between their display text
// and the scaled integers that records keep.
#pragma once
#include "platform/afxwin.h"

class CDataExchange;

class CEditBox : public CEdit {
  DECLARE_DYNAMIC(CEditBox)
public:
  // The kinds of box.
  static constexpr int kPhone = 0, kSSAN = 1, kZip = 2, kNumber = 3, kMarker = 4, kTime = 5;

  // Numbers are stored as the shown value times 10^decimals; minimum equal to
  // maximum means no range. Markers are stored as the negative character code.
  CEditBox(int type = kPhone, int minimum = 0, int maximum = 0, int decimals = 0, CString prefix = "",
           CString suffix = "");
  ~CEditBox() override = default;

  // Attaches the box to a dialog's edit control; the bounds, decimals and
  // texts are taken for numbers and markers only.
  bool SubclassEdit(UINT id, CWnd* parent, int type, int minimum, int maximum, int decimals, CString prefix,
                    CString suffix);
  // The normal form of the window's text (the entry as typed when invalid).
  void GetData(CString& out);
  void GetData(int& out);

  int GetValue(CString text) const;
  CString Display(int value, bool zeroShown) const;
  // On success the normal form becomes the box's text. An empty number stays
  // empty; a marker of several characters fails.
  bool Validate(CString text);
  CString Format(CString text);
  // The check of the box's text when a dialog is closed; tells the user what
  // is wrong.
  bool Valid(const char* fieldName, bool required);
  void SetData(const CString& in);
  void SetData(const int& in);
  // New bounds; a value shown outside them is replaced by the bound.
  void SetNewMin(int minimum);
  void SetNewMax(int maximum);

protected:
  afx_msg void OnKillFocus(CWnd* newWnd);
  DECLARE_MESSAGE_MAP()

private:
  void FocusBox();
  void SetEditLimit();
  void KeepWithin(int bound, bool below);
  bool ValidRange(const char* fieldName, bool wholeBounds);
  bool IsCharacterMarker(const CString& trimmed) const;
  bool LongMarker(const CString& trimmed) const;
  CString BoundText(int bound, bool whole) const;

  CString text_;
  int type_;
  int minimum_;
  int maximum_;
  int decimals_;
  CString prefix_;
  CString suffix_;
};

void DDX_EditBox(CDataExchange* dx, CEditBox& box, CString& value);
void DDX_EditBox(CDataExchange* dx, CEditBox& box, int& value);

// The check of a whole telephone entry when a dialog is closed: trims the
// three texts, keeps the digits of area code and extension and puts the
// number in its normal form. True when it is bad and the user has been told;
// no number at all is no error (the label goes back to its first item).
bool BadPhoneNumber(CComboBox& label, CString& area, CString& number, CString& extension, bool areaRequired);
bool BadPhoneNumber(CComboBox& label, CString& area, CString& number, bool areaRequired);
bool BadPhoneNumber(CStatic& label, CString& area, CString& number, CString& extension, bool areaRequired);

// Whole telephone entries and single fields, tested on copies. A phone
// number is the local part, without area code.
bool ValidPhone(const char* area, const char* number, const char* extension);
bool ValidSSAN(const char* text);
bool ValidZip(const char* text);
bool ValidTime(const char* text);
