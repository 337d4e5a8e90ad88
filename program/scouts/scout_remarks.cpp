/*
 * Connects the shared remarks page to the scout's other fields and the unit's labels by address,
 * and to the remarks through accessor functions.
 */
#include "program/scouts/scout_remarks.h"

#include "program/records/protected_fields.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/shared/define_field_labels_dlg.h"

IMPLEMENT_DYNCREATE(CScoutRemarks, CPropertyPage)

CScoutRemarks::CScoutRemarks()
    : CRemarksPage(IDD, {"scouts", CDefineFieldLabelsDlg::SCOUT_LABELS, &ScoutData.Other, &UnitInfo.ScoutFieldLabels,
                         GetScoutRemarks, SetScoutRemarks}) {}
