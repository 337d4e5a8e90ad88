#include "program/members/family_copy.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "library/foundation/globals.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/record_parts.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/members/member_links.h"

namespace {

// The fields one person can have in common between the four kinds of record.
enum Group {
  NAME,
  SPOUSE,
  HOME_ADDRESS,
  MAIL_ADDRESS,
  HOME_PHONE,
  PHONE_1,
  PHONE_2,
  PHONE_3,
  EMAIL_1,
  EMAIL_2,
  SSN,
  LICENSE_NUMBER,
  LICENSE_STATE,
  EMPLOYER,
  OCCUPATION,
  OCCUPATION_CODE,
  VEHICLES,
  BSA_ID,
  SEX,
  BIRTH_DATE,
  GROUPS
};

// How a group is copied and when its value counts as empty.
enum Rule {
  WHOLE,     // always copied, whole
  SPOUSE_TEXT,  // a text copied only when not empty, in both modes
  ADDRESS_BLOCK,  // whole, empty when its first line is
  PHONE_BLOCK,    // whole, empty when its number is
  TEXT,           // with its flag when it has one
  CODE,           // an int, empty when 0
  VEHICLE_BLOCKS  // only when the source's vehicle link flag is set
};

struct FIELD_GROUP {
  Group group;
  Rule rule;
  bool towardsRelativeOnly;
};

// Every copy routine copies the groups that both its kinds have, in this
// order. The date of birth travels only from an adult to a relative. Sex and
// date of birth follow the rule of their kind of value: a copy of only the
// non-empty values keeps the target's own where the source has none.
constexpr FIELD_GROUP kGroups[] = {
    {NAME, WHOLE, false},          {SPOUSE, SPOUSE_TEXT, false},        {HOME_ADDRESS, ADDRESS_BLOCK, false},
    {MAIL_ADDRESS, ADDRESS_BLOCK, false}, {HOME_PHONE, PHONE_BLOCK, false}, {PHONE_1, PHONE_BLOCK, false},
    {PHONE_2, PHONE_BLOCK, false}, {PHONE_3, PHONE_BLOCK, false},       {EMAIL_1, TEXT, false},
    {EMAIL_2, TEXT, false},        {SSN, TEXT, false},                  {LICENSE_NUMBER, TEXT, false},
    {LICENSE_STATE, TEXT, false},  {EMPLOYER, TEXT, false},             {OCCUPATION, TEXT, false},
    {OCCUPATION_CODE, CODE, false}, {VEHICLES, VEHICLE_BLOCKS, false},  {BSA_ID, TEXT, false},
    {SEX, CODE, false},            {BIRTH_DATE, TEXT, true},
};

// Where one group lies in one person's record. size is the bytes of a text
// or block, the number of vehicles for the vehicles; flag is the "Email
// reports" flag of an e-mail or the vehicle link flag.
struct FIELD {
  void* data = nullptr;
  size_t size = 0;
  int32_t* flag = nullptr;
};
using PERSON_FIELDS = std::array<FIELD, GROUPS>;

template <class Block>
FIELD At(Block& block, int32_t* flag = nullptr) {
  return {&block, sizeof block, flag};
}
FIELD Vehicles(VEHICLE* vehicles, size_t count, int32_t& linkFlag) { return {vehicles, count, &linkFlag}; }

// The home phone and three others, and the two e-mails, as an adult,
// contact or counselor record keeps them.
template <class Record>
void AddPhonesAndEmails(PERSON_FIELDS& f, Record& record) {
  f[HOME_PHONE] = At(record.Phone[0]);
  f[PHONE_1] = At(record.Phone[1]);
  f[PHONE_2] = At(record.Phone[2]);
  f[PHONE_3] = At(record.Phone[3]);
  f[EMAIL_1] = At(record.Email1, &record.EmailReports1);
  f[EMAIL_2] = At(record.Email2, &record.EmailReports2);
}

PERSON_FIELDS FieldsOf(ADULT_DATA& adult) {
  PERSON_FIELDS f;
  f[NAME] = At(adult.Name);
  f[SPOUSE] = At(adult.SpouseName);
  f[HOME_ADDRESS] = At(adult.HomeAddress);
  f[MAIL_ADDRESS] = At(adult.MailAddress);
  AddPhonesAndEmails(f, adult);
  f[SSN] = At(adult.SSN);
  f[LICENSE_NUMBER] = At(adult.LicenseNumber);
  f[LICENSE_STATE] = At(adult.LicenseState);
  f[EMPLOYER] = At(adult.Employer);
  f[OCCUPATION] = At(adult.Occupation);
  f[OCCUPATION_CODE] = At(adult.OccupationType);
  f[VEHICLES] = Vehicles(adult.Vehicle, 2, adult.LinkVehicles);
  f[BSA_ID] = At(adult.BSAID);
  f[SEX] = At(adult.Sex);
  f[BIRTH_DATE] = At(adult.BirthDate);
  return f;
}

PERSON_FIELDS FieldsOf(POC_DATA& poc) {
  PERSON_FIELDS f;
  f[NAME] = At(poc.Name);
  f[SPOUSE] = At(poc.SpouseName);
  f[HOME_ADDRESS] = At(poc.Address);
  AddPhonesAndEmails(f, poc);
  f[EMPLOYER] = At(poc.Organization);
  f[OCCUPATION] = At(poc.Occupation);
  return f;
}

PERSON_FIELDS FieldsOf(MBC_DATA& mbc) {
  PERSON_FIELDS f;
  f[NAME] = At(mbc.Name);
  f[HOME_ADDRESS] = At(mbc.Address);
  AddPhonesAndEmails(f, mbc);
  f[BSA_ID] = At(mbc.BSAID);
  f[SEX] = At(mbc.Sex);
  return f;
}

// The two parents share the family's addresses, home phone and vehicles, and
// each one's spouse is the other's nickname; the alternate relative has its
// own.
PERSON_FIELDS FieldsOf(PARENT_DATA& family, int relative) {
  FAMILY_PERSON& person = RelativeOf(family, relative);
  PERSON_FIELDS f;
  f[NAME] = At(person.Name);
  f[PHONE_1] = At(person.Phone[0]);
  f[PHONE_2] = At(person.Phone[1]);
  f[PHONE_3] = At(person.Phone[2]);
  f[EMAIL_1] = At(person.Email1, &person.EmailReports1);
  f[EMAIL_2] = At(person.Email2, &person.EmailReports2);
  f[SSN] = At(person.SSN);
  f[LICENSE_NUMBER] = At(person.LicenseNumber);
  f[LICENSE_STATE] = At(person.LicenseState);
  f[EMPLOYER] = At(person.Employer);
  f[OCCUPATION] = At(person.Occupation);
  f[OCCUPATION_CODE] = At(person.OccupationType);
  f[SEX] = At(person.Sex);
  f[BIRTH_DATE] = At(person.BirthDate);
  if (relative == ALTERNATE_RELATIVE) {
    f[SPOUSE] = At(family.AlternateSpouse);
    f[HOME_ADDRESS] = At(family.AlternateAddress);
    f[MAIL_ADDRESS] = At(family.AlternateMailAddress);
    f[HOME_PHONE] = At(family.AlternateHomePhone);
    f[VEHICLES] = Vehicles(&family.AlternateVehicle, 1, family.AlternateLinkVehicle);
  } else {
    f[SPOUSE] = At(family.Parent[SECOND_PARENT - relative].Name.Nickname);
    f[HOME_ADDRESS] = At(family.HomeAddress);
    f[MAIL_ADDRESS] = At(family.MailAddress);
    f[HOME_PHONE] = At(family.HomePhone);
    f[VEHICLES] = Vehicles(family.Vehicle, 2, family.LinkVehicles);
  }
  return f;
}

// A parent has a spouse to pass on only when the other parent has a name.
PERSON_FIELDS RelativeSourceFields(PARENT_DATA& family, int relative) {
  PERSON_FIELDS f = FieldsOf(family, relative);
  if (relative != ALTERNATE_RELATIVE && !family.Parent[SECOND_PARENT - relative].Name.First[0]) f[SPOUSE] = FIELD();
  return f;
}

bool IsEmpty(const FIELD& field, Rule rule) {
  switch (rule) {
    case WHOLE: return false;
    case ADDRESS_BLOCK: return !static_cast<const ADDRESS*>(field.data)->Line1[0];
    case PHONE_BLOCK: return !static_cast<const PHONE_NUMBER*>(field.data)->Number[0];
    case CODE: return *static_cast<const int32_t*>(field.data) == 0;
    default: return !static_cast<const char*>(field.data)[0];
  }
}

// As much of the text as the target holds, the rest of it zeros.
void CopyTextField(const FIELD& from, const FIELD& to) {
  const auto* text = static_cast<const char*>(from.data);
  const size_t length = std::min(strnlen(text, from.size), to.size - 1);
  std::memcpy(to.data, text, length);
  std::memset(static_cast<char*>(to.data) + length, 0, to.size - length);
}

// A parent's two vehicles go to the adult's two; the alternate relative's
// one to and from the adult's first.
// A cleared link flag copies no vehicle but is itself passed on, so the
// other record stops sending its vehicles back.
void CopyVehicles(const FIELD& from, const FIELD& to, bool onlyNonEmpty) {
  if (*from.flag != 0) {
    const auto* source = static_cast<const VEHICLE*>(from.data);
    auto* target = static_cast<VEHICLE*>(to.data);
    for (size_t i = 0; i < std::min(from.size, to.size); ++i)
      if (!onlyNonEmpty || source[i].Make[0]) target[i] = source[i];
  }
  if (!onlyNonEmpty) *to.flag = *from.flag;
}

void CopyGroup(Rule rule, const FIELD& from, const FIELD& to, bool onlyNonEmpty) {
  if (rule == VEHICLE_BLOCKS) {
    CopyVehicles(from, to, onlyNonEmpty);
    return;
  }
  if ((onlyNonEmpty || rule == SPOUSE_TEXT) && IsEmpty(from, rule)) return;
  if (rule == TEXT || rule == SPOUSE_TEXT) {
    CopyTextField(from, to);
    if (from.flag && to.flag) *to.flag = *from.flag;
  } else {
    std::memcpy(to.data, from.data, from.size);  // blocks and codes are alike in every kind
  }
}

void CopySharedFields(const PERSON_FIELDS& from, const PERSON_FIELDS& to, bool towardsRelative, bool onlyNonEmpty) {
  for (const FIELD_GROUP& group : kGroups) {
    const FIELD& source = from[group.group];
    const FIELD& target = to[group.group];
    if (!source.data || !target.data || (group.towardsRelativeOnly && !towardsRelative)) continue;
    CopyGroup(group.rule, source, target, onlyNonEmpty);
  }
}

bool HasNames(const FULL_NAME& name) { return name.Last[0] && name.First[0]; }

// The target kinds other than a relative: how a record is read, made new,
// listed in its index and stored. List renews the index entry under the
// record's name and returns its record number, -1 when the index refused a
// new member (full, or a declined duplicate); an existing member gets its own
// slot back, which cannot fail.

template <class Index, class Add>
int Relist(Index& index, int number, Add add) {
  if (number >= 0) {
    const int position = index.GetIndex(number);
    if (position > 0) index.Remove(position, false);
  }
  const int position = add(number);
  return position > 0 ? static_cast<int>(index.Order[position]) : -1;
}

struct ADULT_TARGET {
  using Record = CAdultData;
  static constexpr int kKind = LINK_ADULT;
  static bool Read(Record& adult, int number) { return adult.Read(number, CString(), true); }
  static void MarkNew(Record& adult) { adult.LeaderReports = 1; }
  static int List(const Record& adult, int number) {
    const FULL_NAME& name = adult.Name;
    const CString first = ListedFirstName(name, FormalNameOnReports);
    return Relist(AdultIndex, number, [&](int slot) {
      return AdultIndex.Add(FieldText(name.Last), first, FieldText(name.Initial), FieldText(name.Suffix),
                            number < 0, slot);
    });
  }
  static void Store(Record& adult, int number, bool isNew) {
    if (!adult.Write(number)) return;
    if (isNew) {
      std::make_unique<CFund>(1)->Write(number);
      COA(1).Write(number);
      CMOS(1).Write(number);
    }
    AdultIndex.LeaderReports[number] = adult.LeaderReports;
    AdultIndex.Write();
  }
};

struct POC_TARGET {
  using Record = CPOCData;
  static constexpr int kKind = LINK_POC;
  static bool Read(Record& poc, int number) { return poc.Read(number); }
  static void MarkNew(Record&) {}
  static int List(const Record& poc, int number) {
    // A contact listed by its organization stays listed so.
    const bool byOrganization = poc.ListByOrganization == 1;
    const FULL_NAME& name = poc.Name;
    return Relist(POCIndex, number, [&](int slot) {
      const CString listed = byOrganization ? FieldText(poc.Organization) : FieldText(name.Last);
      return POCIndex.Add(listed, FieldText(name.First),
                          FieldText(name.Initial), FieldText(name.Title), byOrganization ? 1 : 0, number < 0, slot);
    });
  }
  static void Store(Record& poc, int number, bool) {
    if (poc.Write(number)) POCIndex.Write();
  }
};

struct MBC_TARGET {
  using Record = CMBCData;
  static constexpr int kKind = LINK_MBC;
  static bool Read(Record& mbc, int number) { return mbc.Read(number); }
  static void MarkNew(Record& mbc) { mbc.Active = 1; }
  static int List(const Record& mbc, int number) {
    return Relist(MBCIndex, number, [&](int slot) {
      return MBCIndex.Add(FieldText(mbc.Name.Last), FieldText(mbc.Name.First), number < 0, slot);
    });
  }
  static void Store(Record& mbc, int number, bool isNew) {
    if (!mbc.Write(number)) return;
    if (isNew) MBCIndex.Active[number] = mbc.Active;
    MBCIndex.Write();
  }
};

// The person copied from, in the global record of its kind.
struct SOURCE {
  int kind;
  PERSON_FIELDS fields;
  const FULL_NAME& name;
  int32_t* link;  // towards the target's kind
  int backLink;   // what the target's link towards the source becomes
  std::function<bool()> write;
};

template <class Target>
void CopyToMember(const SOURCE& source, bool onlyNonEmpty) {
  if (!LinksAllowed({source.kind, Target::kKind}) || !HasNames(source.name)) return;
  const int link = *source.link;
  const bool isNew = link < 0;
  if (!isNew && !LinkInRange(Target::kKind, link)) return;
  auto target = std::make_unique<typename Target::Record>();
  if (isNew)
    Target::MarkNew(*target);
  else if (!Target::Read(*target, link))
    return;
  CopySharedFields(source.fields, FieldsOf(*target), false, onlyNonEmpty);
  *LinkField(*target, source.kind) = source.backLink;
  const int number = Target::List(*target, isNew ? -1 : link);
  if (number < 0) return;
  *source.link = number;
  if (source.write()) Target::Store(*target, number, isNew);
}

template <class Target>
void CopyParentTo(int relative, bool onlyNonEmpty) {
  const int family = ParentData.OwnRecord;
  if (relative < FIRST_PARENT || relative > ALTERNATE_RELATIVE || family < 0 || family >= FAMILY_RECORDS) return;
  FAMILY_PERSON& person = RelativeOf(ParentData, relative);
  CopyToMember<Target>({LINK_RELATIVE, RelativeSourceFields(ParentData, relative), person.Name,
                        LinkField(person, Target::kKind), RelativeLinkValue(family, relative),
                        [family] { return ParentData.Write(family); }},
                       onlyNonEmpty);
}

template <class Target, class Source>
void CopyMemberTo(Source& source, int kind, int number, bool onlyNonEmpty) {
  if (!LinkInRange(kind, number)) return;
  CopyToMember<Target>({kind, FieldsOf(source), source.Name, LinkField(source, Target::kKind), number,
                        [&source, number] { return source.Write(number); }},
                       onlyNonEmpty);
}

// The other parent shares the family fields and its nickname is the spouse
// just copied, so its own linked records are brought up to date.
void PassOnToOtherParent(int relative) {
  const FAMILY_PERSON& other = RelativeOf(ParentData, relative);
  if (other.POCLink >= 0) CopyParentToPOC(relative, false);
  if (other.AdultLink >= 0) CopyParentToAdult(relative, false);
  if (other.MBCLink >= 0) CopyParentToMBC(relative, false);
}

template <class Source>
void CopyToRelative(Source& source, int kind, int number, bool onlyNonEmpty, bool writeSource) {
  if (!LinksAllowed({kind, LINK_RELATIVE}) || !HasNames(source.Name) || !LinkInRange(kind, number)) return;
  const int link = source.RelativeLink;
  const int relative = link % 10;
  if (!LinkInRange(LINK_RELATIVE, link) || relative < FIRST_PARENT || relative > ALTERNATE_RELATIVE) return;
  const int family = link / 10;
  if (!ParentData.Read(family)) return;
  CopySharedFields(FieldsOf(source), FieldsOf(ParentData, relative), true, onlyNonEmpty);
  *LinkField(RelativeOf(ParentData, relative), kind) = number;
  if (!ParentData.Write(family) || !ParentIndex.Write()) return;
  if (writeSource && !source.Write(number)) return;
  if (relative != ALTERNATE_RELATIVE) PassOnToOtherParent(FIRST_PARENT + SECOND_PARENT - relative);
}

}  // namespace

void CopyParentToPOC(int relative, bool onlyNonEmpty) { CopyParentTo<POC_TARGET>(relative, onlyNonEmpty); }
void CopyParentToAdult(int relative, bool onlyNonEmpty) { CopyParentTo<ADULT_TARGET>(relative, onlyNonEmpty); }
void CopyParentToMBC(int relative, bool onlyNonEmpty) { CopyParentTo<MBC_TARGET>(relative, onlyNonEmpty); }

void CopyPOCToParent(int number, bool onlyNonEmpty) { CopyToRelative(POCData, LINK_POC, number, onlyNonEmpty, true); }
void CopyAdultToParent(int number, bool onlyNonEmpty) {
  CopyToRelative(AdultData, LINK_ADULT, number, onlyNonEmpty, false);
}
void CopyMBCToParent(int number, bool onlyNonEmpty) { CopyToRelative(MBCData, LINK_MBC, number, onlyNonEmpty, true); }

void CopyPOCToAdult(int number, bool onlyNonEmpty) {
  CopyMemberTo<ADULT_TARGET>(POCData, LINK_POC, number, onlyNonEmpty);
}
void CopyPOCToMBC(int number, bool onlyNonEmpty) { CopyMemberTo<MBC_TARGET>(POCData, LINK_POC, number, onlyNonEmpty); }
void CopyAdultToPOC(int number, bool onlyNonEmpty) {
  CopyMemberTo<POC_TARGET>(AdultData, LINK_ADULT, number, onlyNonEmpty);
}
void CopyAdultToMBC(int number, bool onlyNonEmpty) {
  CopyMemberTo<MBC_TARGET>(AdultData, LINK_ADULT, number, onlyNonEmpty);
}
void CopyMBCToAdult(int number, bool onlyNonEmpty) {
  CopyMemberTo<ADULT_TARGET>(MBCData, LINK_MBC, number, onlyNonEmpty);
}
void CopyMBCToPOC(int number, bool onlyNonEmpty) { CopyMemberTo<POC_TARGET>(MBCData, LINK_MBC, number, onlyNonEmpty); }
