// Quorvane's own embedded files (dialogs, menus, strings, bitmaps, pictures,
// help pages), registered for FindResource by the function the build
// generates (qv_embed_resources). ConnectProgramParts calls it; a second call
// does nothing.
#pragma once

void EmbedProgramResources();
