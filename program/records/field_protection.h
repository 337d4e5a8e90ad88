// The six sensitive fields (social security number, date of birth, driver's
// licence, special needs, other medical information, personal remarks) as
// the current data access password may see them: protected in the unit
// record, and hidden on reports while protected.
#pragma once

// Marks each field protected that the current password may not see, and
// turns on the hide-on-reports switch of a protected field that the user
// left off, remembering that it was forced.
void ApplyFieldProtection();
// Turns off again every hide-on-reports switch that ApplyFieldProtection
// forced, so the preferences keep the user's own choice.
void ReleaseFieldProtection();
