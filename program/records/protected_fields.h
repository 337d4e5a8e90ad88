// The one road to the sensitive fields of the member records. A field kind
// may be protected for the current data access password (the unit record's
// protection flags) and hidden on reports by a local preference (the
// "Hidden Fields" page). Pages pass their control, reports nothing, the
// exchange writers forTransfer.
//
// Name getters read the record in memory for slot -1, else the member
// index's copy for that slot. Setters keep the stored value while the field
// is protected.
#pragma once
#include "platform/cstring.h"

class CWnd;

// The masking rule. With a control: a protected, enabled control becomes a
// disabled box of stars; the value is returned unchanged. Without one: for a
// transfer, empty when protected; for a report, stars (at most 49) when hidden.
CString GetProtectedValue(int hidden, int isProtected, const CString& value, CWnd* control, bool forTransfer);
// The first character of the name when toInitial is not 0.
CString InitialOnly(const CString& name, int toInitial);
// True, after telling the user, when blocked is not 0; the caller then does
// not run the report. An empty report name gives the short form for a page.
bool CheckReportProtectedFields(int blocked, const CString& fieldNames, const CString& reportName);

// Scout (ScoutData or ScoutIndex).
CString GetScoutLastName(int slot);
CString GetScoutFirstName(int slot, bool firstName = true);  // false: the nickname
CString GetScoutEmail(int which);                            // 0 e-mail 1, 1 e-mail 2
CString GetScoutSSN(CWnd* control, bool forTransfer);
CString GetScoutDOB(CWnd* control, bool forTransfer);
CString GetScoutDriversLicense(CWnd* control, bool forTransfer);
CString GetScoutSpecialNeeds(CWnd* control, bool forTransfer);
CString GetScoutOtherMedical(CWnd* control, bool forTransfer);
CString GetScoutRemarks(CWnd* control, bool forTransfer);
void SetScoutSSN(const CString& value);
void SetScoutDOB(const CString& value);
void SetScoutDriversLicense(const CString& value);
void SetScoutSpecialNeeds(const CString& value);
void SetScoutOtherMedical(const CString& value);
void SetScoutRemarks(const CString& value);

// Adult (AdultData or AdultIndex).
CString GetAdultLastName(int slot);
CString GetAdultFirstName(int slot, bool firstName = true);
CString GetAdultSpouseName();
CString GetAdultEmail(int which);
CString GetAdultSSN(CWnd* control, bool forTransfer);
CString GetAdultDOB(CWnd* control, bool forTransfer);
CString GetAdultDriversLicense(CWnd* control, bool forTransfer);
CString GetAdultSpecialNeeds(CWnd* control, bool forTransfer);
CString GetAdultOtherMedical(CWnd* control, bool forTransfer);
CString GetAdultRemarks(CWnd* control, bool forTransfer);
void SetAdultSSN(const CString& value);
void SetAdultDOB(const CString& value);
void SetAdultDriversLicense(const CString& value);
void SetAdultSpecialNeeds(const CString& value);
void SetAdultOtherMedical(const CString& value);
void SetAdultRemarks(const CString& value);

// Family record in memory (ParentData): the two parents and the alternate relative.
CString GetParent1LastName();
CString GetParent2LastName();
CString GetAltRelativeLastName();
CString GetParent1FirstName(bool firstName = true);
CString GetParent2FirstName(bool firstName = true);
CString GetAltRelativeFirstName(bool firstName = true);
CString GetAltRelativeSpouseName();
// The alternate relative's remarks: a remarks text, hidden like the others.
CString GetAltRelativeRemarks();
CString GetParent1Email(int which);
CString GetParent2Email(int which);
CString GetAltRelativeEmail(int which);
CString GetParent1SSN(CWnd* control, bool forTransfer);
CString GetParent2SSN(CWnd* control, bool forTransfer);
CString GetAltRelativeSSN(CWnd* control, bool forTransfer);
void SetParent1SSN(const CString& value);
void SetParent2SSN(const CString& value);
void SetAltRelativeSSN(const CString& value);
CString GetParent1DriversLicense(CWnd* control, bool forTransfer);
CString GetParent2DriversLicense(CWnd* control, bool forTransfer);
CString GetAltRelativeDriversLicense(CWnd* control, bool forTransfer);
void SetParent1DriversLicense(const CString& value);
void SetParent2DriversLicense(const CString& value);
void SetAltRelativeDriversLicense(const CString& value);

// Point of contact (POCData) and counselor (MBCData).
CString GetPOCEmail(int which);
CString GetPOCRemarks(CWnd* control, bool forTransfer);
void SetPOCRemarks(const CString& value);
CString GetMBCEmail(int which);
CString GetMBCRemarks(CWnd* control, bool forTransfer);
void SetMBCRemarks(const CString& value);
