// The rules of who may do what, asked by menu commands and dialogs before
// they act. Each guard tells the user itself when it refuses; the caller only
// stops.
#pragma once

// May a menu command run: damaged data files, an open archive and
// non-administrators are refused unless the command's flags allow them.
bool CommandAllowed(bool archiveOk, bool anyUser, bool damagedOk);

// Kinds of records that have a fixed number of places.
enum RecordKind { RECORD_SCOUTS = 0, RECORD_ADULTS, RECORD_POCS, RECORD_ACTIVITIES, RECORD_MBCS };
// True when no further record of the kind fits (any other kind: true, silently).
bool RecordLimitReached(int kind, bool showMessage);

// ask false: may the user change the area (dialogs lock their OK button
// otherwise). ask true: "Save changes?" for a user with the right; without
// it the user is told that the changes are discarded, and the answer is no.
bool ConfirmDataChange(int area, bool ask);
// The same for what only the administrator changes (the unit's shared
// settings), refused also while the online copy is read-only.
bool ConfirmAdministratorChange(bool ask);

// May family links be made, kept and copied. False in an archive, while the
// online copy is read-only, and outside online mode unless one profile holds
// all four personal-data areas. With checkRights the user needs, outside
// online mode, the right to all four areas (the link boxes of the sheets);
// without it, the right to the given area, which is the area of the record
// the caller writes. Online, the given area's right decides in both forms.
bool UserMayEdit(bool checkRights, int area);
// Whether the family links work at all, whoever the user: never in an
// archive, always online, otherwise while one profile holds all four
// personal-data areas.
bool FamilyLinksActive();

// May members be added or deleted: the administrator or a password holding
// every area, and not while the online copy is read-only.
bool MembersMayChange();
