// Pictures for display and for the picture files the program keeps: loading
// with or without a message, fitting into a box and resampling a file.
#pragma once
#include "platform/afx.h"
#include "platform/image.h"

// Loads a picture file (BMP, GIF, JPEG, PNG) into picture, which is emptied
// first. An empty path succeeds with no picture. With showErrors, a failure
// says "Unable to open '<path>'.".
bool LoadPictureFile(const char* path, CImage& picture, bool showErrors);
// The largest size of the picture's proportions that fits the box, in whole
// pixels (never below one).
CSize FitPictureInBox(CSize picture, CSize box);
// Writes source fitted into the box to target, in the format of the target's
// extension; tells the user why when it cannot.
bool ResampleImage(CString source, CString target, int boxWidth, int boxHeight);
