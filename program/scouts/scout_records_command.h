// The command that opens the scouts' records from the main window until
// Scout Management takes its place: a list of the scouts with "Personal
// Data" for the chosen one and "Add New".
#pragma once

void OpenScoutRecords();
