/*
 * Keeps a team's member list through its whole life: units join, fall, and pass to the team that
 * beat them. A fallen soldier is held in `deathCharacters` until the last member falls; then
 * `Wipe` announces the kill, takes the team off the match's list and either hands those soldiers
 * to the killer through `Capture` or returns them to the pool. Each change of the list raises a
 * version number, which makes `NearestMember` measure the members' places again. Recruits of the
 * player's team gather in a counter shared by all teams, which the late frame step saves.
 */
#include "battle/BattleView.h"
#include "battle/PlayerManager.h"
#include "battle/TeamManager.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/gui/TextLayout.h"
#include "engine/scene/Time.h"
#include "match/FlageImage.h"

#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {
namespace {

constexpr std::array kWipeTaunts{"哎呀，⼜又又赢了！", "在座的各位都是辣鸡！", "还有谁！！ ><!"};
constexpr std::array kIdleTaunts{"还有谁！！ ><!",      "我要打10个！！",       "我只是想打败各位 * - *",
                                 "别怂，来追我啊！！",  "年轻⼈不要太⽓盛（：", "你好骚啊（：",
                                 "在座的各位都是辣鸡！"};

/// Recruits of the player's team that the daily task has yet to count. They are saved once a frame.
int s_pendingRecruits = 0;

// `std::exchange` reads the counter and zeroes it in one step, so no recruit is counted twice. A
// zero count returns early and spares the record a write.
void FlushRecruits() {
    if (s_pendingRecruits == 0) return;
    RecordManager::AddToCount("daytast", "zhaomu", std::exchange(s_pendingRecruits, 0));
}

void Haptic(int type) {
    if (BattleView* view = BattleView::Current()) view->PlayHaptic(type);
}

} // namespace

// `kills` already includes the wipe-out being announced, because `Wipe` raises `killNum` first: a
// team's first victory arrives here as 1. The loser is named only in that first line.
std::string KillFeedText(int kills, bool byPlayer, const std::string& winner, const std::string& loser) {
    const std::string who = byPlayer ? "<color=yellow>我</color>" : "<color=yellow>" + LiteralText(winner) + "</color>";
    switch (kills) {
    case 1: return who + "击败了<color=red>" + LiteralText(loser) + "</color>";
    case 2: return who + (byPlayer ? "已经暴走！" : "接近暴走！");
    case 3: return who + "无人能挡！";
    case 4: return who + "主宰比赛！";
    default: return {};
    }
}

// A unit that is null, not initialised or dead is turned away without a word. This matters to
// `Capture`, since falling clears `initCharacter`.
void TeamManager::AddCharacter(Character* character, bool changeLevel, bool showFX, bool isResurgence) {
    if (!character || !character->initCharacter || character->isDeath) return;
    // A unit that joins may still stand on this team's list of units to attack, and must not be
    // fought by its own side.
    std::erase(attackCharacters, Ref(character));
    Object& unit = character->Owner();
    // The tag is what `Scan` goes by: it tells a member from a neutral unit and an enemy from a
    // friend.
    unit.SetName(Tag());
    unit.SetTag(Tag());
    character->teamManager = this;
    characters.push_back(character);
    MembersChanged();
    if (IsPlayer() && !character->IsHero()) ++s_pendingRecruits;
    if (changeLevel) character->InitCharacter(UnitLevel(character->profession), character->profession, false);
    if (showFX) {
        if (IsPlayer()) Haptic(1);
        if (isResurgence)
            StartRoutine(character->PlayResurgence());
        else
            character->PlayRecruit();
    }
    // During a capture this is put off, and `Capture` lays the formation out itself at the end.
    if (!m_deferLayout) ReListCharacter();
    if (TutorialHooks::exists()) TutorialHooks::recruitCharacter();
}

int TeamManager::UnitLevel(CharacterProfession kind) const {
    return IsPlayer() ? UserData::Instance().GetSoldierLevel(kind, true) : level;
}

void TeamManager::RemoveCharacter(Character* character) {
    std::erase(attackCharacters, Ref(character));
    if (std::erase(characters, Ref(character)) > 0) MembersChanged();
}

// The places stay valid while both the frame and the member version are unchanged, so many
// attackers asking in one frame share one measurement.
void TeamManager::MeasurePlaces() {
    if (m_placesFrame == Time::FrameCount() && m_placesVersion == m_membersVersion) return;
    m_placesFrame = Time::FrameCount();
    m_placesVersion = m_membersVersion;
    m_places.clear();
    for (const Ref<Character>& unit : characters)
        if (Character* member = unit.Get(); member && !member->isDeath)
            m_places.push_back({member, member->Owner().Position(), member->IsHero()});
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    FourPlaces empty{};
    for (std::size_t lane = 0; lane < FourPlaces::kLanes; ++lane)
        empty.x[lane] = empty.y[lane] = empty.z[lane] = kNowhere;
    // Rounded up to whole groups: five members give (5 + 3) / 4 = 2 groups, and the last three
    // lanes of the second keep infinity.
    m_fourPlaces.assign((m_places.size() + FourPlaces::kLanes - 1) / FourPlaces::kLanes, empty);
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        FourPlaces& four = m_fourPlaces[i / FourPlaces::kLanes];
        const std::size_t lane = i % FourPlaces::kLanes;
        four.x[lane] = m_places[i].position.x;
        four.y[lane] = m_places[i].position.y;
        four.z[lane] = m_places[i].position.z;
        // -1 has all bits set, so the vector search can use the flag directly as a mask.
        four.hero[lane] = m_places[i].isHero ? -1 : 0;
    }
}

// Returns null when no standing member qualifies, for example when only the hero is left and
// `withHero` is false.
Character* TeamManager::NearestMember(Vec3 from, bool withHero) {
    MeasurePlaces();
    // Nearest by the squared distance, worked out as (x² + y²) + z² of `from` less the place; on a tie the first.
    float best = std::numeric_limits<float>::max();
    // The member count is no valid index and so stands for "none found".
    std::size_t nearest = m_places.size();
#if defined(__SSE2__)
    const __m128 x = _mm_set1_ps(from.x);
    const __m128 y = _mm_set1_ps(from.y);
    const __m128 z = _mm_set1_ps(from.z);
    const __m128 nowhere = _mm_set1_ps(std::numeric_limits<float>::infinity());
    // With heroes allowed the mask is all zeros and cancels the hero flags; otherwise it lets them
    // through.
    const __m128 heroesAway = withHero ? _mm_setzero_ps() : _mm_castsi128_ps(_mm_set1_epi32(-1));
    // Each lane keeps the nearest of the places it has seen, and where it was; a lane that saw none keeps -1.
    __m128 laneBest = _mm_set1_ps(best);
    __m128i laneNearest = _mm_set1_epi32(-1);
    __m128i at = _mm_setr_epi32(0, 1, 2, 3);
    const __m128i step = _mm_set1_epi32(static_cast<int>(FourPlaces::kLanes));
    for (const FourPlaces& four : m_fourPlaces) {
        const __m128 dx = _mm_sub_ps(x, _mm_load_ps(four.x));
        const __m128 dy = _mm_sub_ps(y, _mm_load_ps(four.y));
        const __m128 dz = _mm_sub_ps(z, _mm_load_ps(four.z));
        const __m128 squared = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        const __m128 away =
            _mm_and_ps(heroesAway, _mm_castsi128_ps(_mm_load_si128(reinterpret_cast<const __m128i*>(four.hero))));
        // Picks per lane without a branch: infinity for a hero to be passed over, the squared
        // distance for the others. Infinity is never less than the starting best, so neither such
        // a hero nor an unused lane can win.
        const __m128 d = _mm_or_ps(_mm_and_ps(away, nowhere), _mm_andnot_ps(away, squared));
        // Strictly less, so that within a lane the earlier of two equal places stays.
        const __m128 nearer = _mm_cmplt_ps(d, laneBest);
        laneBest = _mm_or_ps(_mm_and_ps(nearer, d), _mm_andnot_ps(nearer, laneBest));
        const __m128i taken = _mm_castps_si128(nearer);
        laneNearest = _mm_or_si128(_mm_and_si128(taken, at), _mm_andnot_si128(taken, laneNearest));
        at = _mm_add_epi32(at, step);
    }
    alignas(16) float lanesBest[FourPlaces::kLanes];
    alignas(16) std::int32_t lanesNearest[FourPlaces::kLanes];
    _mm_store_ps(lanesBest, laneBest);
    _mm_store_si128(reinterpret_cast<__m128i*>(lanesNearest), laneNearest);
    for (std::size_t lane = 0; lane < FourPlaces::kLanes; ++lane) {
        // Still -1: this lane saw no place that counts.
        if (lanesNearest[lane] < 0) continue;
        const auto index = static_cast<std::size_t>(lanesNearest[lane]);
        // Lanes do not follow list order, so a tie needs the index. If places 1 and 4 are equally
        // near, lane 0 offers 4 first, then lane 1 replaces it with 1.
        if (lanesBest[lane] < best || (lanesBest[lane] == best && index < nearest)) {
            best = lanesBest[lane];
            nearest = index;
        }
    }
#else
    // Walking in list order with a strict comparison gives the same tie rule as the vector branch.
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const MemberPlace& place = m_places[i];
        if (!withHero && place.isHero) continue;
        const Vec3 d = from - place.position;
        if (const float squared = glm::dot(d, d); squared < best) {
            best = squared;
            nearest = i;
        }
    }
#endif
    return nearest < m_places.size() ? m_places[nearest].unit : nullptr;
}

void TeamManager::RemoveController(TeamManager* team) {
    std::erase(attackCharacterTeam, Ref(team));
}

void TeamManager::RemoveCharacter(Character* character, TeamManager* _teamManager) {
    // A killer that is itself wiped out captures nothing and earns nothing: it counts as no killer.
    if (_teamManager && (_teamManager->m_wipedOut || _teamManager->IsDestroyed())) _teamManager = nullptr;
    GameData::Instance().RemoveCharacter(character);
    // From here `AddCharacter` refuses the unit until it has been initialised again.
    character->initCharacter = false;
    BattleView* view = BattleView::Current();
    if (view && view->GameOverObj()) view->SetGameOverObj(&character->Owner());
    // Kept for the kill feed, which `Wipe` writes if this was the last member.
    killTeamName = GetTeamName();
    if (std::erase(characters, Ref(character)) > 0) MembersChanged();
    if (_teamManager) _teamManager->gold += _teamManager->soldier_glod;
    if (character->IsHero()) {
        if (auto* pooled = character->Owner().Get<PoolObject>()) GameObjectManager::DestroyPoolObject(*pooled, 1.5f);
    } else {
        // Soldiers are not pooled yet, because whoever wipes out the team may capture them.
        deathCharacters.push_back(character);
    }
    if (!characters.empty()) {
        if (_teamManager && _teamManager->IsPlayer()) Haptic(1);
        return;
    }
    Wipe(_teamManager);
}

void TeamManager::Wipe(TeamManager* killer) {
    // Set before anything else, so that scans, attackers and later kills stop counting this team
    // at once.
    m_wipedOut = true;
    Ref<TeamManager> self = this;
    if (killer && killer->IsPlayer()) AudioPlayManager::PlaySFX2D("AttackWin", true, 1);
    if (killer) {
        killer->Talk(kWipeTaunts[static_cast<std::size_t>(Random::Range(0, 3000) / 1000)]);
        ++killer->killNum;
        const bool byPlayer = killer == PlayerManager::Instance();
        const std::string feed = KillFeedText(killer->killNum, byPlayer, killer->GetTeamName(), killTeamName);
        if (BattleView* view = BattleView::Current(); view && !feed.empty()) view->ShowBattleInfo(feed);
    }
    GameData& data = GameData::Instance();
    // Removed before the list's size is read below, so both the capture test and `left` count the
    // other teams only.
    data.RemoveTeam(this);
    if (!killer) {
        // The list is emptied before the loop runs, so the team no longer holds units that go back
        // to the pool.
        for (const Ref<Character>& unit : std::exchange(deathCharacters, {}))
            if (unit)
                if (auto* pooled = unit->Owner().Get<PoolObject>()) GameObjectManager::DestroyPoolObject(*pooled);
    } else if (data.allTeam.size() > 1 || data.isGameGuid) {
        Capture(*killer);
    }
    if (canvasFlage) {
        canvasFlage->StopAllRoutines();
        canvasFlage->Owner().SetActive(false);
    }
    BattleView* view = BattleView::Current();
    const int left = static_cast<int>(data.allTeam.size());
    // In this mode the match is not judged by the number of teams left, and the branch returns
    // before the ordinary win test.
    if (data.isGameGuid) {
        if (!IsPlayer()) {
            if (killer) killer->ChangeState(EnemyState::PlayerStop);
            Owner().Destroy();
            TutorialHooks::removeTeam();
        } else {
            ChangeState(EnemyState::PlayerStop);
            if (view) view->GameLose(left, true);
            UserData::Instance().SetGuid1();
        }
        return;
    }
    if (!IsPlayer()) {
        // The player wins when the one team left is the player's own, whoever made the last kill,
        // even the box edge.
        if (left == 1 && data.allTeam.front() == PlayerManager::Instance()) {
            Haptic(3);
            if (view) view->GameWin();
            UserData::Instance().SetGuid1();
        } else if (killer && killer->IsPlayer()) {
            Haptic(2);
        }
        Owner().Destroy();
    } else {
        ChangeState(EnemyState::PlayerStop);
        if (view) view->GameLose(left, true);
        Haptic(2);
    }
}

void TeamManager::Capture(TeamManager& killer) {
    // The formation is laid out once for the whole capture: the result is the same as once per soldier.
    killer.m_deferLayout = true;
    std::size_t taken = 0;
    // `taken` also counts empty entries, so the erase below clears them together with the captured
    // ones. If the size limit stops the loop, the rest stay in `deathCharacters`.
    for (; taken < deathCharacters.size(); ++taken) {
        if (static_cast<int>(killer.characters.size()) > kMaxCapture) break;
        Character* unit = deathCharacters[taken].Get();
        if (!unit) continue;
        unit->teamManager = &killer;
        // Once, at the level it serves at: its new team would make it again otherwise.
        unit->InitCharacter(killer.UnitLevel(unit->profession), unit->profession, false);
        // `changeLevel` is false because the unit was given its level just above.
        killer.AddCharacter(unit, false, true, true);
        unit->Owner().SetActive(true);
        unit->isResurrection = true;
        unit->SetState(CharacterState::RESURGENCE, true);
    }
    deathCharacters.erase(deathCharacters.begin(), deathCharacters.begin() + static_cast<std::ptrdiff_t>(taken));
    killer.m_deferLayout = false;
    killer.ReListCharacter();
}

void TeamManager::Talk(const std::string& talk) {
    // The next idle taunt is put off even if nothing is shown, so a wipe-out taunt is not followed
    // at once by an idle one.
    talkTime = Time::Now() + static_cast<float>(Random::Range(8, 15));
    if (teamState == EnemyState::Attack && canvasFlage) canvasFlage->ShowTalk(talk);
}

void TeamManager::OnLateFrame() {
    if (IsPlayer()) FlushRecruits();
    BattleView* view = BattleView::Current();
    if (view) controllerPos = view->GetCanvasPos(Owner().Position());
    if (canvasFlage && view) {
        view->PlaceFlag(*canvasFlage, controllerPos, GetFightingCapacity());
        canvasFlage->SetSkill(heroSkill);
    }
    const float now = Time::Now();
    // Zero means that no taunt has been planned yet: the first pass only sets a time, 6 to 15
    // ahead.
    if (talkTime == 0) {
        talkTime = now + static_cast<float>(Random::Range(6, 15));
    } else if (now > talkTime) {
        // Dividing the draw gives the index: 3500 / 1000 is 3, the fourth taunt.
        Talk(kIdleTaunts[static_cast<std::size_t>(Random::Range(0, 7000) / 1000)]);
    }
}

void TeamManager::OnDestroy() {
    // Saves recruits added since the last late frame, which would otherwise be left waiting in the
    // counter.
    FlushRecruits();
}

} // namespace game
