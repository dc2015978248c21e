#pragma once

// Readable names of types, for messages.

#include "core/Game.h"

#include <string>
#include <typeinfo>

namespace game {

std::string TypeName(const std::type_info& type);

} // namespace game
