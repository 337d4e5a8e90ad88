// Texts that many report builders share: the identity blocks at the top of a
// scout's or an adult's section, the unit leader's letterhead, the household
// addressee of a scout's parents, an adult's training status for a position
// and the award card pictures and kind names.
#pragma once
#include "library/foundation/record_parts.h"
#include "platform/cstring.h"

struct FAMILY_PERSON;

// A stored date as mm/dd/yy; anything else (a masked value, a special
// entry) as it is.
CString ReportDate(const CString& date);
// Whole years from the date of birth to today; empty when the date shown is
// not the stored one (masked for this user) or there is none.
CString AgeIfShown(const CString& shownBirth, const CString& stored);
// The name of rank 1-7 (Scout to Eagle) or a palm; empty for none.
CString RankNameOf(int rank);

// The name of the scout's patrol; empty without a patrol.
CString ScoutPatrolName(int slot);

// The family's home phone as two fields, its type's letter and the number:
// "(H)\t555-1234", "\t555-1234" for a phone without a type.
// A phone as its two fields, type and number, also when it has no type.
CString PhoneFields(PHONE_NUMBER phone, bool longLabel, int mask);
CString HomePhoneFields();

// Loads the scout and the scout's family (an empty one for a scout without
// a family record); false when a record cannot be read.
bool ReadScoutAndFamily(int slot);

// After BeginReport and StartPage: the scout's name, phone, rank, positions
// and dates, then blankLines empty lines. label goes before the patrol name
// ("Patrol:" when empty and the scout has a patrol). Leaves the scout and
// family records loaded; false, with nothing added, when one cannot be read.
bool BuildScoutIdentityBlock(int slot, bool eagleNote, int blankLines, CString label);
// The adult's name and phone, positions with their dates, date of birth and
// date joined; false, with nothing added, when the record cannot be read.
bool BuildAdultIdentityBlock(int slot, int blankLines);

// Finds the unit's leader (Scoutmaster, Coach, Advisor, Skipper by unitKind)
// in index order and leaves that adult loaded (the last adult read when
// none). With fillLetterhead, before StartPage: the letterhead gets the
// title and name, the e-mails, the home phone and the web site, as four
// lines allow. False, with no letterhead, when no adult holds the position.
bool AdultNameAndPhone(int unitKind, bool fillLetterhead, bool markOA, bool addWebSite);

constexpr int PARENT_LINE_CHARS = 100;
// The household addressee of a scout's parents. oneLine: out (100 bytes)
// gets "John & Mary Smith", or with lastNames the family name "Smith" or
// "Smith/Jones". Otherwise out holds lines of 100 bytes (6 with withEmails,
// else 2), a parent's line when present (or always), each followed by the
// parent's e-mails when withEmails.
void BuildParentsName(char* out, const FAMILY_PERSON& parent1, const FAMILY_PERSON& parent2,
                      const FULL_NAME& scout, bool lastNames, bool oneLine, bool withEmails, bool always);

// The loaded adult's training for a position code ("SM", "CC", ...) of a
// unit kind: "T", "T*", "P", "F", "N/A" or empty; dates gets the completion
// dates of the position's courses, 6 slots of 12 bytes ("N/A" where a
// course does not apply).
CString GetPositionTrainingStatus(int unitKind, CString position, char* dates);
// The status alone; its first letter is what the callers test.
CString AdultTrainingStatus(int unitKind, CString position);
// "T" when the loaded adult is trained for the position, "N" when not; an
// empty position is the unit level's leader ("SM", "VC", "EA", "NL", "SK").
CString LeaderTrainedCode(int unitLevel, CString position);
// Whether a course taken on date (yyyymmdd) is past its validity.
bool TrainingExpired(CString code, CString date);

constexpr int CARD_KINDS = 30;
// The picture of an award card of kind 0 to 29 in the program folder.
CString CardImagePath(int kind);
// The award names of the card kinds 1 to 29; entry 0 is left as it is.
void BuildCardKindNames(char names[CARD_KINDS][20]);
// The same table with entry 0 empty.
void LoadRankList(char names[CARD_KINDS][20]);
