// A whole 2000 unit on a fixture, up to the edition's capacities: scouts
// with their families, advancement (some past their third palm, with a palm
// file), positions and Bugler service, adults, counselors, contacts and
// activities with attendance, in a set of the master system.
#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/edition2000/fixture2000.h"

// The defaults are the smallest unit in which one scout, record 4, gets a palm file.
struct UNIT_SIZE_2000 {
  int Scouts = 5;
  int Adults = 3;
  int Counselors = 1;
  int Contacts = 1;
  int Activities = 2;
};

// Fills the fixture's records in memory and writes nothing but the palm files itself; the other
// files of the set are left to the fixture. It keeps a reference, so the fixture must outlive it.
// Build must run before WritePalms, because Build collects the record numbers that WritePalms goes
// through.
class CUnitBuilder2000 {
 public:
  CUnitBuilder2000(CFixture2000& fixture, std::string tag) : f_(fixture), tag_(std::move(tag)) {}

  // Scout 0 is an Eagle ("Able" + tag); every fifth scout has a palm file.
  void Build(const UNIT_SIZE_2000& size) {
    f_.SetShort("PROFILE", 0, "IsMaster", 1);
    const char letters[] = {'C', 'H', 'S', 'M'};
    const char* codes[] = {"Camp", "Hike", "SvcPr", "Mtg"};
    // Letter and code share the index t, so the two arrays must stay in step; activities below
    // pick their letter from the same array.
    for (int t = 0; t < 4; ++t) {
      f_.SetByte("ACTDEFW", 0, "Letter", letters[t], t);
      f_.SetText("ACTDEFW", 0, "Code", codes[t], t);
    }
    f_.SetText("CENTDFW", 0, "ScoutNoteLabel", "Diet", 0);
    std::vector<int> scouts, adults, counselors, contacts;
    for (int r = 0; r < size.Scouts; ++r) scouts.push_back(AddScout(r));
    for (int a = 0; a < size.Adults; ++a) adults.push_back(AddAdult(a));
    for (int c = 0; c < size.Counselors; ++c) {
      f_.SetText("MBCOUNSW", c, "Last", Name("Mills", c));
      f_.SetText("MBCOUNSW", c, "First", "Mo");
      f_.SetShort("MBCOUNSW", c, "Count", 2);
      // The remainder keeps the first badge within 1 to 136: counselor 135 gets 136 and counselor
      // 136 starts again at 1. The second badge is 144 for everyone, which matches the Count of 2.
      f_.SetShort("MBCOUNSW", c, "Badges", 1 + c % 136, 0);
      f_.SetShort("MBCOUNSW", c, "Badges", 144, 1);
      counselors.push_back(c);
    }
    for (int p = 0; p < size.Contacts; ++p) {
      f_.SetText("POCW", p, "Last", Name("Parks", p));
      f_.SetText("POCW", p, "First", "Pat");
      f_.SetShort("POCW", p, "Category", 1 + p % 20);
      contacts.push_back(p);
    }
    f_.SetIndex("S_NDXW", scouts);
    f_.SetIndex("A_NDXW", adults);
    f_.SetIndex("MB_NDXW", counselors);
    f_.SetIndex("P_NDXW", contacts);
    f_.SetShort("ACTIVW", 0, "Count", size.Activities);
    // Entries in ACTIVW start at element 1, while the description and attendance records start at
    // 0. A3 holds the record number that joins them, so activity 1 points to record 0.
    for (int i = 1; i <= size.Activities; ++i) {
      const int record = i - 1;
      f_.SetText("ACTIVW", 0, "Date", Date(2000 + i % 5, 1 + i % 12, 1 + i % 28), i);
      f_.SetByte("ACTIVW", 0, "Letter", letters[i % 4], i);
      f_.SetShort("ACTIVW", 0, "A1", 3, i);
      f_.SetShort("ACTIVW", 0, "A2", 2, i);
      f_.SetShort("ACTIVW", 0, "A3", record, i);
      f_.SetText("ACTIVW", 0, "Location", "Lake " + std::to_string(i), i);
      f_.SetText("ACTDSCW", record, "Description", "Outing " + std::to_string(i));
      // Attendance varies by activity: with five scouts and three adults, activity 1 has scouts 1
      // and 4 and adult 1, and activity 2 has scout 2 and adult 0.
      for (int r = i % 3; r < size.Scouts; r += 3) f_.SetShort("ATTENDW", record, "Scout", 1, r);
      for (int a = i % 2; a < size.Adults; a += 4) f_.SetShort("ATTENDW", record, "Adult", 1, a);
    }
    // No numbered file of the set is left without a record.
    for (const char* file : {"SDATAW", "SPERW", "ADVW", "SPECAWW", "LPHISTW", "OASCTW", "VENTURW", "ADATAW", "LPERW",
                             "OAADLTW", "MBCOUNSW", "POCW", "ATTENDW", "ACTDSCW"})
      f_.Record(file, 0);
  }

  // The palm files of the set of status into folder.
  void WritePalms(const std::string& folder, int status) {
    // Scout 4 gives PALM4.DAT for status 1 and PALM4A.DAT for any other status.
    for (int r : palms_) {
      const std::vector<char>& palm = f_.Record("PALM2000", r);
      std::ofstream out(folder + "/PALM" + std::to_string(r) + (status == 1 ? "" : "A") + ".DAT", std::ios::binary);
      out.write(palm.data(), static_cast<std::streamsize>(palm.size()));
    }
  }

  // Gives eight digits, as 20010202 for 2001, 2, 2. Callers keep the day within 1 to 28 so that
  // the date exists in every month.
  static std::string Date(int year, int month, int day) {
    char text[12];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
  }

 private:
  // Adding 1000 and dropping the first digit pads the number to three places: 7 becomes 007.
  // Numbers from 0 to 999 stay distinct, but 1000 would give 000 again.
  std::string Name(const std::string& base, int n) const { return base + tag_ + std::to_string(1000 + n).substr(1); }

  // Record r holds the same scout in each per-scout file, and the returned number becomes the
  // scout's entry in the index.
  int AddScout(int r) {
    f_.SetText("SPERW", r, "Last", r == 0 ? "Able" + tag_ : Name("Scout", r));
    f_.SetText("SPERW", r, "Nickname", "Al");
    f_.SetText("SDATAW", r, "First", "Alan");
    f_.SetText("SPERW", r, "Email", "scout@example.org");
    f_.SetText("SPERW", r, "Last1", Name("Parent", r));
    f_.SetText("SPERW", r, "First1", "Pam");
    f_.SetShort("SDATAW", r, "Relation1", 1);
    f_.SetShort("SDATAW", r, "Relation2", 0);
    f_.SetShort("SDATAW", r, "PhoneKind", 1);
    f_.SetText("SDATAW", r, "Phone.AreaCode", "555");
    f_.SetText("SDATAW", r, "Phone.Number", std::to_string(1000000 + r));
    f_.SetText("SDATAW", r, "BirthDate", Date(1988 + r % 6, 1 + r % 12, 1 + r % 28));
    f_.SetText("SDATAW", r, "Note", "Vegetarian", 0);
    // Rank dates up to a rank that grows with the record number; scout 0
    // reaches Eagle (the 2000 record's items 84-89).
    const int dates = r == 0 ? 105 : 10 + (r * 7) % 80;
    // Scout 1 gets 17 dates and scout 11 gets 87, then scout 12 drops back to 14. The dates are
    // valid but not in ascending order: item 11 is 19991212 and item 12 is 19990113.
    for (int j = 0; j < dates; ++j) f_.SetText("ADVW", r, "RankDate", Date(1999 + j / 20, 1 + j % 12, 1 + j % 28), j);
    for (int k = 0; k < 6; ++k) {
      // Steps of five keep a scout's six badges distinct, as 1, 6, 11, 16, 21 and 26 for scout 0,
      // and the range ends at 136, so none equals the partial badge 144.
      f_.SetShort("ADVW", r, "EarnedBadge", 1 + (r + 5 * k) % 136, k);
      f_.SetText("ADVW", r, "EarnedDate", Date(2000, 1 + k, 1 + r % 28), k);
    }
    f_.SetShort("ADVW", r, "PartialBadge", 144, 0);
    f_.SetText("ADVW", r, "PartialDate", "20020202", 0);
    if (r % 5 == 4) {
      // The flag in the advancement record and the entry in palms_ go together: without the entry,
      // the palm record would stay in memory and no file would be written.
      f_.SetShort("ADVW", r, "PalmFlag", 1);
      f_.SetShort("PALM2000", r, "EarnedBadge", 60, 0);
      f_.SetText("PALM2000", r, "EarnedDate", "20030303", 0);
      f_.SetText("PALM2000", r, "RankDate", "20030404", 0);
      palms_.push_back(r);
    }
    // Positions: Bugler now (credited), an own name, and a history.
    f_.SetShort("PLPW", 0, "PositionCode", r % 4 == 1 ? 15 : r % 4 == 2 ? 17 : 10, 2 * r);
    // All scouts share record 0 of PLPW. Code and own name sit at element 2 * r but credit and
    // start date at r, so scout 3 uses elements 6 and 3. Only scouts with code 17 have an own
    // name.
    f_.SetText("PLPW", 0, "OwnName", r % 4 == 2 ? "Webmaster" : "", 2 * r);
    f_.SetShort("PLPW", 0, "Credit", 1, r);
    f_.SetText("PLPW", 0, "StartDate", "20010101", r);
    f_.SetShort("LPHISTW", r, "Code", 15, 0);
    f_.SetShort("LPHISTW", r, "Credit", 1, 0);
    f_.SetText("LPHISTW", r, "Start", "20000101", 0);
    f_.SetText("LPHISTW", r, "End", "20031231", 0);
    // The second history entry is the older one, ending the day before the first begins.
    f_.SetShort("LPHISTW", r, "Code", 10, 1);
    f_.SetText("LPHISTW", r, "Start", "19990101", 1);
    f_.SetText("LPHISTW", r, "End", "19991231", 1);
    f_.SetText("OASCTW", r, "OA.Dates", "20010505", 0);
    f_.SetShort("VENTURW", r, "Code", r % 2);
    f_.SetText("VENTURW", r, "Dates", "20020606", 0);
    for (const char* file : {"SPECAWW", "LPHISTW", "OASCTW", "VENTURW"}) f_.Record(file, r);
    return r;
  }

  // Like AddScout, uses one record number across the adult files and returns it for the index.
  int AddAdult(int a) {
    f_.SetText("LPERW", a, "Last", Name("Leader", a));
    f_.SetText("LPERW", a, "Nickname", "Lee");
    f_.SetText("ADATAW", a, "First", "Leslie");
    f_.SetShort("ADATAW", a, "PositionCode", 10, 0);
    f_.SetText("ADATAW", a, "PositionDate", "20000101");
    f_.Record("OAADLTW", a);
    return a;
  }

  CFixture2000& f_;
  std::string tag_;
  // Record numbers of scouts with a palm record, added by AddScout and never cleared here.
  std::vector<int> palms_;
};
