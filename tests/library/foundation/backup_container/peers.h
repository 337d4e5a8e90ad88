// Other implementations of the implode stream format: programs, and one
// library loaded at run time.
#pragma once
#include <string>

#include "platform/afx.h"

namespace peer {

// Debian's dynamite: an independent decoder (binary literal coding only).
bool HaveDynamite();
bool DynamiteExplode(const std::string& packed, std::string& plain);

// node-pkware (installed by scripts/setup.sh below tests/peers): a port of
// another implementation, both directions and both literal codings.
bool HaveNodePkware();
bool NodeExplode(const std::string& packed, std::string& plain);
bool NodeImplode(const std::string& plain, bool ascii, unsigned dictionarySize, std::string& packed);

// StormLib (Debian's libstorm-dev, loaded at run time): its own implementation
// of the compression library's implode and explode, both literal codings.
bool HaveStormLib();
bool StormExplode(const std::string& packed, std::string& plain);
bool StormImplode(const std::string& plain, bool ascii, unsigned dictionarySize, std::string& packed);

}  // namespace peer
