/*
 * Builds one overlay image with a logo under it and drives their alpha from coroutines. The public
 * requests start a routine only while `m_isTransition` is false; the routine prepares the images,
 * runs `Fade` and loads a scene before or after it. `LoadSceneIn` leaves the overlay opaque for a
 * later `LoadSceneOut` to clear, while `InScene` loads nothing.
 */
#include "ui/widgets/TransitionManager.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

constexpr int kOverlayOrder = 999;
constexpr Vec2 kLogoSize{500, 400};
constexpr Vec2 kLogoPosition{0, 200};
constexpr float kLogoLag = 0.05f;       // alpha
constexpr float kLoadPause = 0.1f;      // seconds
constexpr float kEntryDuration = 0.03f; // seconds

Image& AddImage(std::string name, Object& parent, Color color) {
    Object& object = Object::Create(std::move(name), &parent);
    object.Add<Box>();
    Image& image = object.Add<Image>();
    image.color = color;
    image.solid = true;
    image.fill = ImageFill::Clockwise;
    return image;
}

} // namespace

void TransitionManager::Describe(Description<TransitionManager>& d) {
    d.Field("duration", &TransitionManager::m_defaultTransDuration);
    d.Field("effectColor", &TransitionManager::m_defaultEffectColor);
    d.Field("curve", &TransitionManager::m_animCurve);
}

void TransitionManager::OnAlive() {
    // An object that fails the instance check leaves here, before it is kept across scenes or
    // builds a second overlay.
    if (!CheckInstance()) return;
    Owner().KeepAcrossScenes();
    Canvas& canvas = Owner().GetOrAdd<Canvas>();
    canvas.order = kOverlayOrder;
    canvas.match = ScreenMatch::Shrink;

    m_transImage = &AddImage("Transition Image", Owner(), m_defaultEffectColor);
    m_transImage->Owner().Require<Box>().SetAnchors({Vec2(0), Vec2(1)});
    m_transImage->Owner().SetActive(false);
    // The logo hangs under the overlay image, which stays inactive until `SceneTransitionInit`
    // turns both on.
    m_transLogoImage = &AddImage("Transition Image Logo", m_transImage->Owner(), m_defaultEffectColor);
    m_transLogoImage->Owner().Require<Box>().SetSize(kLogoSize);
    m_transLogoImage->Owner().Require<Box>().SetAnchoredPosition(kLogoPosition);
}

void TransitionManager::LoadSceneIn(std::string sceneName, PicturePtr sprite) {
    SetSprite(std::move(sprite));
    if (!m_isTransition) StartRoutine(TransitionAction(std::move(sceneName)));
}

void TransitionManager::LoadSceneOut(std::string sceneName) {
    if (!m_isTransition) StartRoutine(TransitionActionOut(std::move(sceneName)));
}

void TransitionManager::InScene(PicturePtr sprite) {
    SceneTransitionInit(kWhite);
    SetSprite(std::move(sprite));
    if (!m_isTransition) StartRoutine(TransitionActionInGame());
}

void TransitionManager::SetSprite(PicturePtr sprite) {
    m_transImage->SetPicture(std::move(sprite));
    m_transImage->solid = true;
}

void TransitionManager::SetFill(float amount) {
    m_transImage->SetFillAmount(amount);
    m_transLogoImage->SetFillAmount(amount);
}

// Puts both images at full fill and alpha 0, so a fade has something to show. The fill has to be
// restored because the outward routines end by setting it to 0.
void TransitionManager::SceneTransitionInit(Color effectColor) {
    SetFill(1);
    for (const Ref<Image>& image : {m_transImage, m_transLogoImage}) {
        image->color = effectColor.WithAlpha(0);
        image->Owner().SetActive(true);
    }
}

void TransitionManager::SceneTransitionDirection(float lerp) {
    m_transImage->color.a = lerp;
    // The logo copies the overlay's colour and stays 0.05 behind in alpha: 0.5 gives 0.45, and
    // anything up to 0.05 gives 0 rather than a negative alpha.
    m_transLogoImage->color = m_transImage->color.WithAlpha(std::max(lerp - kLogoLag, 0.f));
}

Routine TransitionManager::TransitionAction(std::string sceneName) {
    m_transLogoImage->SetPicture(Resources::Load<Picture>("LoadingScene/loading_img_1"));
    SceneTransitionInit(m_defaultEffectColor);
    co_await Fade(m_defaultTransDuration, false);
    // `Fade` has already cleared `m_isTransition`, so a `LoadSceneOut` made once the new scene is
    // loading is accepted.
    Scenes::Load(sceneName);
}

Routine TransitionManager::TransitionActionOut(std::string sceneName) {
    SetFill(1);
    Scenes::Load(sceneName);
    // `Fade` sets the flag too, but only after the pause. Without this line a request made during
    // the pause would start a second routine on the same images.
    m_isTransition = true;
    co_await Seconds(kLoadPause);
    co_await Fade(m_defaultTransDuration, true);
    SetFill(0);
}

Routine TransitionManager::TransitionActionInGame() {
    SceneTransitionInit(m_defaultEffectColor);
    co_await Fade(kEntryDuration, true);
    SetFill(0);
}

Routine TransitionManager::Fade(float duration, bool backwards) {
    // Backwards runs the same curve from its end: a quarter of the way through, it is evaluated at
    // 0.75.
    const auto show = [&](float time) { SceneTransitionDirection(Evaluate(m_animCurve, backwards ? 1 - time : time)); };
    m_isTransition = true;
    // With 0.03 s and frames 1/60 s apart, this shows 0 and about 0.56, then ends at the third
    // check. A duration of 0 skips the loop, and with it the division.
    for (const float start = Time::Now(); Time::Now() - start < duration;) {
        show((Time::Now() - start) / duration);
        co_await NextFrame();
    }
    // The loop stops short of 1, so the final state is set here, however long the last frame took.
    show(1);
    m_isTransition = false;
}

} // namespace game
