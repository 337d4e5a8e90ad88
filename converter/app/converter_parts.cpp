#include "converter/app/converter_parts.h"

#include "converter/app/converter_resources.h"
#include "converter/models/edition2005/lists_seam05.h"
#include "library/foundation/zel_resources.h"
#include "program/records/advancement_resources.h"

void ConnectConverterParts() {
  EmbedZelResources();
  EmbedAdvancementResources();
  EmbedConverterResources();
  ConnectLists05();
}
