// The merit badge counselor lists: the index of the counselors of every
// badge, the lists built on it (Cross Reference, Grouped By Badge), the
// counselors of one badge and the badges no active counselor teaches.
#pragma once
#include <cstdint>
#include <vector>

#include "program/records/mbc_data.h"

constexpr int COUNSELOR_INDEX_BADGES = 200;
constexpr int COUNSELOR_INDEX_LIMIT = 500;

// Row b: cell 0 the number of counselors of badge b, cells 1.. their
// references in the order they were met.
struct COUNSELOR_INDEX {
  int32_t rows[COUNSELOR_INDEX_BADGES][COUNSELOR_INDEX_LIMIT + 1];
  int32_t* operator[](int badge) { return rows[badge]; }
  const int32_t* operator[](int badge) const { return rows[badge]; }
};

// Fills the zeroed table from the counselors the filter passes whose first
// badge slot is taken. Without a compact list a reference is the index
// position; with one (500 entries, zeroed) the position is appended there
// and the reference is its 1-based place. A badge takes at most 500; a
// failed read ends the walk with what was filled. With records, each taken
// counselor's record is kept at its index position, so that the lists need
// not read it again.
void BuildCounselorIndex(COUNSELOR_INDEX& table, int32_t* compact, std::vector<MBC_DATA>* records = nullptr);

// The four options of the three contact lists.
struct COUNSELOR_LIST_CHOICES {
  int includeAddress = 0;
  int includeEmail = 1;
  int allPhones = 0;
  int doubleSpace = 0;
};

// Each returns false when the report did not start or nothing qualified
// (the user was told).
bool BuildCounselorCrossReferenceReport(const COUNSELOR_LIST_CHOICES& choices);
bool BuildCounselorsByBadgeReport(const COUNSELOR_LIST_CHOICES& choices);
bool BuildCounselorsForBadgeReport(const COUNSELOR_LIST_CHOICES& choices, int badge);
// Reports > Merit Badge Counselors > Merit Badges With No Counselor: every
// current badge that no active counselor teaches, whatever the filter.
bool BuildNoCounselorReport();
