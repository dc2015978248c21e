#pragma once

// The small components on a unit and on a team: the unit's head display, the team-colour skins, the pooled unit
// object, and a team's three trigger volumes (the recruit circle, the attack volume and the alert circle).

#include "core/pool/PoolObject.h"
#include "data/Enums.h"
#include "engine/physics/Collider.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class GroundCircle;
class Sprite;
struct Skin;
} // namespace engine

namespace game {

class Character;
class TeamManager;

/// A unit's life bar, green for the player's side and red for the others, with up to three stars.
class CharacterUI : public Component {
public:
    static void Describe(Description<CharacterUI>& description);

    /// Hidden above 0.99; otherwise the fill is 1.2 wide at full life.
    void SetLifeProgress(float progress);
    /// 1 is the player's side, 2 the others; any other index changes nothing.
    void SetTeamColor(int index);
    /// 0 hides the marks; 1 and 2 show their own; anything else shows the third.
    void SetStar(int star);

    /// The bar's background; its object is the whole bar.
    Ref<Sprite> livesSpriteBG;
    Ref<Sprite> livesSprite;
    Ref<Object> start1, start2, start3;

private:
    void OnAlive() override { SetStar(0); }
};

/// The thirteen skins of each unit family: entries 0 to 11 are the colours of teams 1 to 12, entry 12 is neutral.
class ResManager : public Component {
public:
    static constexpr int kSkins = 13;
    static constexpr int kNeutralSkin = 12;
    using Family = std::array<std::shared_ptr<const Skin>, kSkins>;

    static void Describe(Description<ResManager>& description);
    /// The one of the running scene, or null.
    static ResManager* Instance();
    /// Loads them, once per process, and keeps them.
    static ResManager& Ensure();

    Family archer, warrior, knight, knight_horse, mage, monster, chengyaojin, lvbu, dc, zhaoyun, zhouyu;

private:
    void OnAlive() override;
    void OnDestroy() override;
    void Load();
};

/// Puts skin `skin` (0 to 12) of the kind's family on every model under `root`, shown or not; the mounts of the
/// riders keep their own.
void DressInSkin(Object& root, CharacterProfession kind, int skin);

/// Sits on the pooled unit object "Character/Character" and hides the model when the unit is parked.
class CharacterPoolObject : public PoolObject {
public:
    static void Describe(Description<CharacterPoolObject>& description);

    void OnCreate() override {}
    void OnFetch() override {}
    void OnRecycle() override;
    void OnObjectDestroy() override {}

    Ref<Character> character;

private:
    void OnAlive() override;
};

/// A neutral unit that stays inside it joins the owning team, once that team is set up and the unit is ready.
class RecruitCharacterTrigger : public Component, public TriggerListener {
public:
    static void Describe(Description<RecruitCharacterTrigger>& description);

    float GetSize() const;
    /// Also sizes the circle on the ground.
    void SetSize(float size);
    void OnTriggerStay(Collider& other) override;
    bool Hears(TriggerEvent event) const override { return event == TriggerEvent::Stay; }

    Ref<TeamManager> teamManager;
    Ref<Collider> collider;
    Ref<GroundCircle> projector;

private:
    void OnAlive() override;
};

/// Tells its team of other teams' members and alert circles that come in or go out.
class CharacterAttackTrigger : public Component, public TriggerListener {
public:
    static void Describe(Description<CharacterAttackTrigger>& description);

    float GetSize() const;
    void SetSize(float size);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Hears(TriggerEvent event) const override { return event != TriggerEvent::Stay; }

    Ref<TeamManager> teamManager;
    Ref<Collider> collider;

private:
    void OnAlive() override;
    bool Concerns(const Collider& other) const;
};

/// Marks a team's alert circle, by which other teams' attack volumes know it.
class CharacterAlertTrigger : public Component {
public:
    static void Describe(Description<CharacterAlertTrigger>& description);

    float GetSize() const;
    void SetSize(float size);
    /// Colours the circle for team `teamIndex` from 1.
    void InitMaterial(int teamIndex);

    Ref<TeamManager> teamManager;
    Ref<Collider> collider;
    Ref<GroundCircle> projector;
    /// The circle's colour per team index, index 1 first.
    std::vector<Color> materials;

private:
    void OnAlive() override;
};

} // namespace game
