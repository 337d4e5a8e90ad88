// Scrambling of short texts (stored passwords and service settings) with a
// key that permutes the scrambling alphabet, and the password question.
#pragma once
#include "platform/afx.h"

// Repeats text repeat times in place (the caller leaves room) and scrambles
// it. Returns the checksum started at sum; 0 when the repeated text would
// exceed 100 characters or holds a character outside the alphabet.
int EncodeName(char* text, const char* key, int repeat, int sum);
// Unscrambles text in place and, for repeat above 1, checks that it holds
// repeat equal copies and keeps one. Returns the checksum; 0 (and the text
// cleared when the copies differ) on failure.
int DecodeName(char* text, const char* key, int repeat, int sum);
// Whether every character of text is one the scrambling can give back.
bool CanScramble(const char* text);
// Why a password the scrambled form cannot hold whole is refused.
extern const char kScrambledPasswordCharacters[];
// Asks for the password until its scrambled form equals stored; true at once
// when stored is empty, false when the user cancels.
bool CheckPassword(const char* stored, const char* key, CString prompt);
