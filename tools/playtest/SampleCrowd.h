#pragma once

// The leader of the sample scene's crowd. It walks a round of points, and every agent that its circle touches falls in
// behind it.

#include "core/Game.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"

namespace game {

class SampleCrowd : public Component, public TriggerListener {
public:
    static void Describe(Description<SampleCrowd>& description);

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Vec3> m_round;
    std::size_t m_next = 0;
    std::vector<Ref<NavAgent>> m_followers;
};

} // namespace game
