// The platform layer's base, in one include.
#pragma once
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/collections.h"
#include "platform/cstring.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/wintypes.h"
