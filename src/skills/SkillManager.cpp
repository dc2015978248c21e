/*
 * Starts team skills, ticks them until they end, and draws the cooldowns of the battle buttons and
 * flag icons. A press on `SkillBtn` passes its cooldown and target checks, then goes to
 * `SkillManager::UseSkill`, which begins an instance and queues it in `m_CurSkills` for `OnFrame`
 * to tick. The buttons share their cooldown state through `GameData`'s `skillList`, while the two
 * hero-skill widgets only point at a slot owned by a hero. Each widget stays idle until its init
 * method has set `skill`. The match reaches all of this through the hooks set in `InstallSkills`.
 */
#include "skills/SkillManager.h"

#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/PlayerManager.h"
#include "battle/TeamManager.h"
#include "core/events/EventDispatcher.h"
#include "data/tables/Tables.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Picture.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "match/MatchHooks.h"

namespace game {

using SkillCore::SkillSystem;

namespace {

void ShowPicture(Image* image, const std::string& path) {
    if (image) image->SetPicture(Resources::Load<Picture>(path));
}

// Comparing with the object's own flag first means the per-frame callers touch it only when the
// state really changes.
void SetActive(Object* object, bool active) {
    if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

/// Seconds with one decimal.
std::string Seconds(float left) {
    // Rounds to the nearest tenth: 3.27 becomes "3.3", and anything under 0.05 shows as "0.0".
    return fmt::format("{0:.1f}", left);
}

/// A hero skill's overlay: hidden once nothing is left, else over the icon with the seconds left.
void ShowCooldown(float left, Object* overlay, Text* text) {
    SetActive(overlay, left > 0);
    if (left > 0 && text) text->SetText(Seconds(left));
}

} // namespace

// The team-skill runner.

void SkillManager::Describe(Description<SkillManager>&) {}

void SkillManager::UseSkill(SkillType skillType, TeamManager& teamManager) {
    // The enumerator's spelling is the lookup key. It has to match the table's `SkillName` text
    // exactly, or the loop runs out and nothing starts.
    const std::string name(EnumName(skillType));
    for (const auto& row : DataConfigSkillInfo::Rows()) {
        if (row[ConfigSkillInfoType::SkillName].Text() != name) continue;
        SkillCore::SkillInstancePtr instance =
            SkillSystem::Instance().NewSkillInstance(row[ConfigSkillInfoType::SkillID].Int());
        if (!instance) return;
        // Begun before it is queued, so `OnFrame` never ticks an instance that has not started.
        instance->Begin(Time::Now());
        SkillData data;
        // Only the casting team is filled in. Team skills find their target through this team's
        // `attackTarget`.
        data.m_TeamManager = &teamManager;
        m_CurSkills.emplace_back(std::move(instance), std::move(data));
        return;
    }
}

int SkillManager::FindSkill(SkillType type) {
    const std::vector<SkillState>& skills = GameData::Instance().skillList;
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (skills[i].skillType == type) return static_cast<int>(i);
    return -1;
}

void SkillManager::OnFrame() {
    // Keys are read before the loop, so a skill cast here gets its first tick in the same frame.
    if (Device::IsEditor()) EditorKeys();
    // At most one team skill finishes in a frame; another that finished too is found again in the next.
    for (std::size_t i = 0; i < m_CurSkills.size(); ++i) {
        // A copy of the shared pointer keeps the instance alive past the erase below.
        const SkillCore::SkillInstancePtr instance = m_CurSkills[i].first;
        if (instance->UpdateTriggers(Time::Now(), m_CurSkills[i].second)) {
            // Erasing moves later entries down by one, so the loop must not go on with the old
            // index. With A, B and C queued and A finished, B and C keep their order and are
            // ticked in the next frame.
            m_CurSkills.erase(m_CurSkills.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

void SkillManager::EditorKeys() {
    PlayerManager* player = PlayerManager::Instance();
    // These casts go straight to `UseSkill`, past the cooldown and target checks of `SkillBtn`.
    if (player && Input::WasPressed(Key::Q)) UseSkill(SkillType::Skill_JHHJ, *player);
    if (player && Input::WasPressed(Key::W)) UseSkill(SkillType::Skill_ZL, *player);
    if (player && Input::WasPressed(Key::E)) UseSkill(SkillType::Skill_WJQF, *player);
    BattleView* view = BattleView::Current();
    if (view && Input::WasPressed(Key::J)) view->GameWin();
    if (view && Input::WasPressed(Key::K)) view->GameLose(static_cast<int>(GameData::Instance().allTeam.size()), true);
}

// The player's team-skill buttons.

void SkillBtn::Describe(Description<SkillBtn>& d) {
    d.Field("skillBg", &SkillBtn::skillBg);
    d.Field("skillCD", &SkillBtn::skillCD);
    d.Field("skillCDText", &SkillBtn::skillCDText);
    d.Optional("skillArrow", &SkillBtn::skillArrow);
    d.Handler("OnClickUseSkill", &SkillBtn::OnClickUseSkill);
}

void SkillBtn::InitSkill(SkillType type, bool /*isGuid*/) {
    // Rows are keyed by "A" and the enumerator's number, so a type with value 3 reads row "A3".
    // Renumbering the enum would pick other rows.
    const auto row = DataConfigSkillInfo::Row("A" + std::to_string(static_cast<int>(type)));
    ShowPicture(skillBg.Get(), "LevelScene/" + row[ConfigSkillInfoType::LightImg].Text());
    ShowPicture(skillCD.Get(), "LevelScene/" + row[ConfigSkillInfoType::GreyImg].Text());
    needTarget = row[ConfigSkillInfoType::Target].Text() != "0";
    if (skillCDText) skillCDText->SetText("10.0");
    skillType = type;
    skill.emplace(type, row[ConfigSkillInfoType::CDTime].Int());
    // The list receives a copy. Later changes to this button's `skill` reach it only when
    // `OnClickUseSkill` writes them back.
    GameData::Instance().skillList.push_back(*skill);
    if (skillArrow) skillArrow->SetActive(false);
}

void SkillBtn::OnFrame() {
    if (!skill) return;
    // Started at 20 with a `CD` of 10, the skill has 6.5 left at time 23.5.
    const float left = skill->startTime + static_cast<float>(skill->CD) - Time::Now();
    Object* overlay = skillCD ? &skillCD->Owner() : nullptr;
    if (left < 0) {
        SetActive(overlay, false);
        return;
    }
    SetActive(overlay, true);
    if (skillCDText) skillCDText->SetText(Seconds(left));
}

void SkillBtn::OnClickUseSkill() {
    if (!skill) return;
    const float now = Time::Now();
    // The same sum as in `OnFrame` with the sign turned: started at 20 with a `CD` of 10, a press
    // at 29 gives -1 and is refused, one at 30 gives 0 and goes through.
    if (now - (skill->startTime + static_cast<float>(skill->CD)) < 0) return;
    PlayerManager* player = PlayerManager::Instance();
    // Tested before `startTime` is written, so a press without a target costs no cooldown.
    if (needTarget && (!player || !player->attackTarget)) return;
    if (TutorialHooks::exists()) skillUsed();
    skill->startTime = now;
    if (SkillManager* manager = SkillManager::Instance.Get(); manager && player) manager->UseSkill(skillType, *player);
    // Brings the new `startTime` into the shared copy made in `InitSkill`.
    const int index = FindSkill(skillType);
    if (index >= 0) GameData::Instance().skillList[static_cast<std::size_t>(index)] = *skill;
}

// The flag's hero-skill icon.

void TeamSkill::Describe(Description<TeamSkill>& d) {
    d.Optional("skillObj", &TeamSkill::skillObj);
    d.Field("skillIcon", &TeamSkill::skillIcon);
    d.Field("cdObj", &TeamSkill::cdObj);
    d.Field("cdText", &TeamSkill::cdText);
}

namespace {

/// The living unit that holds a hero-skill slot, searched among the match's teams.
Character* SlotOwner(const CharacterSkill& slot) {
    // Slots are compared by address, so another slot with the same `skillID` does not count as a
    // match.
    for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
        if (!team) continue;
        for (Character* unit : {team->heroCharacter.Get(), team->characterHero.Get(), team->GetHero()})
            if (unit && unit->GetHeroSkill() == &slot) return unit;
    }
    return nullptr;
}

} // namespace

void TeamSkill::InitTeamSkill(const CharacterSkill& slot) {
    skill = &slot;
    // The caller hands over only the slot, so its hero has to be searched for. If none is found,
    // the next `OnFrame` drops the slot again.
    m_owner = SlotOwner(slot);
    ShowPicture(skillIcon.Get(),
                "Skill/SkillIcon/" +
                    DataHeroSkill::Row("A" + std::to_string(slot.skillID))[HeroSkillType::LightImg].Text());
}

void TeamSkill::OnFrame() {
    // The slot lives in its hero; once the hero is gone there is nothing to show.
    if (skill && (!m_owner || m_owner->GetHeroSkill() != skill)) skill = nullptr;
    // `GetCD` reads through a raw pointer, so it may run only after the test above has confirmed
    // that the hero still holds this slot.
    if (skill) ShowCooldown(skill->GetCD(), cdObj.Get(), cdText.Get());
}

// The player's hero-skill button.

void HeroSkillBtn::Describe(Description<HeroSkillBtn>& d) {
    d.Field("skillIcon", &HeroSkillBtn::skillIcon);
    d.Field("cdIcon", &HeroSkillBtn::cdIcon);
    d.Field("cdObj", &HeroSkillBtn::cdObj);
    d.Field("cdText", &HeroSkillBtn::cdText);
    d.Handler("UseSkill", &HeroSkillBtn::UseSkill);
}

void HeroSkillBtn::InitSkill(Character& unit, const CharacterSkill& slot) {
    const auto row = DataHeroSkill::Row("A" + std::to_string(slot.skillID));
    ShowPicture(skillIcon.Get(), "Skill/SkillIcon/" + row[HeroSkillType::LightImg].Text());
    ShowPicture(cdIcon.Get(), "Skill/SkillIcon/" + row[HeroSkillType::GreyImg].Text());
    hero = &unit;
    skill = &slot;
}

void HeroSkillBtn::OnFrame() {
    // The pointer is compared here, not followed, so the test also works for a slot that has gone
    // with its hero.
    if (skill && (!hero || hero->GetHeroSkill() != skill)) skill = nullptr;
    if (skill) ShowCooldown(skill->GetCD(), cdObj.Get(), cdText.Get());
}

void HeroSkillBtn::UseSkill() {
    // A press while the skill cools down would cast it again and restart the cooldown.
    if (!skill || !hero || skill->GetCD() > 0) return;
    hero->UseSkill(skill->skillID);
}

// The unused skill events.

SkillEventMgr& SkillEventMgr::Instance() {
    static SkillEventMgr instance;
    return instance;
}

void SkillEventMgr::RegisterEvents() {
    for (const char* id : {EventID::PlayAnimation, EventID::PlayEffect, EventID::Bullet, EventID::FaceToTarget})
        EventDispatcher::AddEventListener<>(id, Delegate<>([] {}));
}

// Wiring.

void RegisterSkillComponents() {
    RegisterComponent<SkillCore::SkillPhysicsTrigger>("SkillPhysicsTrigger");
    RegisterComponent<SkillManager>("SkillManager");
    RegisterComponent<SkillBtn>("SkillBtn");
    RegisterComponent<TeamSkill>("TeamSkill");
    RegisterComponent<HeroSkillBtn>("HeroSkillBtn");
}

void InstallSkills() {
    // Comes first because the hooks below create or require these component types.
    RegisterSkillComponents();

    SkillSystemHooks::newSkillInstance = [](int skillId) -> std::shared_ptr<SkillInstance> {
        return SkillSystem::Instance().NewSkillInstance(skillId);
    };
    SkillSystemHooks::useTeamSkill = [](SkillType type, TeamManager& team) {
        // Without a runner in the scene the request is dropped.
        if (SkillManager* manager = SkillManager::Instance.Get()) manager->UseSkill(type, team);
    };
    MatchHooks::resetSkills.Add([] { SkillSystem::Instance().Reset(); });
    MatchHooks::initSkills.Add([] {
        // The skill system is set up before a runner exists that could ask it for instances.
        SkillSystem::Instance().InitSkill();
        // The match scene holds one runner of team skills.
        if (!SkillManager::Instance) Object::Create("SkillManager").Add<SkillManager>();
    });
    MatchHooks::initSkillButton.Add(
        [](Object& button, SkillType type, bool isGuid) { button.Require<SkillBtn>().InitSkill(type, isGuid); });
    MatchHooks::initHeroSkillButton.Add([](Object& button, Character& hero, CharacterSkill& slot) {
        button.Require<HeroSkillBtn>().InitSkill(hero, slot);
    });
    MatchHooks::initTeamSkillIcon.Add(
        [](Object& icon, CharacterSkill& slot) { icon.Require<TeamSkill>().InitTeamSkill(slot); });
}

} // namespace game
