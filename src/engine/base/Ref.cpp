/*
 * Creates, expires and frees the record through which handles see their target.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace engine {

void detail::FreeLifeline(Lifeline* lifeline) noexcept {
    delete lifeline;
}

void detail::ThrowNullHandle() {
    throw std::logic_error("a null or destroyed reference was used");
}

Tracked::Tracked() : m_lifeline(new detail::Lifeline{this, 1}) {}

// Expires first, then gives up the target's own share; remaining handles keep the record and the
// last frees it.
Tracked::~Tracked() {
    ExpireHandles();
    if (--m_lifeline->holders == 0) detail::FreeLifeline(m_lifeline);
}

} // namespace engine
