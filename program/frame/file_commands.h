// Commands of the File menu that run whatever the state of the data.
#pragma once

// Opens "notes.txt" of the program folder with the desktop's text program,
// making an empty one first when there is none.
void OpenNotesFile();
// Lets the user change this computer's data access password until it is one
// of the database's; then saves it and applies the new password's rights.
void ChangeDataAccessPassword();
