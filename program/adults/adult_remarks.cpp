/*
 * Binds the shared remarks page to the adult's other fields, the unit's adult field labels and the
 * functions for the remarks text.
 */
#include "program/adults/adult_remarks.h"

#include "program/records/adult_data.h"
#include "program/records/protected_fields.h"
#include "program/records/unit_info.h"
#include "program/shared/define_field_labels_dlg.h"

CAdultRemarks::CAdultRemarks()
    : CRemarksPage(IDD, {"adults", CDefineFieldLabelsDlg::ADULT_LABELS, &AdultData.OtherFields,
                         &UnitInfo.AdultFieldLabels, GetAdultRemarks, SetAdultRemarks}) {}
