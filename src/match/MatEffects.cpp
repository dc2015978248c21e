/*
 * Runs a timed overlay on the models under its owner: Active lights it with a short default life,
 * and Step counts that down and sets the power to zero at the end. Active resets the life, so a
 * caller that wants another duration must call SetLifeTime after it.
 */
#include "match/MatEffects.h"

#include "engine/render/Model.h"
#include "engine/render/Skin.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {

namespace {
constexpr float kRunningPower = 0.9f;
constexpr float kStartLife = 0.2f;
} // namespace

void MatEffect::Active() {
    if (!mbInit) AddMaterial();
    if (mMat) mMat->allPower = kRunningPower;
    mLife = kStartLife;
    mbActive = true;
}

// Before the first Active there is no material yet, and the colour is dropped.
void MatEffect::SetColor(Color color) {
    if (mMat) mMat->innerColor = color;
}

void MatEffect::AddMaterial() {
    mMat = Overlay::Load(m_resource);
    if (!mMat) throw std::runtime_error(std::string("no effect material ") + m_resource);
    const std::string marker = mMat->name;
    for (Model* model : Owner().GetAllInChildren<Model>(true)) {
        // A model that wears the effect already has been dressed by an earlier component: leave them all as they are.
        if (std::ranges::any_of(model->Overlays(), [&](const auto& overlay) { return overlay->name == marker; }))
            return;
        model->AddOverlay(mMat);
    }
    mbInit = true;
}

void MatEffect::Step() {
    if (!mbActive) return;
    mLife -= Time::Delta();
    if (mLife < 0) {
        mbActive = false;
        if (mMat) mMat->allPower = 0;
        return;
    }
    // The pulse swings between 0.5 and 2.5 four times a second; at 0.2 s left it is about 2.45.
    if (mMat) mMat->alphaPower = m_pulses ? std::sin((1 - mLife) * 8 * kPi) + 1.5f : 1;
}

} // namespace game
