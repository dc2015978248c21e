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

namespace game {
namespace {

constexpr std::array kWipeTaunts{"哎呀，⼜又又赢了！", "在座的各位都是辣鸡！", "还有谁！！ ><!"};
constexpr std::array kIdleTaunts{"还有谁！！ ><!",      "我要打10个！！",       "我只是想打败各位 * - *",
                                 "别怂，来追我啊！！",  "年轻⼈不要太⽓盛（：", "你好骚啊（：",
                                 "在座的各位都是辣鸡！"};

/// Recruits of the player's team that the daily task has yet to count. They are saved once a frame.
int s_pendingRecruits = 0;

void FlushRecruits() {
    if (s_pendingRecruits == 0) return;
    RecordManager::AddToCount("daytast", "zhaomu", std::exchange(s_pendingRecruits, 0));
}

void Haptic(int type) {
    if (BattleView* view = BattleView::Current()) view->PlayHaptic(type);
}

} // namespace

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

void TeamManager::AddCharacter(Character* character, bool changeLevel, bool showFX, bool isResurgence) {
    if (!character || !character->initCharacter || character->isDeath) return;
    std::erase(attackCharacters, Ref(character));
    Object& unit = character->Owner();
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

const std::vector<TeamManager::MemberPlace>& TeamManager::MemberPlaces() {
    if (m_placesFrame == Time::FrameCount() && m_placesVersion == m_membersVersion) return m_places;
    m_placesFrame = Time::FrameCount();
    m_placesVersion = m_membersVersion;
    m_places.clear();
    for (const Ref<Character>& unit : characters)
        if (Character* member = unit.Get(); member && !member->isDeath)
            m_places.push_back({member, member->Owner().Position(), member->IsHero()});
    return m_places;
}

void TeamManager::RemoveController(TeamManager* team) {
    std::erase(attackCharacterTeam, Ref(team));
}

void TeamManager::RemoveCharacter(Character* character, TeamManager* _teamManager) {
    // A killer that is itself wiped out captures nothing and earns nothing: it counts as no killer.
    if (_teamManager && (_teamManager->m_wipedOut || _teamManager->IsDestroyed())) _teamManager = nullptr;
    GameData::Instance().RemoveCharacter(character);
    character->initCharacter = false;
    BattleView* view = BattleView::Current();
    if (view && view->GameOverObj()) view->SetGameOverObj(&character->Owner());
    killTeamName = GetTeamName();
    if (std::erase(characters, Ref(character)) > 0) MembersChanged();
    if (_teamManager) _teamManager->gold += _teamManager->soldier_glod;
    if (character->IsHero()) {
        if (auto* pooled = character->Owner().Get<PoolObject>()) GameObjectManager::DestroyPoolObject(*pooled, 1.5f);
    } else {
        deathCharacters.push_back(character);
    }
    if (!characters.empty()) {
        if (_teamManager && _teamManager->IsPlayer()) Haptic(1);
        return;
    }
    Wipe(_teamManager);
}

void TeamManager::Wipe(TeamManager* killer) {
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
    data.RemoveTeam(this);
    if (!killer) {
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
    for (; taken < deathCharacters.size(); ++taken) {
        if (static_cast<int>(killer.characters.size()) > kMaxCapture) break;
        Character* unit = deathCharacters[taken].Get();
        if (!unit) continue;
        unit->teamManager = &killer;
        // Once, at the level it serves at: its new team would make it again otherwise.
        unit->InitCharacter(killer.UnitLevel(unit->profession), unit->profession, false);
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
    if (talkTime == 0) {
        talkTime = now + static_cast<float>(Random::Range(6, 15));
    } else if (now > talkTime) {
        Talk(kIdleTaunts[static_cast<std::size_t>(Random::Range(0, 7000) / 1000)]);
    }
}

void TeamManager::OnDestroy() {
    FlushRecruits();
}

} // namespace game
