/*
 * Pushes a configured draw order onto canvases and visuals, and marks canvases as clipped. The
 * work is done by walking the owner's subtree at the moment of the call.
 */
#include "ui/widgets/Sorting.h"

#include "engine/gui/Canvas.h"
#include "engine/render/Visual.h"
#include "engine/scene/Description.h"

namespace game {

void LayerSort::Describe(Description<LayerSort>& d) {
    d.Field("order", &LayerSort::order);
}

void LayerSort::OnStart() {
    // A canvas takes the order for the whole object, so the visuals keep their own numbers.
    if (Canvas* canvas = Owner().Get<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->order = order;
        return;
    }
    for (Visual* visual : Owner().GetAllInChildren<Visual>()) visual->sortingOrder = order;
}

void SortingOrderOverrider::Describe(Description<SortingOrderOverrider>& d) {
    d.Field("sortingOrder", &SortingOrderOverrider::sortingOrder);
}

void SortingOrderOverrider::SetSortingOrder(int order) {
    // Stored first, so that `OnAlive` applies the latest order.
    sortingOrder = order;
    for (Visual* visual : Owner().GetAllInChildren<Visual>(true)) visual->sortingOrder = order;
}

void ParticleMask::setClip() {
    for (Canvas* canvas : Owner().GetAllInChildren<Canvas>(true)) canvas->staysClipped = true;
}

} // namespace game
