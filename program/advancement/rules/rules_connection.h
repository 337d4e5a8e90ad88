// The records run the rules when an advancement record is read or written
// (AdvancementRuleCalls, program/records/advancement_services.h); every
// program hands them in at its start, before it reads a record.
#pragma once

void ConnectAdvancementRules();
