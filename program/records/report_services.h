// Orders and titles the records and the reports share: the badges in name
// order and an adult position's printed title.
#pragma once

// Fills the alphabetical badge order of AdvancementDefinitions(): the numbers
// of every named badge, sorted by name without regard to case; the rest 0.
void BuildBadgeOrder();
// Writes into title (25 bytes) the title of an adult leadership position: for
// the patrol advisor (code 20) a form that names the patrol and fits 24
// characters, for any other code the position's name.
void PatrolAdvisorTitle(int positionCode, char* title, int patrol);

// Position code of the patrol advisor in the adult positions list.
constexpr int PATROL_ADVISOR_POSITION = 20;
