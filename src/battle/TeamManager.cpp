/*
 * Runs a team through a match: setup, per-frame decisions, speed, skills and, for the player, the
 * camera. InitTeam tags the team and calls Init, which builds the state machine and loads the
 * tables; TeamUpdate does nothing until that is done. From then on it sets the radii, scans, lets
 * the AI or the player decide, steps the current state and resizes the recruit volume. The roster
 * ties these together, since its size drives speed, volume and camera distance.
 */
#include "battle/TeamManager.h"

#include "battle/BattleView.h"
#include "battle/CharacterAttachments.h"
#include "battle/SkillHooks.h"
#include "battle/TeamStates.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/DebugSwitches.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/GroundCircle.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "match/FlageImage.h"

#include <cmath>

namespace game {

void TeamManager::Describe(Description<TeamManager>& d) {
    d.Optional("recruitTrigger", &TeamManager::recruitTrigger);
    d.Optional("selectTeam", &TeamManager::selectTeam);
    d.Optional("projector", &TeamManager::projector);
    d.Optional("materials", &TeamManager::materials);
    d.Optional("pointObjParent", &TeamManager::pointObjParent);
    d.Optional("teamType", &TeamManager::teamType);
}

TeamManager::~TeamManager() = default;

// The volumes of a team's template report to the team that carries them.
void TeamManager::OnAlive() {
    // The argument true takes in objects that are switched off as well. The first recruit volume
    // found stands in when the template names none.
    for (auto* trigger : Owner().GetAllInChildren<RecruitCharacterTrigger>(true)) {
        trigger->teamManager = this;
        if (!recruitTrigger) recruitTrigger = trigger;
    }
    for (auto* trigger : Owner().GetAllInChildren<CharacterAttackTrigger>(true)) trigger->teamManager = this;
    for (auto* trigger : Owner().GetAllInChildren<CharacterAlertTrigger>(true)) trigger->teamManager = this;
    // Comes after the loop, which may only just have supplied recruitTrigger.
    if (!projector && recruitTrigger) projector = recruitTrigger->projector;
}

// Must run before InitHero: the hero takes the tag set here, and the player's InitManager clears
// heroCharacter.
void TeamManager::InitTeam(int teamIndex, int level, const std::string& skills) {
    this->level = level;
    this->teamIndex = teamIndex;
    m_tag = "Team" + std::to_string(teamIndex);
    heroSkill = nullptr;
    teamName = "队伍" + std::to_string(teamIndex);
    Owner().SetTag(Tag());
    // The three volumes bear the team's tag, so that the others' volumes and scans can tell whose they are.
    for (auto* trigger : Owner().GetAllInChildren<CharacterAttackTrigger>(true)) trigger->Owner().SetTag(Tag());
    for (auto* trigger : Owner().GetAllInChildren<CharacterAlertTrigger>(true)) trigger->Owner().SetTag(Tag());
    // Used unchecked, so the template must carry a recruit volume.
    recruitTrigger->Owner().SetTag(Tag());
    recruitTrigger->SetEnabled(true);
    Init();
    if (selectTeam) selectTeam->SetActive(false);
    BattleView* view = BattleView::Current();
    canvasFlage = view ? view->Flag(teamIndex) : nullptr;
    if (canvasFlage) {
        const std::vector<std::string>& names = DataManage::Instance().userName;
        std::string name = "电脑" + std::to_string(teamIndex);
        // Team 1 bears the user's name and the others draw from the list: team 2 takes names[0],
        // and team 5 takes names[3] if there are at least four. Otherwise the numbered default
        // stays.
        if (teamIndex == 1)
            name = UserData::Instance().GetUserName();
        else if (static_cast<int>(names.size()) >= teamIndex - 1)
            name = names[static_cast<std::size_t>(teamIndex - 2)];
        flagName = name;
        canvasFlage->SetName(name);
    }
    if (!skills.empty()) {
        // Ids are joined by underscores, with 0 for an empty slot: "3_0_7" adds skills 3 and 7,
        // whose cooldowns come from rows A3 and A7. A part that does not start with a number makes
        // stoi throw.
        for (const std::string& part : Split(skills, '_')) {
            if (part == "0" || part.empty()) continue;
            const int cd = DataConfigSkillInfo::Row("A" + part)[ConfigSkillInfoType::CDTime].Int();
            skillList.emplace_back(static_cast<SkillType>(std::stoi(part)), cd);
        }
    }
    if (projector && teamIndex >= 1 && teamIndex <= static_cast<int>(materials.size()))
        projector->color = materials[static_cast<std::size_t>(teamIndex - 1)];
    isInitEnd = true;
}

void TeamManager::Init() {
    m_Agent = Owner().Get<NavAgent>();
    if (m_Agent) m_Agent->SetEnabled(true);
    // PatrolState is entered right here, before the points, speed and tables below are set, so its
    // OnEnter cannot rely on them.
    machine = std::make_unique<StateMachine>(std::make_unique<PatrolState>(*this));
    machine->AddState(std::make_unique<RecruitState>(*this));
    machine->AddState(std::make_unique<AttackState>(*this));
    machine->AddState(std::make_unique<ChaseState>(*this));
    machine->AddState(std::make_unique<PlayerStopState>(*this));
    machine->AddState(std::make_unique<PlayerStopAttackState>(*this));
    machine->AddState(std::make_unique<PlayerMoveState>(*this));
    machine->AddState(std::make_unique<FleeState>(*this));
    InitTeamPoint();
    InitData();
    // Comes after the states are added, because the player's override switches to PlayerStop and
    // an id not yet held would be ignored.
    InitManager();
    initEnd = true;
}

void TeamManager::InitData() {
    wudiList.clear();
    zzkrList.clear();
    // Every team's purse follows the player's own units.
    const UserData& user = UserData::Instance();
    double sum = 0;
    for (CharacterProfession kind : kSoldierKinds)
        sum += user.GetUpCoinByProfession(kind, user.GetSoldierLevel(kind, false));
    // Soldiers count regardless, heroes only when unlocked.
    for (CharacterProfession kind : kHeroKinds)
        if (user.GetHeroUnlock(kind) == 1) sum += user.GetUpCoinByProfession(kind, user.GetSoldierLevel(kind, false));
    gold = base_gold = sum * DataGameData::Get(GameDataType::GameEndGold).Float();
    // Taken from the sum before the end-of-game factor: a sum of 5000 gives 50 here whatever that
    // factor is.
    soldier_glod = sum / 100;
    moveSpeed = DataGameData::Get(GameDataType::MoveSpeed).Float();
    const GameType type = GameData::Instance().gameType;
    if (type == GameType::Activity1) moveSpeed *= DataActivityConfig::Get(ActivityConfigType::Speed1).Float();
    if (type == GameType::Activity3) moveSpeed *= DataActivityConfig::Get(ActivityConfigType::Speed2).Float();
    // Applied last, so the debug switch receives the speed already scaled for the activity.
    moveSpeed = DebugSwitches::getSpeed(moveSpeed);
    aiAttackNeedSoldIerNum = DataGameData::Get(GameDataType::AIAttackNeedSoldIerNum).Int();
    aiAttackNeedSoldlerP = DataGameData::Get(GameDataType::AIAttackNeedSoldlerP).Float();
    InitAIData();
}

Character* TeamManager::InitHero(int herolevel, int heroID, Vec3 position) {
    this->herolevel = herolevel;
    BattleView* view = BattleView::Current();
    PoolObject& pooled =
        GameObjectManager::GetPoolObject("Character/Character", view ? view->CharacterParent() : nullptr);
    Object& unit = pooled.Owner();
    unit.SetPosition(position);
    Character& hero = unit.Require<Character>();
    hero.teamManager = this;
    // Ids 2 to 5 map to the enum values 6 to 9, so 3 becomes 7; any other id falls back to DW.
    const CharacterProfession kind =
        heroID >= 2 && heroID <= 5 ? static_cast<CharacterProfession>(heroID + 4) : CharacterProfession::DW;
    hero.InitCharacter(herolevel, kind, false);
    // Equipment belongs to the user's profile, so heroes of computer teams get none of it.
    if (IsPlayer()) {
        const EquipData& equip = EquipData::Instance();
        hero.InitAddEquipLife(equip.GetHeroEquipAddLife());
        hero.InitAddEquipDamage(equip.GetHeroEquipAddAttack());
        hero.InitAddEquipAttackSpeed(equip.GetHeroEquipAddAttackSpeed());
        hero.InitAddEquipDeDamage(equip.GetHeroEquipAddDeDamage());
        hero.InitAddEquipRecovery(equip.GetHeroEquipAddRecovery());
    }
    unit.SetTag(Tag());
    // Switched on only once its kind, bonuses and tag are set.
    unit.SetActive(true);
    hero.initCharacter = true;
    AddCharacter(&hero, false, false, false);
    heroCharacter = &hero;
    return &hero;
}

void TeamManager::TeamUpdate() {
    if (!initEnd) return;
    // The radii grow with the recruit volume: at size 5 the team attacks within 5, warns at 8,
    // flees at 9 and sees to 11.
    const float r = recruitTrigger->GetSize();
    sightRadius = r + 6;
    fleeRadius = r + 4;
    warnRadius = r + 3;
    attackRadius = r;
    bool step = true;
    if (!IsPlayer()) {
        const float now = Time::Now();
        // Computer teams think at most about twenty times a second, the player's team every frame.
        // A skipped frame skips the state's step too, but still updates the size.
        if (now - lastTime < 0.05f) {
            step = false;
        } else {
            lastTime = now;
            Scan();
            if (isPoison) UpOut();
            AIUpdate();
        }
    } else {
        Scan();
        PlayerUpdate();
    }
    if (step) OnStay();
    SetSize();
}

void TeamManager::SetSize() {
    // Side of the square block that holds the roster. Up to 4 units keep the size at 5; 9 units
    // give 5.4 and 16 give 6.2.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(characters.size()))));
    recruitTrigger->SetSize(side >= 3 ? 0.8f * static_cast<float>(side) + 3 : 5);
}

float TeamManager::GetFightingCapacity() {
    float sum = 0;
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (Character* unit = characters[i].Get()) sum += unit->GetFightingCapacity();
    capacity = sum;
    return sum;
}

float TeamManager::GetMoveSpeed() {
    // Each unit costs 0.1 of speed. With a base of 8 and no bonus, 20 units give 6; 40 would give
    // 4, and 5 is returned while _speed keeps the 4.
    _speed = moveSpeed * moveSpeedUp - 0.1f * static_cast<float>(characters.size());
    return std::max(_speed, 5.f);
}

// The argument is not read. GetMoveSpeed has to run first because it also refreshes _speed, which
// the units are given.
void TeamManager::ChangeSpeed(float) {
    const float speed = GetMoveSpeed();
    if (m_Agent) m_Agent->speed = speed;
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (Character* unit = characters[i].Get()) unit->ChangeSpeed(_speed);
}

void TeamManager::AddMoveSpeedUp(float up, bool showFx) {
    // Bonuses add up in one factor, so a negative value takes one back. The agent's own speed
    // follows at the next ChangeSpeed.
    moveSpeedUp += up;
    if (!showFx) return;
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (Character* unit = characters[i].Get()) unit->PlaySpeedUp();
}

void TeamManager::ChangeState(EnemyState state) {
    // Stored even when the machine ignores the change or does not exist yet.
    teamState = state;
    if (machine) machine->TranslateState(static_cast<int>(state));
}

bool TeamManager::IsOut(float _x, float _z) const {
    // The field is centred on the origin with a margin of 3: at a width of 100 a team is out
    // beyond 47, but not at 47 itself.
    const float half = GameData::Instance().boxWidth / 2;
    return _x > half - 3 || _z > half - 3 || _x < -half + 3 || _z < -half + 3;
}

bool TeamManager::GetIsOut() const {
    const Vec3 position = Owner().Position();
    return IsOut(position.x, position.z);
}

TeamManager* TeamManager::GetAttackTeamManager() {
    const auto unfit = [](const TeamManager& team) { return team.IsWipedOut() || team.GetIsOut(); };
    // The second list is consulted only when the first is empty, not when all teams in the first
    // are unfit.
    _teammanager = NearestOf(!AIMinTeamManger.empty() ? AIMinTeamManger : AIMaxTeamManger, unfit);
    return _teammanager.Get();
}

int TeamManager::FindSkill(SkillType type) const {
    for (std::size_t i = 0; i < skillList.size(); ++i)
        if (skillList[i].skillType == type) return static_cast<int>(i);
    return -1;
}

void TeamManager::UseSkill(SkillType type) {
    const int index = FindSkill(type);
    if (index < 0) return;
    SkillState& skill = skillList[static_cast<std::size_t>(index)];
    const float now = Time::Now();
    // Strictly more than the cooldown must have passed: with a CD of 10, a skill used at 30 is
    // refused at 40 and works just after.
    if (now - skill.startTime <= static_cast<float>(skill.CD)) return;
    skill.startTime = now;
    SkillSystemHooks::useTeamSkill(type, *this);
}

void TeamManager::UseAttackSkill() {
    allAttackSkill.clear();
    for (std::size_t i = 0; i < skillList.size(); ++i)
        if (skillList[i].skillType != SkillType::None && skillList[i].skillType != SkillType::Skill_JP)
            allAttackSkill.push_back(static_cast<int>(i));
    if (allAttackSkill.empty()) return;
    // Sorts indexes by skill type, so a given draw picks the same type whatever order the skills
    // were listed in.
    std::ranges::stable_sort(allAttackSkill, {},
                             [this](int i) { return skillList[static_cast<std::size_t>(i)].skillType; });
    SkillState& skill = skillList[static_cast<std::size_t>(
        allAttackSkill[static_cast<std::size_t>(Random::Range(0, static_cast<int>(allAttackSkill.size())))])];
    const float now = Time::Now();
    // If the drawn skill is still cooling down nothing is fired, and no other is tried in its
    // place.
    if (now - skill.startTime <= static_cast<float>(skill.CD)) return;
    skill.startTime = now;
    SkillSystemHooks::useTeamSkill(skill.skillType, *this);
}

bool TeamManager::GetWudi(const Character* _character) const {
    return std::ranges::find(wudiList, _character, &Ref<Character>::Get) != wudiList.end();
}

float TeamManager::GetZZKRAddDamage(const Character* _character) const {
    // Gives 0 for a unit not on the list, so the result can be added without a check.
    return std::ranges::find(zzkrList, _character, &Ref<Character>::Get) != zzkrList.end() ? zzkrAddDamage : 0;
}

std::string TeamManager::GetTeamName() const {
    // The flag shows the player's own name or a drawn one; without a flag the team is known by its number.
    if (!flagName.empty()) return flagName;
    return teamName;
}

void TeamManager::UpOut() {
    // The machine exists only after Init; TeamUpdate waits for initEnd before coming here.
    machine->UpOut();
}

void TeamManager::OnStay() {
    machine->OnStay();
}

void TeamManager::TeamLateUpdate() {
    if (DataManage::Instance().isGameOver) return;
    if (TutorialHooks::exists() && TutorialHooks::guidIndex() == 12) return;
    if (!IsPlayer()) return;
    BattleView* view = BattleView::Current();
    if (!view) return;
    Character* hero = GetHero();
    // Follows the hero while there is one, otherwise the team's own object.
    view->SetCameraTarget(hero ? &hero->Owner() : &Owner(), 0.5f);
    CameraUpdate();
}

void TeamManager::CameraUpdate() {
    if (!IsPlayer()) return;
    BattleView* view = BattleView::Current();
    if (!view) return;
    const float side = std::ceil(std::sqrt(static_cast<float>(characters.size())));
    float size = view->CameraSize();
    if (teamState == EnemyState::Attack) {
        // The view keeps its size for the first 0.1 s after enterAttackTime.
        if (Time::Now() - enterAttackTime < 0.1f) return;
        // An attack draws the camera closer: a side of 5 aims at 19 here and at 24.5 otherwise.
        const float aim = side < 3 ? 14.5f : 1.3f * side + 12.5f;
        cameraSize = aim;
        if (aim < size)
            size -= 0.2f;
        else if (aim > size + 0.4f)
            size += 0.1f;
    } else {
        // Outside an attack the quick step widens the view and the slow one narrows it, with the
        // same slack.
        const float aim = side < 3 ? 20 : 1.3f * side + 18;
        cameraSize = aim;
        if (aim > size)
            size += 0.2f;
        else if (aim < size - 0.4f)
            size -= 0.1f;
    }
    view->SetCameraSize(size);
}

} // namespace game
