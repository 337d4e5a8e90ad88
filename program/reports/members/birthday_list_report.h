// Reports > Scout/Unit General > Birthday List: the scouts' and adults'
// birthdays month by month, scouts on the left and adults on the right.
#pragma once

// False when the report did not start or no member has a date of birth (the
// user was told).
bool BuildBirthdayListReport();
// The row's check: refused, with the "Protected Fields" message, when the
// current password may not see dates of birth.
bool BirthdayListAllowed();
