// The one place where ConvertQV's parts are connected: the embedded files
// (ZEL's, the advancement definitions and its own) are registered, what is
// built from them (the preferences' defaults, the earlier editions' user
// lists and advancement definitions) is built again now that they are there,
// and the 2005 records are pointed at the 2005 lists. main calls it first,
// before the window system and the application start; nothing registers
// itself while the program loads.
#pragma once

void ConnectConverterParts();
