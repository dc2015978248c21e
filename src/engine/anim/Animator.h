#pragma once

// Chooses among the clips of the `Model` beside it. Each clip is a state, entered by the trigger of its name. A trigger
// stays set until a step consumes it: one in each frame, the oldest first, and none while a one-off clip is playing,
// unless the trigger's clip interrupts.

#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace engine {

class Model;
class PoseClip;
struct PartPose;

class Animator : public Component {
public:
    /// A name without a clip is ignored.
    void SetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool HasState(std::string_view name) const { return FindClip(name) != nullptr; }
    /// Back to the default state at once, with no trigger set.
    void Rebind();

    /// The name of the clip being played; empty without one.
    std::string_view State() const;
    /// Fills in the pose of each part as it is now.
    void Sample(std::span<PartPose> parts) const;

protected:
    void OnAlive() override;

private:
    struct Playing {
        const PoseClip* clip = nullptr;
        double start = 0;
    };

    void OnLateFrame() override;
    std::span<const PoseClip> Clips() const;
    bool IsBusy() const;
    void SampleClip(const Playing& playing, std::span<PartPose> parts) const;
    const PoseClip* FindClip(std::string_view name) const;
    void Enter(const PoseClip& clip);

    Ref<Model> m_model;
    std::vector<const PoseClip*> m_triggers; ///< Oldest first.
    Playing m_current;
    Playing m_previous;
    const PoseClip* m_lastLoop = nullptr;
    float m_phase = 0; ///< Seconds added in loops, so that a crowd does not move as one.
};

} // namespace engine
