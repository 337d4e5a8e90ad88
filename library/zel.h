// ZEL: the exported interface of the shared library, in one include.
#pragma once
#include "library/foundation/builtin_settings.h"
#include "library/foundation/code_tables.h"
#include "library/foundation/globals.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/record_parts.h"
#include "library/foundation/sorting.h"
#include "library/foundation/statistics.h"
#include "library/foundation/string_utils.h"
