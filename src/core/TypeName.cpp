/*
 * Demangles a type's name and strips the game:: prefix, for readable messages.
 */
#include "core/TypeName.h"

#include "engine/base/Strings.h"

#include <boost/core/demangle.hpp>

namespace game {

std::string TypeName(const std::type_info& type) {
    return ReplaceAll(boost::core::demangle(type.name()), "game::", "");
}

} // namespace game
