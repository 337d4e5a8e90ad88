// Report, label and letter text made from the record parts: names, addresses,
// phone numbers and vehicles.
#pragma once
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "platform/afx.h"

// Layout codes of the vehicle columns, as the vehicle header prints them.
inline constexpr int32_t kVehicleColumnCodes[] = {20027, 20009, 20011, 20007, 20012, 20014, 20009};

// The name a member is called by: the nickname, or the first name for one
// without it (imports and older editions leave the nickname empty).
CString CalledName(const FULL_NAME& name);
// The first name lists and indexes show: the first name when formal, else
// the name the member is called by.
CString ListedFirstName(const FULL_NAME& name, bool formal);
// The name in the report form; formal when asked or when FormalNameOnReports
// is set, else with the nickname when there is one.
CString BuildFullName(FULL_NAME name, bool lastFirst, bool formal);
// Asterisks as many as the value has characters, at most 49.
CString ProtectField(CString value);
// Packs the street lines, "city state zip" and the two extra texts into 5
// lines of 60 characters; returns the number of lines written.
int PackAddress(int includeStreet, char lines[][60], const ADDRESS& address, CString extra1, CString extra2);
// The same with the mailing address when it has a street line, else home.
int PackAddress(int includeStreet, char lines[][60], const ADDRESS& home, const ADDRESS& mailing,
                CString extra1, CString extra2);
// "label:\t", or "(l)\t" with the label's first letter, then "(area) number
// xext"; the number as asterisks when mask is not 0.
CString BuildPhone(PHONE_NUMBER phone, bool longLabel, int mask);
// The phones and the two extra texts into 6 lines of 60 characters; a blank
// form fills the rest with placeholders. Returns count on a blank form, else
// the number of lines written.
int PackPhone(int includePhones, char lines[][60], const PHONE_NUMBER* phones, int count, int mask,
              bool blankForm, CString extra1, CString extra2);
// One vehicle row (a blank-form row when vehicle is null) at lines[count],
// with the vehicle column codes; count grows by one.
void BuildVehicle(char lines[][600], int32_t codes[][200], int& count, const VEHICLE* vehicle);
