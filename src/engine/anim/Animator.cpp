/*
 * Turns named triggers into playing clips and the clips into part poses. `SetTrigger` only queues;
 * `OnLateFrame` later takes a trigger from the queue and `Enter` makes its clip current, keeping
 * the one before as `m_previous`. `Sample` changes no state: it works out the pose from the clock
 * and those two clips, blending them while the fade lasts.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kLongestPhase = 4;

} // namespace

void Animator::OnAlive() {
    static RandomStream phases;
    m_phase = phases.Range(0.f, kLongestPhase);
    m_model = Owner().Get<Model>();
    // The mesh's first clip is the default state. A clip entered before this, through `Rebind`, is
    // kept.
    if (!m_current.clip && !Clips().empty()) Enter(Clips().front());
}

std::span<const PoseClip> Animator::Clips() const {
    // Triggers may be set on a model that has not come alive yet.
    const Model* model = m_model ? m_model.Get() : Owner().Get<Model>();
    if (!model || !model->GetMesh()) return {};
    return model->GetMesh()->Clips();
}

const PoseClip* Animator::FindClip(std::string_view name) const {
    for (const PoseClip& clip : Clips())
        if (clip.name == name) return &clip;
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    const PoseClip* clip = FindClip(name);
    if (!clip) return;
    // A clip is queued once at most, and setting it again moves it to the back: A, B, then A
    // leaves B, A.
    std::erase(m_triggers, clip);
    m_triggers.push_back(clip);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    // An unknown name gives null, which is never in the queue, so the answer is false.
    return std::find(m_triggers.begin(), m_triggers.end(), FindClip(name)) != m_triggers.end();
}

void Animator::Rebind() {
    m_triggers.clear();
    m_current = m_previous = {};
    m_lastLoop = nullptr;
    if (!Clips().empty()) Enter(Clips().front());
}

std::string_view Animator::State() const {
    return m_current.clip ? std::string_view(m_current.clip->name) : "";
}

bool Animator::IsBusy() const {
    // Needs a current clip; `OnLateFrame` checks for one first.
    return !m_current.clip->loops && Time::PreciseNow() - m_current.start < m_current.clip->length;
}

void Animator::OnLateFrame() {
    // A loop with an empty queue has nowhere to go, while a finished one-off must go on to return
    // to its loop.
    if (!m_current.clip || m_current.clip->isFinal || (m_current.clip->loops && m_triggers.empty())) return;
    const bool busy = IsBusy();
    const auto next = std::find_if(m_triggers.begin(), m_triggers.end(),
                                   [busy](const PoseClip* clip) { return !busy || clip->interrupts; });
    if (next != m_triggers.end()) {
        Enter(**next);
        m_triggers.erase(next);
    } else if (!busy && m_lastLoop) {
        Enter(*m_lastLoop);
    }
}

void Animator::Enter(const PoseClip& clip) {
    // A loop triggered while it plays runs on without a jump; a one-off starts again from 0.
    if (clip.loops && &clip == m_current.clip) return;
    m_previous = m_current;
    m_current = {&clip, Time::PreciseNow()};
    if (clip.loops) m_lastLoop = &clip;
}

void Animator::SampleClip(const Playing& playing, std::span<PartPose> parts) const {
    const auto seconds = static_cast<float>(Time::PreciseNow() - playing.start);
    playing.clip->Sample(playing.clip->loops ? seconds + m_phase : seconds, parts);
}

void Animator::Sample(std::span<PartPose> parts) const {
    if (!m_current.clip) return;
    SampleClip(m_current, parts);

    const auto seconds = static_cast<float>(Time::PreciseNow() - m_current.start);
    // With a fade of 0 this returns before the division below. With a fade of 0.1, the new clip
    // weighs 0.25 after 0.025 seconds.
    if (!m_previous.clip || seconds >= m_current.clip->fade) return;
    std::array<PartPose, Mesh::kMostParts> before;
    SampleClip(m_previous, before);
    for (std::size_t part = 0; part < parts.size(); ++part)
        parts[part] = Mix(before.at(part), parts[part], seconds / m_current.clip->fade);
}

} // namespace engine
