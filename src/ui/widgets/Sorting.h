#pragma once

// Components that fix, from markup, in which order things are drawn and what clips them.

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace game {

/// Gives the order to the object's canvas, or, without one, to every active visual beneath it.
class LayerSort : public Component {
public:
    static void Describe(Description<LayerSort>& description);

    int order = 0;

private:
    void OnStart() override;
};

/// Gives the order to every visual beneath it, hidden ones too.
class SortingOrderOverrider : public Component {
public:
    static void Describe(Description<SortingOrderOverrider>& description);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

private:
    void OnAlive() override { SetSortingOrder(sortingOrder); }

    int sortingOrder = 0;
};

/// Keeps particles and images that are drawn at an order of their own inside the list that they scroll in.
class ParticleMask : public Component {
public:
    void setClip();

private:
    void OnStart() override { setClip(); }
};

} // namespace game
