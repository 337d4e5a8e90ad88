// CEditBox: a field that holds a telephone number, a Social Security number,
// a zip code, a number, an attendance marker or a time of day. It checks and
// normalises what was typed and converts numbers between their display text
// and the scaled integers that records keep.
#pragma once
#include "platform/afx.h"

class CEditBox {
public:
  // The kinds of box.
  static constexpr int kPhone = 0, kSSAN = 1, kZip = 2, kNumber = 3, kMarker = 4, kTime = 5;

  // Numbers are stored as the shown value times 10^decimals; minimum equal to
  // maximum means no range. Markers are stored as the negative character code.
  CEditBox(int type = kPhone, int minimum = 0, int maximum = 0, int decimals = 0, CString prefix = "",
           CString suffix = "");
  virtual ~CEditBox() = default;

  int GetValue(CString text) const;
  CString Display(int value, bool zeroShown) const;
  // On success the normal form becomes the box's text.
  bool Validate(CString text);
  CString Format(CString text);
  // The check of the box's text when a dialog is closed; tells the user what
  // is wrong.
  bool Valid(const char* fieldName, bool required);
  void SetData(const CString& in);
  void SetData(const int& in);

private:
  bool ValidRange(const char* fieldName, bool wholeBounds);
  CString BoundText(int bound, bool whole) const;

  CString text_;
  int type_;
  int minimum_;
  int maximum_;
  int decimals_;
  CString prefix_;
  CString suffix_;
};

// Whole telephone entries and single fields, tested on copies. A phone
// number is the local part, without area code.
bool ValidPhone(const char* area, const char* number, const char* extension);
bool ValidSSAN(const char* text);
bool ValidZip(const char* text);
bool ValidTime(const char* text);
