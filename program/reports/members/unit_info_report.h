// Reports > Scout/Unit General > Unit General Information: the unit record
// (identification, remarks, special needs, charter, meeting place and the
// unit's vehicles) with the unit's picture.
#pragma once

// False when the report did not start (the user was told).
bool BuildUnitInfoReport();
// Whether the viewer may save or mail the report: not with the unit's picture.
bool UnitInfoReportSavable();
