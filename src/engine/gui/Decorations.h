#pragma once

// Endless small motions that make a screen feel alive. They run on unscaled time, so also while the game is paused, and
// each changes its object by steps, so that it adds to whatever else moves it.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Spin : public Component {
public:
    static void Describe(Description<Spin>& description);

    float speed = 40; ///< Degrees a second, clockwise.

protected:
    void OnFrame() override;
};

class Pulse : public Component {
public:
    static void Describe(Description<Pulse>& description);

    float scale = 1.08f; ///< At its largest.
    float period = 1.2f; ///< Seconds.

protected:
    void OnFrame() override;
    void OnDisable() override { Apply(1); }

private:
    void Apply(float factor);

    float m_applied = 1;
};

class Bob : public Component {
public:
    static void Describe(Description<Bob>& description);

    Vec2 offset{0, 12};  ///< At its furthest.
    float period = 1.2f; ///< Seconds.

protected:
    void OnFrame() override;
    void OnDisable() override { Apply(Vec2(0)); }

private:
    void Apply(Vec2 shift);

    Vec2 m_applied{0};
};

} // namespace engine
