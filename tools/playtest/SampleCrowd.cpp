/*
 * Leads a crowd around a closed round of points. Touching the trigger enlists an agent, and each
 * frame sends the leader to its current point and the followers to places behind it.
 */
#include "playtest/SampleCrowd.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Description.h"

namespace game {
namespace {

constexpr int kRankWidth = 3;
constexpr float kSpacing = 1.2f;

/// The place of a follower, relative to the leader.
Vec3 Place(int follower) {
    // Integer division centres the row: follower 4 gets x = 4 % 3 - 1 = 0 and z = -1 - 1 = -2,
    // which is 2.4 units straight back after spacing.
    return Vec3(follower % kRankWidth - kRankWidth / 2, 0, -1 - follower / kRankWidth) * kSpacing;
}

void StartRunning(const Object& figure) {
    if (Animator* animator = figure.GetInChildren<Animator>()) animator->SetTrigger("run");
}

} // namespace

void SampleCrowd::Describe(Description<SampleCrowd>& description) {
    description.Field("round", &SampleCrowd::m_round);
}

void SampleCrowd::OnTriggerEnter(Collider& other) {
    NavAgent* agent = other.Owner().Get<NavAgent>();
    // An agent that enters again keeps its first place.
    if (!agent || std::ranges::count(m_followers, Ref(agent)) > 0) return;
    m_followers.push_back(agent);
    StartRunning(other.Owner());
}

void SampleCrowd::OnStart() {
    StartRunning(Owner());
}

void SampleCrowd::OnFrame() {
    NavAgent& leader = Owner().Require<NavAgent>();
    leader.SetDestination(m_round.at(m_next));
    if (Distance(Owner().Position(), leader.Destination()) < leader.stoppingDistance)
        m_next = (m_next + 1) % m_round.size();
    int place = 0;
    // Places are in the leader's own space, so the formation turns with it.
    for (const Ref<NavAgent>& follower : m_followers) follower->SetDestination(Owner().TransformPoint(Place(place++)));
}

} // namespace game
