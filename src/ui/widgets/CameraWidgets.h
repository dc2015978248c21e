#pragma once

// Small helpers on the camera's side: the grey screen, fitting the view to the screen, and shaking.

#include "core/Game.h"
#include "engine/render/ScreenEffect.h"

namespace game {

/// Turns the camera's picture grey. Without a shader it switches itself off.
class ImageEffectGrey : public ScreenEffect {
public:
    static void Describe(Description<ImageEffectGrey>& description);

    bool IsNeeded() const override { return grayScaleAmount > 0; }

    float grayScaleAmount = 1; ///< 0 to 1.

private:
    void OnAlive() override;
    void OnFrame() override { grayScaleAmount = Clamp01(grayScaleAmount); }
    void Prepare(ScreenPass& pass) override { pass.Set("_LuminosityAmount", grayScaleAmount); }
};

/// Fits the main camera to the screen's shape, and places its own object by the battle grid.
class Resolution : public Component {
public:
    static void Describe(Description<Resolution>& description);

    /// `gridHeight` is the battle grid's, in cells.
    void InitScale(int gridHeight);
    float GetPosY() const;

    static inline Ref<Resolution> Instance;
    float devWidth = 7.2f; ///< World units that the camera must show across.

private:
    void OnAlive() override { Instance = this; }
};

namespace CameraTool {

/// Shakes the object for about `intensity` x `time` seconds of ticks, after ending any shake under way.
void shake(Object& target, float intensity, float time);

} // namespace CameraTool
} // namespace game
