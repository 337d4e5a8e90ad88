// Deleting scouts, adults, counselors and contacts, each at its index's
// current position: a scout or adult may go to the archive first. Each asks
// first and is true when the member was removed. The sheets and lists that
// offer Delete are handed these (ConnectProgramParts).
#pragma once

bool DeleteCurrentScout();
bool DeleteAdult();
bool DeleteMBC();
bool DeletePOC();
