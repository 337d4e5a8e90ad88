// Whether a rank may be credited on the date entered (Board of Review,
// participation, Sea Scout completion), and keeping a scout's completed
// ranks consistent when his badges or rules settings change. All work on
// CurrentRankSlot of the scout held in Advancement.
#pragma once
#include "platform/cstring.h"

// dates: the rank's run of requirement entries from its first; dates[last]
// is the Board of Review. May fill empty requirements with "Complete" or
// "N/A" after the user agrees. *epoch becomes the earlier rules the rank
// needs (0 when none): the caller re-places the badges without later epochs
// and checks again silently.
bool CheckBoardOfReview(int last, char dates[][9], int* epoch, int silent);
bool ExplainEarlierRules(const CString& boardOfReview, int epoch);
bool CheckParticipationDate(const CString& date);
// rank 1 Apprentice .. 4 Quartermaster; dates from the rank's first entry of SeaScout.
bool CheckSeaScoutCompletion(int last, char dates[][9], int rank);
// Silent: stores the date as dates[count - 1], the completion of the slot,
// when the requirements before it are done and none is later.
bool CreditRankDate(int slot, int count, char dates[][9], const CString& date);
// Silent check of the rank in CurrentRankSlot. dates is the rank's run from
// its first entry, count entries, the last the Board of Review (the same
// array CreditRankDate takes).
bool RankDatesValid(char dates[][9], int count);
// Clears the completion dates of the slots above slot.
void ClearRankDatesFrom(int slot);
bool ConfirmBadgeRemoval(int slot);
// Takes the completion dates of slot .. 30 out of the record into saved.
void StashBoardOfReviewDates(int slot, char saved[31][9]);
// Puts them back while the badges still allow them; false when the user
// cancels the whole change instead.
bool RestoreBoardOfReviewDates(int slot, char saved[31][9], bool rankContext);
void RecheckRankDates();
