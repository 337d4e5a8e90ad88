// The adult record sheet: one adult leader's record added or edited on four
// pages. The sheet owns the record's life: which adult is shown, the save
// across the pages, the adult's companion records, the photo and the links
// to the same person's contact, counselor and family records.
#pragma once
#include <functional>

#include "program/adults/adult_personal1.h"
#include "program/adults/adult_personal2.h"
#include "program/adults/adult_prior_service.h"
#include "program/adults/adult_remarks.h"
#include "program/members/member_page.h"

enum AdultSheetMode { ADULT_ADD = 0, ADULT_EDIT = 1 };

class CAdultMain : public CMemberSheet {
  DECLARE_DYNAMIC(CAdultMain)
 public:
  // In edit mode the adult shown is the one at the adult index's current
  // position; the opened-from flags name the record the sheet came from.
  CAdultMain(int mode, int selection, bool fromPOC, bool fromScout, bool fromMBC, CWnd* parent, UINT firstPage);

  BOOL OnInitDialog() override;
  bool OnOK() override;
  bool OnCancel() override;
  void OnHelp() override;
  void OnDelete() override;
  void OnPrev() override;
  void OnNext() override;
  void OnLeadership() override;
  void OnOA() override;
  void OnAdvancement() override;
  void OnTraining() override;
  bool ShowsStoredMember() const override { return m_nMode == ADULT_EDIT; }

  // Saves without the ScoutNET question and without closing (callers set
  // the keep-open flag m_bSwitching around it).
  bool SaveWithoutClosing();
  void LoadAdultPages();
  void ClearAdultPages();
  void ClearChangedFlags();
  bool AnyPageChanged();

  int m_nMode;
  int m_nSelection;
  bool m_bFromPOC, m_bFromScout, m_bFromMBC;
  bool m_bSavingWithoutClosing = false;
  // The picture as it will be saved: the stored photo after loading, the
  // file picked on page 1, empty for none.
  CString m_PhotoFile;

  CAdultPersonal1 m_Personal1;
  CAdultPersonal2 m_Personal2;
  CAdultPriorService m_PriorService;
  CAdultRemarks m_Remarks;

 protected:
  afx_msg void OnSelectAdult();
  DECLARE_MESSAGE_MAP()

 private:
  bool OpenedFromRecord() const { return m_bFromPOC || m_bFromScout || m_bFromMBC; }
  CMemberPage* Page(int index);
  // Each page into the record, the first refusing one shown.
  bool SavePages();
  bool AskScoutNetFields();
  bool SaveAdult();
  bool WriteAdult();
  void StorePhoto(int record);
  void CreateCompanionRecords(int record);
  void PassOnToLinkedRecords(int record, bool poc, bool parent, bool mbc);
  void FillAdultCombo();
  void SelectComboPosition();
  void StepAdult(bool forward);
  // Runs a member dialog on the adult shown and reads the adult back.
  void RunMemberDialog(const std::function<void()>& dialog);
};
