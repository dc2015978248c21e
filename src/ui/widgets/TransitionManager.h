#pragma once

// A full-screen overlay that survives scene changes and fades in or out around one. A request made while a fade runs is
// dropped.

#include "core/SingletonComponent.h"
#include "engine/anim/Tween.h"
#include "engine/render/Picture.h"

namespace engine {
class Image;
}

namespace game {

class TransitionManager : public SingletonComponent<TransitionManager> {
public:
    static void Describe(Description<TransitionManager>& description);

    /// Fades the overlay in, then loads the scene. The overlay stays opaque.
    void LoadSceneIn(std::string sceneName, PicturePtr sprite);
    /// Loads the scene at once, then fades out an overlay that is showing.
    void LoadSceneOut(std::string sceneName);
    /// Covers the screen and fades out.
    void InScene(PicturePtr sprite);

    void SceneTransitionInit(Color effectColor);
    /// Sets the overlay's alpha; the logo's trails it.
    void SceneTransitionDirection(float lerp);

    float defaultTransDuration() const { return m_defaultTransDuration; }
    Color defaultEffectColor() const { return m_defaultEffectColor; }

private:
    void OnAlive() override;
    void SetSprite(PicturePtr sprite);
    void SetFill(float amount);
    Routine TransitionAction(std::string sceneName);
    Routine TransitionActionOut(std::string sceneName);
    Routine TransitionActionInGame();
    Routine Fade(float duration, bool backwards);

    float m_defaultTransDuration = 0.03f; ///< Seconds.
    Color m_defaultEffectColor = kWhite;
    Ease m_animCurve = Ease::Linear;
    bool m_isTransition = false;
    Ref<Image> m_transImage;
    Ref<Image> m_transLogoImage;
};

} // namespace game
