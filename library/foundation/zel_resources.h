// ZEL's embedded files (its dialogs, menus, bitmaps, cursors, built-in
// settings and tips), registered for FindResource by the function the build
// generates (qv_embed_resources). A program's start calls it before anything
// looks a resource up; a second call does nothing.
#pragma once

void EmbedZelResources();
