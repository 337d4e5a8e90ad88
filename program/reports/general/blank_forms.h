// Empty forms that new members and leaders fill in by hand, so that their
// data can be typed in later: labelled blank lines, with the unit's own
// lists where the form asks for them (contact skills, user-defined fields,
// the rank requirements). Each returns EndReport's result, false when the
// report could not start.
#pragma once

bool PrintPOCDataForm();
bool PrintAdultDataForm();
bool PrintScoutDataForm();
bool PrintMBCDataForm();
bool PrintHistoryDataForm();
