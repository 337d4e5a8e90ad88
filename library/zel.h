// ZEL: the exported interface of the shared library, in one include.
#pragma once
#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/record_parts.h"
