/*
 * Fills list and combo boxes with the named merit badges and turns selections into badge numbers
 * or position flags and back. Badge numbers travel as item data, so SelectBadges and ChosenBadges
 * do not depend on how a box sorts. SelectListPositions and StoreListPositions go by position and
 * match up only while the list keeps the same entries in the same order. Two constant tables give
 * the Eagle-required order and the short column heads.
 */
#include "program/reports/advancement/badge_choices.h"

#include <algorithm>
#include <cstring>

#include "program/records/advancement_definitions.h"
#include "program/records/record_text.h"

namespace {

struct BADGE_HEAD {
  int badge;
  const char* head;
};

// A new head must fit 15 characters plus the terminator, and its number must stay below
// BADGE_ABBREVIATIONS; 199 is the last one possible. Numbers 138 to 198 have no row and keep an
// empty head.
const BADGE_HEAD kBadgeHeads[] = {
    {1, "Camping"},          {2, "Cit Comm"},        {3, "Cit Nation"},     {4, "Cit World"},
    {5, "Communicat"},       {6, "Emer Prep"},       {7, "Env Science"},    {8, "First Aid"},
    {9, "Lifesaving"},       {10, "Pers Fit"},       {11, "Pers Mgt"},      {12, "Safety"},
    {13, "Sports"},          {14, "Swimming"},       {15, "Amer Bus"},      {16, "Amer Herit"},
    {17, "Amer Cult"},       {18, "Animal Sci"},     {19, "Archery"},       {20, "Architect"},
    {21, "Art"},             {22, "Astronomy"},      {23, "Athletics"},     {24, "Nuclear Sci"},
    {25, "Aviation"},        {26, "Backpacking"},    {27, "Basketry"},      {28, "Beekeep#"},
    {29, "Bird Study"},      {30, "Bookbind#"},      {31, "Botany#"},       {32, "Bugling"},
    {33, "Canoeing"},        {34, "Chemistry"},      {35, "Coin Collect"},  {36, "Computers"},
    {37, "Consum Buy#"},     {38, "Cooking"},        {39, "Cycling"},       {40, "Dentistry"},
    {41, "Dog Care"},        {42, "Drafting"},       {43, "Electricity"},   {44, "Electronics"},
    {45, "Energy"},          {46, "Engineering"},    {47, "Farm/Rnch Mgt#"}, {48, "Farm Mech"},
    {49, "Fingerprint"},     {50, "Fire Safety"},    {51, "Fish/Wildlife"}, {52, "Fishing"},
    {53, "Food Systems#"},   {54, "Forestry"},       {55, "Gardening"},     {56, "Genealogy"},
    {57, "Gen Science#"},    {58, "Geology"},        {59, "Golf"},          {60, "Disab Awr"},
    {61, "Hiking"},          {62, "Home Repair"},    {63, "Horsemanshp"},   {64, "Indian Lore"},
    {65, "Insect Study"},    {66, "Journalism"},     {67, "Landsc Arch"},   {68, "Law"},
    {69, "Leatherwork"},     {70, "Machinery#"},     {71, "Mammal Study"},  {72, "Masonry#"},
    {73, "Metals Engin#"},   {74, "Metalwork"},      {75, "Model Design"},  {76, "Motorboat"},
    {77, "Music"},           {78, "Nature"},         {79, "Oceanogr"},      {80, "Orienteer"},
    {81, "Painting"},        {82, "Pets"},           {83, "Photog"},        {84, "Pioneer"},
    {85, "Plant Sci"},       {86, "Plumbing"},       {87, "Pottery"},       {88, "Print/Comm#"},
    {89, "Pub Health"},      {90, "Pub Speak"},      {91, "Pulp/Paper"},    {92, "Rabbit Rais#"},
    {93, "Radio"},           {94, "Railroad"},       {95, "Reading"},       {96, "Rept/Amphib"},
    {97, "Rifle/Shotgun#"},  {98, "Rowing"},         {99, "Salesmanshp"},   {100, "Scholarshp"},
    {101, "Sculpture"},      {102, "Signaling#"},    {103, "Skating"},      {104, "Skiing#"},
    {105, "Sml Boat"},       {106, "Soil/Water"},    {107, "Space Explore"}, {108, "Stamp Collect"},
    {109, "Surveying"},      {110, "Textile"},       {111, "Theater"},      {112, "Traf Safety"},
    {113, "Truck Trans"},    {114, "Vet Med"},       {115, "Waterski"},     {116, "Weather"},
    {117, "Wild Surv"},      {118, "Wood Carv"},     {119, "Woodwork"},     {120, "Agribus#"},
    {121, "Amer Labor"},     {122, "Graphic Arts"},  {123, "Rifle Shoot"},  {124, "Shotgun Shoot"},
    {125, "Whitewater"},     {126, "Cinematog"},     {127, "Auto Mech"},    {128, "Collections"},
    {129, "Family Life"},    {130, "Medicine"},      {131, "Crime Prev"},   {132, "Archeology"},
    {133, "Climbing"},       {134, "Entrepren"},     {135, "Snow Sports"},  {136, "Fly Fishing"},
    {137, "Comp Materials"}, {199, "Reptile Study#"},
};

}  // namespace

// The order is not numeric: 129 stands between 7 and 8, and 6 follows 11.
const int kEagleSetBadges[EAGLE_SET_BADGES] = {1, 2, 3, 4, 5, 7, 129, 8, 10, 11, 6, 9, 14, 39, 61};

namespace {

template <class Box>
void AddBadgeNames(Box& box) {
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
    const CString name = FieldText(AdvancementDefinitions().BadgeName[badge]);
    // AddString gives the position where the entry landed, which in a sorted box need not be the
    // end. The number is attached there at once and moves with its entry when others are inserted
    // before it.
    if (!name.IsEmpty()) box.SetItemData(box.AddString(name), static_cast<DWORD_PTR>(badge));
  }
}

}  // namespace

void FillMeritBadgeChoices(CListBox& list) {
  list.ResetContent();
  AddBadgeNames(list);
}

void FillMeritBadgeChoices(CComboBox& box, const char* noBadge) {
  box.ResetContent();
  // No badge number is negative, so this entry can be told by its data wherever it sits.
  box.SetItemData(box.AddString(noBadge), static_cast<DWORD_PTR>(-1));
  AddBadgeNames(box);
}

void SelectBadges(CListBox& list, const int* badges, int count) {
  for (int entry = 0; entry < list.GetCount(); ++entry) {
    const int badge = static_cast<int>(list.GetItemData(entry));
    // Entries not asked for are cleared, so a count of 0 empties the selection. SetSel needs a
    // multiple-selection list box.
    list.SetSel(entry, std::find(badges, badges + count, badge) != badges + count);
  }
}

std::vector<int> ChosenBadges(const CListBox& list) {
  std::vector<int> badges;
  for (int entry = 0; entry < list.GetCount(); ++entry)
    if (list.GetSel(entry) > 0) badges.push_back(static_cast<int>(list.GetItemData(entry)));
  return badges;
}

void SelectListPositions(CListBox& list, const int32_t* flags, int positions) {
  int first = -1;
  // Stops at the shorter of list and flags: with 140 entries and 130 flags the last ten are not
  // touched. Entries already selected stay so.
  for (int entry = 0; entry < std::min(list.GetCount(), positions); ++entry) {
    if (flags[entry] != 1) continue;
    list.SetSel(entry, TRUE);
    if (first < 0) first = entry;
  }
  if (first >= 0) list.SetTopIndex(first);
}

void StoreListPositions(const CListBox& list, int32_t* flags, int positions) {
  // Clearing first makes positions past the end of a shorter list read as unselected. The stored
  // value is exactly 1 or 0, which SelectListPositions tests for.
  std::fill(flags, flags + positions, 0);
  for (int entry = 0; entry < std::min(list.GetCount(), positions); ++entry) flags[entry] = list.GetSel(entry) > 0;
}

void FillBadgeAbbreviations(char (*heads)[16]) {
  // heads is a pointer, so the size is worked out from one row: 16 bytes times 200. The caller
  // must supply all 200 rows.
  std::memset(heads, 0, sizeof heads[0] * BADGE_ABBREVIATIONS);
  for (const BADGE_HEAD& entry : kBadgeHeads) CopyText(heads[entry.badge], entry.head);
}
