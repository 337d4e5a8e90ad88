/*
 * Finds what the council's registration requires but the record in memory lacks, and offers to let
 * the user enter it. EnterMissingScoutNetData asks CheckScoutNetFields for the first missing item
 * and the message, which for an adult come from a table of conditions evaluated on the shared
 * AdultData. The record must therefore be loaded there before the call.
 */
#include "program/exchange/scoutnet_checks.h"

#include <vector>

#include "library/foundation/edit_box.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "program/records/adult_data.h"
#include "program/records/record_text.h"

namespace {

template <size_t N>
bool Empty(const char (&field)[N]) {
  return FieldText(field).Trim().IsEmpty();
}

// One filled line is enough for an address to count as given.
bool HasLines(const ADDRESS& address) { return !Empty(address.Line1) || !Empty(address.Line2); }

// The names of the adult's missing items, in item order (item n at n - 1,
// an item present as an empty text).
std::vector<const char*> MissingAdultItems() {
  const ADULT_DATA& a = AdultData;
  // The mailing items apply only once a mailing line is filled in; an adult without a mailing
  // address misses none of them.
  const bool mailing = HasLines(a.MailAddress);
  const PHONE_NUMBER& home = a.Phone[0];
  // The place in this table is the item number callers compare with lastAsked, so a row inserted
  // in the middle renumbers those after it.
  const struct {
    bool missing;
    const char* name;
  } items[] = {
      {Empty(a.Name.Last), "Last Name"},
      {Empty(a.Name.First), "First Name"},
      {!HasLines(a.HomeAddress), "Address"},
      {Empty(a.HomeAddress.City), "City"},
      {USTroop && Empty(a.HomeAddress.State), "State"},
      {Empty(a.HomeAddress.Zip), "Zip Code"},
      {!ValidZip(FieldText(a.HomeAddress.Zip)), "Invalid Zip Code"},
      {mailing && Empty(a.MailAddress.City), "Mailing City"},
      {mailing && USTroop && Empty(a.MailAddress.State), "Mailing State"},
      {mailing && Empty(a.MailAddress.Zip), "Mailing Zip"},
      {mailing && !ValidZip(FieldText(a.MailAddress.Zip)), "Invalid Mailing Zip Code"},
      {!ValidPhone(FieldText(home.AreaCode), FieldText(home.Number), FieldText(home.Extension)), "Invalid Phone"},
      {Empty(a.BirthDate), "Date of Birth"},
      {!Empty(a.LicenseNumber) && Empty(a.LicenseState), "Drivers License State"},
      {!Empty(a.SSN) && !ValidSSAN(FieldText(a.SSN)), "Invalid SSN"},
      {Empty(home.Number), "Home Phone (unless there is none)"},
  };
  std::vector<const char*> missing;
  for (const auto& item : items) missing.push_back(item.missing ? item.name : "");
  return missing;
}

int CheckAdult(CString& message, bool verbose) {
  message.Empty();
  // Only leaders are registered with the council.
  if (AdultData.PositionCode[0] == 0) return 0;
  int first = 0;
  CString list;
  const std::vector<const char*> items = MissingAdultItems();
  for (size_t i = 0; i < items.size(); ++i) {
    if (!*items[i]) continue;
    // Item numbers start at 1 because 0 means nothing is missing. With City and Date of Birth
    // missing, the result is 4 and the list names both.
    if (first == 0) first = static_cast<int>(i) + 1;
    list += "\n\t";
    list += items[i];
  }
  if (first != 0 && verbose)
    message = "Since this adult has a leadership position, all fields with green labels are required for the "
              "ScoutNET interface.\n\nThe following data fields have not been entered:\n" +
              list + "\n\nWould you like to enter the missing data at this time?";
  return first;
}

}  // namespace

int CheckScoutNetFields(int kind, CString& message, bool verbose) {
  if (kind == SCOUTNET_ADULT) return CheckAdult(message, verbose);
  message.Empty();
  return 0;
}

bool EnterMissingScoutNetData(int kind, int lastAsked, int& item) {
  CString message;
  item = CheckScoutNetFields(kind, message, true) % 100;
  // The question comes last, so the user is not asked when nothing is missing or the first item
  // lies beyond lastAsked.
  return item >= 1 && item <= lastAsked && YesNo(message, "Missing Data", true);
}
