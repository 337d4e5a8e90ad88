/*
 * Works in three stages: register the embedded resources, rebuild the objects that draw on them,
 * then connect the 2005 lists and the advancement rules. The Reset calls depend on the
 * registrations above them; run earlier, they would build without the embedded contents.
 */
#include "converter/app/converter_parts.h"

#include "converter/app/converter_resources.h"
#include "converter/models/edition2005/advancement_definitions05.h"
#include "converter/models/edition2005/lists_seam05.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/foundation/zel_resources.h"
#include "program/advancement/rules/rules_connection.h"
#include "program/records/advancement_resources.h"
#include "program/records/preferences.h"

void ConnectConverterParts() {
  EmbedZelResources();
  EmbedAdvancementResources();
  EmbedConverterResources();
  // What takes its contents or defaults from the embedded files takes them.
  Preferences.Reset();
  UserList05.Reset();
  UserListKE.Reset();
  AdvancementDefinitions05.Reset();
  AdvancementDefinitionsKE.Reset();
  ConnectLists05();
  ConnectAdvancementRules();
}
