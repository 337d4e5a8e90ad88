// The 2005 records take position names, course texts and merit badge
// definitions from the 2005 user lists and advancement definitions;
// ConnectLists05 connects them when the converter starts (ConnectConverterParts).
#include "converter/models/edition2005/advancement_definitions05.h"
#include "converter/models/edition2005/lists_seam05.h"
#include "converter/models/edition2005/user_list05.h"
#include "program/records/record_text.h"

namespace {

template <size_t N, size_t W>
CString Entry(const char (&list)[N][W], int entry) {
  return entry > 0 && static_cast<size_t>(entry) < N ? FieldText(list[entry]) : CString();
}

CString ScoutPositionName(int code) { return Entry(UserList05.ScoutPosition, code); }
CString AdultPositionName(int code) { return Entry(UserList05.AdultPosition, code); }
CString TrainingName(const CString& code, bool withCode) { return UserList05.GetTrainingName(code, withCode); }
CString MeritBadgeName(int badge) { return Entry(AdvancementDefinitions05.BadgeName, badge); }
CString RequirementList(int badge) { return Entry(AdvancementDefinitions05.BadgeRequirements, badge); }
CString RequirementYear(int badge) { return Entry(AdvancementDefinitions05.BadgeYear, badge); }

}  // namespace

void ConnectLists05() {
  Lists05 = {ScoutPositionName, AdultPositionName, TrainingName, MeritBadgeName, RequirementList, RequirementYear};
}
