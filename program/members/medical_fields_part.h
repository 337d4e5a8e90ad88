// The medical, special-needs, physical and vehicle fields shared by the
// second personal pages of the scout and adult sheets. The page owns the
// controls and hands its data exchange and clicks to this part.
#pragma once
#include <cstdint>

#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "library/foundation/record_parts.h"
#include "platform/afxwin.h"

// Where a member keeps these fields. The vehicles may live in another
// record (a scout's family).
struct MedicalBinding {
  const char* member;            // "scout", "adult" in the removal question
  const char* descriptionTitle;  // the large-text dialog's title
  const char* class2Specials;    // special entries "Class 2:" accepts
  char (*contact[2])[30];
  PHONE_NUMBER* phone[4];  // emergency 1, emergency 2, doctor, insurance
  char (*doctor)[30];
  char (*insurance)[30];
  char (*policyNumber)[20];
  char (*policyGroup)[20];
  char (*medications)[80];
  char (*allergies)[80];
  char (*physical[3])[9];
  char (*tetanus)[9];
  int32_t* healthForm;
  int32_t* specialNeeds;
  char (*description)[1502];
  VEHICLE* vehicles;  // two
  int32_t* linkVehicles;
  CString (*getOther)(CWnd* control, bool forTransfer);
  void (*setOther)(const CString& value);
  void (*setDescription)(const CString& value);
  // True when "N/A" stands in for an empty class 2 date; none for scouts.
  bool (*class2NotNeeded)();
};

class CMedicalFieldsPart {
 public:
  static constexpr int IDC_SPECIAL_NEEDS = 2652, IDC_DESCRIPTION = 1504, IDC_OTHER = 2161;
  static constexpr int IDC_HEALTH_FORM = 1749, IDC_LINK_VEHICLES = 3491, IDC_HITCH1 = 1754, IDC_HITCH2 = 1755;

  CMedicalFieldsPart(CWnd& page, const MedicalBinding& binding);

  void Exchange(CDataExchange* pDX);
  void Init();
  void Clear();
  void Load();
  // Takes the values from the controls and, with validate, checks them;
  // false after telling the user.
  bool Take(bool validate);
  // The values into the record, the description excepted: its dialog
  // stores it.
  void Store();

  // True while the part itself writes the controls: their change
  // notifications are no edits.
  bool Showing() const { return m_bShowing; }

  // A text the user changed: a typed class 2 entry is kept, even "N/A".
  void OnEdited(UINT id);
  void OnSpecialNeedsChange();
  // True when the description changed.
  bool OnDescription();

 private:
  struct Phone {
    CString area, number, extension;
  };
  struct Vehicle {
    CString year, make, model, plate, perPerson, accident, property;
    int belts = 0;
    BOOL hitch = FALSE;
  };

  void ShowValues();
  bool Validate();
  CComboBox& SpecialNeeds();
  void EnableDescription(bool enable);

  CWnd& m_Page;
  const MedicalBinding m_Binding;
  CDate8 m_ClassBox[3], m_TetanusBox;
  // Gives way to a box of stars for a user who may not see the text.
  CEdit m_OtherBox;
  CEditBox m_PhoneBox[4], m_BeltsBox[2];
  bool m_bShowing = false;
  // The class 2 box shows "N/A" that the record does not hold.
  bool m_bClass2Placeholder = false;

  CString m_Contact[2], m_Doctor, m_Insurance, m_PolicyNumber, m_PolicyGroup, m_Medications, m_Allergies, m_Other;
  Phone m_Phone[4];
  CString m_Class[3], m_Tetanus;
  BOOL m_HealthForm = FALSE, m_LinkVehicles = TRUE;
  Vehicle m_Vehicle[2];
};
