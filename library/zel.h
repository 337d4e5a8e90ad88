// ZEL: the exported interface of the shared library, in one include.
#pragma once
#include "library/foundation/program_info.h"
