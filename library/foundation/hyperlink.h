// A link target: a web address, a mail address or any file the desktop opens.
#pragma once
#include "platform/afx.h"

class CHyperlink : public CString {
public:
  CHyperlink(const char* link = nullptr) : CString(link) {}
  CHyperlink& operator=(const char* link) {
    CString::operator=(link);
    return *this;
  }
  CHyperlink& operator=(const CHyperlink& link) = default;
  CHyperlink(const CHyperlink&) = default;

  // Opens a non-empty link with the desktop's handler; true when it did.
  int Navigate() const { return !IsEmpty() && ShellOpen(*this) ? TRUE : FALSE; }
};
