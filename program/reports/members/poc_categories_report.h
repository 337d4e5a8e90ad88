// Reports > Other > POC Category List: the contact categories in list order.
#pragma once

// False when the report did not start or no category is named (the user was told).
bool BuildPOCCategoriesReport();
