#pragma once

// Short colour effects on a unit's model: a red hit flash that pulses, and a steady yellow tint while slowed. Each adds
// one overlay to every model of the unit on first use and switches it on and off.

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
struct Overlay;
}

namespace game {

class MatEffect : public Component {
public:
    void Active();
    void SetColor(Color color);
    void SetLifeTime(float time) { mLife = time; }
    /// Also called by a unit being hidden or set up, after it sets `mLife` to 0, so that the effect ends at once.
    void Step();

    bool mbActive = false;
    bool mbInit = false;
    std::shared_ptr<Overlay> mMat;
    /// Seconds left.
    float mLife = 0;

protected:
    MatEffect(const char* resource, bool pulses) : m_resource(resource), m_pulses(pulses) {}

private:
    void OnFrame() override { Step(); }
    void AddMaterial();

    const char* m_resource;
    bool m_pulses;
};

class HittedMatEffect : public MatEffect {
public:
    HittedMatEffect() : MatEffect("Material/HittedMatEffect", true) {}
};

class JiansuMatEffect : public MatEffect {
public:
    JiansuMatEffect() : MatEffect("Material/JiansuMatEffect", false) {}
};

} // namespace game
