/*
 * Runs an action's handlers in the order they were added, with bools and numbers turned into text
 * first.
 */
#include "engine/scene/Action.h"

#include "engine/base/Console.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace engine {

void Action::operator()(const std::string& value) const {
    // Works on a copy, because a handler may change this very action. The target is tested just
    // before its turn, as an earlier handler may have removed it.
    for (const Call& call : std::vector(m_calls))
        if (call.target) Guarded(call.name, [&] { call.handler(*call.target, call.argument.value_or(value)); });
}

void Action::operator()(bool value) const {
    (*this)(fmt::to_string(value));
}
void Action::operator()(int value) const {
    (*this)(fmt::to_string(value));
}
void Action::operator()(float value) const {
    (*this)(fmt::to_string(value));
}

} // namespace engine
