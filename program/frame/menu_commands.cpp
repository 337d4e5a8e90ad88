// The menu commands of the main window whose dialogs exist, one row each:
// the command id and what it opens. The opener checks the command's guard.
#include "program/adults/adult_management_dlg.h"
#include "program/advancement/individual_advancement_dlg.h"
#include "program/frame/command_registry.h"
#include "program/frame/define_list_dlg.h"
#include "program/scouts/define_leadership_dlg.h"
#include "program/scouts/patrol_assign_dlg.h"
#include "program/scouts/patrol_names_dlg.h"
#include "program/scouts/promote_grade_dlg.h"

namespace {

struct MENU_COMMAND {
  UINT id;
  void (*open)();
};

const MENU_COMMAND kMenuCommands[] = {
    {32788, AdultManagement},
    {32801, IndividualAdvancement},
    {32789, [] { DefineList(LIST_ADULT_AWARDS); }},
    {32802, [] { DefineList(LIST_SCOUT_AWARDS); }},
    {32803, [] { DefineList(LIST_SCOUT_TRAINING); }},
    {32980, [] { DefineList(LIST_ACTIVITY_LEVELS); }},
    {32987, [] { DefineList(LIST_POC_SKILLS); }},
    {32892, [] { DefineLeadership(POSITIONS_SCOUT); }},
    {32790, [] { DefineLeadership(POSITIONS_ADULT); }},
    {32885, PatrolAssignments},
    {32882, PromoteGrade},
    {32887, PatrolNames},
};

const bool registered = [] {
  for (const MENU_COMMAND& command : kMenuCommands) RegisterCommandHandler(command.id, command.open);
  return true;
}();

}  // namespace
