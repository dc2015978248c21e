#pragma once

// Team skills in a match. `SkillManager` starts a team's skill and ticks it each frame until it ends; the battle
// buttons `SkillBtn` fire the player's, computer teams fire their own. `TeamSkill` shows a team's hero-skill cooldown
// on its flag and `HeroSkillBtn` is the display's button for the player's hero skill.

#include "core/Game.h"
#include "data/Enums.h"
#include "data/GameData.h"
#include "engine/base/Signal.h"
#include "skills/SkillCore.h"

#include <utility>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class Character;
class CharacterSkill;
class TeamManager;

class SkillManager : public Component {
public:
    static void Describe(Description<SkillManager>& description);
    static inline Ref<SkillManager> Instance;

    /// Starts the team's skill of that type; nothing when no table row names it or its id has no instance.
    void UseSkill(SkillType skillType, TeamManager& teamManager);
    /// The index of the first of the player's skills of that type, or -1.
    static int FindSkill(SkillType type);
    std::size_t Running() const { return m_CurSkills.size(); }

    /// The running skills with their data, in the order they started, which is the order they are ticked in (an order
    /// of their addresses would differ from run to run, and with it the match).
    std::vector<std::pair<SkillCore::SkillInstancePtr, SkillData>> m_CurSkills;

private:
    void OnAlive() override { Instance = this; }
    void OnFrame() override;
    /// Editor keys: Q, W, E cast for the player; J wins and K loses the match.
    void EditorKeys();
};

/// One of the player's team-skill buttons.
class SkillBtn : public Component {
public:
    static void Describe(Description<SkillBtn>& description);
    /// Heard by the tutorial when the player uses a skill.
    static inline Signal<> skillUsed;

    void InitSkill(SkillType skillType, bool isGuid);
    void OnClickUseSkill();
    static int FindSkill(SkillType type) { return SkillManager::FindSkill(type); }

    SkillType skillType = SkillType::None;
    Ref<Image> skillBg;
    Ref<Image> skillCD;
    Ref<Text> skillCDText;
    Ref<Object> skillArrow;
    bool needTarget = false;
    std::optional<SkillState> skill;

private:
    void OnFrame() override;
};

/// The hero-skill icon of a team's flag, with its cooldown.
class TeamSkill : public Component {
public:
    static void Describe(Description<TeamSkill>& description);
    void InitTeamSkill(const CharacterSkill& skill);

    const CharacterSkill* skill = nullptr;
    Ref<Object> skillObj;
    Ref<Image> skillIcon;
    Ref<Object> cdObj;
    Ref<Text> cdText;

private:
    void OnFrame() override;
    /// The hero whose slot `skill` is; the slot goes with it.
    Ref<Character> m_owner;
};

/// The display's button for the player's hero skill.
class HeroSkillBtn : public Component {
public:
    static void Describe(Description<HeroSkillBtn>& description);
    void InitSkill(Character& hero, const CharacterSkill& skill);
    void UseSkill();

    Ref<Image> skillIcon;
    Ref<Image> cdIcon;
    Ref<Object> cdObj;
    Ref<Text> cdText;
    Ref<Character> hero;
    const CharacterSkill* skill = nullptr;

private:
    void OnFrame() override;
};

/// Can listen for the skill events of the dispatcher; nothing sends them.
class SkillEventMgr {
public:
    static SkillEventMgr& Instance();
    void RegisterEvents();
};

/// Makes the skill buttons and widgets known to markup.
void RegisterSkillComponents();
/// Registers the skill components and connects the skill runtime to the units, the teams and the match.
void InstallSkills();

} // namespace game
