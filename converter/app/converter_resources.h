// ConvertQV's own embedded files (its dialogs, bitmaps and the earlier
// editions' built-in texts), registered for FindResource by the function the
// build generates (qv_embed_resources). ConnectConverterParts calls it; a
// second call does nothing.
#pragma once

void EmbedConverterResources();
