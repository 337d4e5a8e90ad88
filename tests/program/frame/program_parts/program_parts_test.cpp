// Nothing of the program registers itself while it loads. This runner holds
// every file of the program, called or not, and starts unconnected
// (tests/CMakeLists.txt): what any file registered on its own would be there
// before the list runs. Every slot the list fills is looked at before and
// after it: each line of ConnectProgramParts and each table of calls the
// program's headers declare has its look here, so a new one cannot be missed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/program_info.h"
#include "platform/resources.h"
#include "program/activities/activity_dlg.h"
#include "program/advancement/award_definitions.h"
#include "program/advancement/award_dialogs.h"
#include "program/communication/sembrix_settings_dlg.h"
#include "program/frame/program_parts.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/advancement_services.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/advancement/council_advancement_file.h"
#include "program/reports/report_viewer_call.h"
#include "program/shared/command_registry.h"
#include "program/shared/frame_ids.h"
#include "program/shared/menu_ids.h"
#include "tests/program/source_text.h"
#include "tests/support/registered_resources.h"

namespace {

// A table of calls is plain function pointers, null until handed in.
template <class CALLS>
void HoldsOnlyCalls() {
  static_assert(std::is_trivially_copyable_v<CALLS> && std::has_unique_object_representations_v<CALLS> &&
                    sizeof(CALLS) % sizeof(void (*)()) == 0,
                "a table of calls holds function pointers only");
}
template <class CALLS>
bool NoCallHandedIn(const CALLS& calls) {
  HoldsOnlyCalls<CALLS>();
  const CALLS empty{};
  return std::memcmp(&calls, &empty, sizeof calls) == 0;
}
template <class CALLS>
bool EveryCallHandedIn(const CALLS& calls) {
  HoldsOnlyCalls<CALLS>();
  for (size_t at = 0; at < sizeof calls; at += sizeof(void (*)())) {
    uintptr_t call = 0;
    std::memcpy(&call, reinterpret_cast<const char*>(&calls) + at, sizeof call);
    if (!call) return false;
  }
  return true;
}

int CommandHandlers() {
  int count = 0;
  for (UINT id = 0; id <= 0xFFFF; ++id) count += HasCommandHandler(id);
  return count;
}

// What a setter that returns what it replaces holds now; it keeps it.
template <class CALL>
CALL Held(CALL (*set)(CALL)) {
  const CALL held = set(nullptr);
  set(held);
  return held;
}

// Whether an award row has its opener; the row keeps it.
bool AwardRowOpens(int display, int key) {
  AwardDialogOpener opener = SetAwardDialog(display, key, nullptr);
  const bool set = static_cast<bool>(opener);
  SetAwardDialog(display, key, std::move(opener));
  return set;
}

struct SLOT {
  std::vector<std::string> names;  // the list's lines and the tables of calls that fill it
  std::function<bool()> empty;     // nothing handed in
  std::function<bool()> connected; // all of it handed in
};

const std::vector<SLOT>& Slots() {
  static const std::vector<SLOT> slots = {
      // ZEL's files the test main registers, as every program's start does.
      {{"EmbedZelResources"}, [] { return false; }, [] { return FindResource("settings/builtin.txt") != nullptr; }},
      {{"EmbedAdvancementResources"}, [] { return ListResources("advancement/").empty(); },
       [] { return !ListResources("advancement/").empty(); }},
      {{"EmbedProgramResources"}, [] { return RegisteredDeliverables() == std::set<std::string>{"zel"}; },
       [] { return FindResource("menus/369.menu") && !ListResources("help/").empty(); }},
      // The preferences take their defaults from the embedded settings.
      {{"Preferences"}, [] { return FieldText(Preferences.SembrixServer).IsEmpty(); },
       [] {
         return !BuiltinSetting("SembrixServer").IsEmpty() &&
                FieldText(Preferences.SembrixServer) == BuiltinSetting("SembrixServer");
       }},
      {{"ConnectAdvancementRules", "AdvancementRuleCalls"}, [] { return NoCallHandedIn(AdvancementRuleCalls()); },
       [] { return EveryCallHandedIn(AdvancementRuleCalls()); }},
      {{"RegisterMenuCommands"}, [] { return CommandHandlers() == 0; },
       [] { return HasCommandHandler(ID_FILE_BACKUP_DATABASE); }},
      {{"RegisterReportCommands"}, [] { return CommandHandlers() == 0; },
       [] { return HasCommandHandler(ID_REPORTS_ACTIVITIES_INDIVIDUAL_ACTIVITY); }},
      {{"RegisterCommandHandler"}, [] { return CommandHandlers() == 0; },
       [] {
         return HasCommandHandler(ID_UPDATE_CHECK) && HasCommandHandler(ID_CHARTER_EXPIRY_UPDATE) &&
                HasCommandHandler(ID_PRINT_TIPS);
       }},
      {{"SetHelpPagesHook"}, [] { return !Held(SetHelpPagesHook); }, [] { return Held(SetHelpPagesHook) != nullptr; }},
      // The rows of the scout sheet, a floor above; then every row opens its dialog.
      {{"SetAwardDialog"},
       [] { return !AwardRowOpens(HUB_BUTTONS, BUTTON_PERSONAL_DATA) && !AwardRowOpens(HUB_BUTTONS, BUTTON_LEADERSHIP); },
       [] {
         for (int display = 0; display <= HUB_BUTTONS; ++display)
           for (int key = 0; key < AWARD_KEYS; ++key)
             if (!AwardRowName(display, key).IsEmpty() && !AwardRowOpens(display, key)) return false;
         return true;
       }},
      {{"SetAdultTrainingDefiner"}, [] { return !Held(SetAdultTrainingDefiner); },
       [] { return Held(SetAdultTrainingDefiner) != nullptr; }},
      {{"MemberSheetCalls"}, [] { return NoCallHandedIn(MemberSheetCalls()); },
       [] { return EveryCallHandedIn(MemberSheetCalls()); }},
      {{"ActivityCalls"}, [] { return NoCallHandedIn(ActivityCalls()); },
       [] { return EveryCallHandedIn(ActivityCalls()); }},
      {{"ReportMailCalls"}, [] { return NoCallHandedIn(ReportMailCalls()); },
       [] { return EveryCallHandedIn(ReportMailCalls()); }},
      {{"CouncilFileCalls"}, [] { return NoCallHandedIn(CouncilFileCalls()); },
       [] { return EveryCallHandedIn(CouncilFileCalls()); }},
      {{"SembrixSettingsCalls"}, [] { return NoCallHandedIn(SembrixSettingsCalls()); },
       [] { return EveryCallHandedIn(SembrixSettingsCalls()); }},
  };
  return slots;
}

// What fills slots, read from the sources: the first name of each line of
// ConnectProgramParts, and every table of calls ("X_CALLS& NameCalls();")
// a header of the program declares.
std::set<std::string> FillersInTheSources() {
  std::set<std::string> names;
  const std::string list = source_text::ReadFile(std::string(QV_SOURCE_DIR) + "/program/frame/program_parts.cpp");
  for (const std::string& line : source_text::StatementsOf(source_text::BodyOf(list, "ConnectProgramParts"))) {
    std::smatch first;
    if (std::regex_search(line, first, std::regex(R"(^\w+)"))) names.insert(first.str());
  }
  const std::regex table(R"(\b\w+\s*&\s*(\w+Calls)\s*\(\s*\)\s*;)");
  for (const source_text::FILE_TEXT& file : source_text::SourceFiles({"program"})) {
    const std::string& code = file.Code();
    for (std::sregex_iterator it(code.begin(), code.end(), table), end; it != end; ++it) names.insert((*it)[1]);
  }
  return names;
}

TEST(ProgramParts, EverySlotTheProgramFillsIsLookedAt) {
  std::set<std::string> looked;
  for (const SLOT& slot : Slots()) looked.insert(slot.names.begin(), slot.names.end());
  const std::set<std::string> fillers = FillersInTheSources();
  EXPECT_GT(fillers.size(), 15u);
  for (const std::string& name : fillers)
    EXPECT_TRUE(looked.count(name)) << name << " fills a slot this test does not look at: give it a row of Slots()";
  for (const std::string& name : looked)
    EXPECT_TRUE(fillers.count(name)) << name << " is no longer in the list nor a table of calls";
}

// The state before the list runs is seen only once in a process.
TEST(ProgramParts, NothingIsConnectedUntilTheListConnectsEveryPart) {
  for (const SLOT& slot : Slots())
    if (slot.names[0] != "EmbedZelResources") {
      EXPECT_TRUE(slot.empty()) << slot.names[0] << " was filled while the program loaded";
    }
  EXPECT_EQ(RegisteredDeliverables(), std::set<std::string>{"zel"});

  ConnectProgramParts();

  for (const SLOT& slot : Slots()) EXPECT_TRUE(slot.connected()) << slot.names[0] << " was not connected by the list";
  EXPECT_EQ(RegisteredDeliverables(), (std::set<std::string>{"quorvane", "zel"}));

  // Connecting again registers no file twice.
  const size_t files = ListResources().size();
  ConnectProgramParts();
  EXPECT_EQ(ListResources().size(), files);
}

}  // namespace
