/*
 * Lists the SetActive switch as a named field of the component's description.
 */
#include "core/pool/PoolObject.h"

#include "engine/scene/Description.h"

namespace game {

void PoolObject::Describe(Description<PoolObject>& d) {
    d.Field("SetActive", &PoolObject::SetActive);
}

} // namespace game
