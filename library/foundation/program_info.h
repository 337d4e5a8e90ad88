// The product's name and version, from the build in place of a version block.
#pragma once
#include "platform/afx.h"

CString ProductName();
CString ProductVersion();
