// The built-in advancement definitions' files, embedded with the record model
// so that the converter has them too, and registered for FindResource by the
// function the build generates (qv_embed_resources). Both programs' starts
// call it before the definitions are read; a second call does nothing.
#pragma once

void EmbedAdvancementResources();
