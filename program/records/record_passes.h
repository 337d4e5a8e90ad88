// Passes over whole member files that keep derived data consistent.
#pragma once
#include "platform/cstring.h"

// Deletes the photo and attendance files of the open set's scout and adult
// record numbers that their index does not list. Does nothing while the data
// are damaged, since the index may then not list every member.
void DeleteOrphanMemberFiles();
// Rewrites the titles of the adults' patrol advisor positions from the
// current patrol names, and writes every adult back.
void UpdatePatrolAdvisorPositions();
// Puts newCode into every stored phone of scouts, families, adults,
// counselors, contacts and the unit whose area code is exactly oldCode.
void ChangeDefaultAreaCode(const CString& oldCode, const CString& newCode);
