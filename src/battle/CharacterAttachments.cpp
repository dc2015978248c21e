/*
 * Drives a unit's head display, hands out skins shared by the whole process, and turns contacts
 * with a team's recruit and attack volumes into calls on its TeamManager. The skins sit in one
 * static set; a ResManager copies the shared pointers out of it when it comes alive and registers
 * itself as the running instance. The triggers fill in missing references in OnAlive, which has to
 * run before their size methods, as those use the collider without a check. A contact reaches the
 * team only after the team's isInitEnd is set and the other object's tag fits.
 */
#include "battle/CharacterAttachments.h"

#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "engine/render/GroundCircle.h"
#include "engine/render/Skin.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Description.h"

namespace game {
namespace {

// Refers to the holder that came alive last, and is cleared when that same holder is destroyed.
Ref<ResManager> s_instance;

/// Kept for the process: the skins are small, and tests and scenes without a holder need them too.
ResManager::Family LoadFamily(const std::string& prefix) {
    ResManager::Family family;
    // File numbers start at 1 and entries at 0, so entry 0 of the archers loads archer_1 and the
    // neutral entry 12 loads archer_13.
    for (int i = 0; i < ResManager::kSkins; ++i) family[i] = Skin::Load(prefix + std::to_string(i + 1));
    return family;
}

struct SkinSet {
    ResManager::Family archer = LoadFamily("CharactersModeColor/archer/archer_");
    ResManager::Family warrior = LoadFamily("CharactersModeColor/warrior/warrior_");
    ResManager::Family knight = LoadFamily("CharactersModeColor/knight/knight_");
    ResManager::Family knight_horse = LoadFamily("CharactersModeColor/knight_horse/knight_horse_");
    ResManager::Family mage = LoadFamily("CharactersModeColor/mage/mage_");
    ResManager::Family monster = LoadFamily("CharactersModeColor/monster/monster_");
    ResManager::Family chengyaojin = LoadFamily("CharactersModeColor/chengyaojin/chengyaojin_");
    ResManager::Family lvbu = LoadFamily("CharactersModeColor/lvbu/lvbu_");
    ResManager::Family dc = LoadFamily("CharactersModeColor/diaochan/diaochan_qi_");
    ResManager::Family zhaoyun = LoadFamily("CharactersModeColor/zhaoyun/zhaoyun_qizi_");
    ResManager::Family zhouyu = LoadFamily("CharactersModeColor/zhouyu/qi_");
};

const SkinSet& Skins() {
    // Built on the first call rather than at program start, so no skin is loaded during static
    // initialisation.
    static const SkinSet skins;
    return skins;
}

} // namespace

void CharacterUI::Describe(Description<CharacterUI>& d) {
    d.Field("livesSpriteBG", &CharacterUI::livesSpriteBG);
    d.Field("livesSprite", &CharacterUI::livesSprite);
    d.Field("start1", &CharacterUI::start1);
    d.Field("start2", &CharacterUI::start2);
    d.Field("start3", &CharacterUI::start3);
}

void CharacterUI::SetLifeProgress(float progress) {
    // Callers pass life / maxLife, which is negative after a blow larger than the life left; the
    // clamp keeps the fill from getting a negative width.
    progress = Clamp01(progress);
    Object& bar = livesSpriteBG->Owner();
    // The fill is left as it was when the bar is hidden, since the next lower value sets it again.
    // A progress of 0.5 shows the bar with a fill 0.6 wide.
    if (progress > 0.99f) {
        if (bar.IsActiveSelf()) bar.SetActive(false);
        return;
    }
    if (!bar.IsActiveSelf()) bar.SetActive(true);
    livesSprite->size = Vec2(1.2f * progress, 0.2f);
}

void CharacterUI::SetTeamColor(int index) {
    if (index == 1) livesSprite->color = Color{0.3f, 1, 0.15f, 1};
    if (index == 2) livesSprite->color = Color{1, 0.15f, 0.15f, 1};
}

void CharacterUI::SetStar(int star) {
    // At most one of the three objects is active afterwards, so a higher star replaces the lower
    // one instead of joining it.
    start1->SetActive(star == 1);
    start2->SetActive(star == 2);
    start3->SetActive(star != 0 && star != 1 && star != 2);
}

void ResManager::Describe(Description<ResManager>&) {}

ResManager* ResManager::Instance() {
    return s_instance.Get();
}

ResManager& ResManager::Ensure() {
    if (s_instance) return *s_instance;
    // The fallback has a reference of its own, so it is found again even after another holder has
    // taken over s_instance and gone away.
    static Ref<ResManager> fallback;
    if (!fallback) {
        Object& holder = Object::Create("ResManager");
        holder.KeepAcrossScenes();
        fallback = &holder.Add<ResManager>();
    }
    return *fallback;
}

void ResManager::OnAlive() {
    s_instance = this;
    Load();
}

void ResManager::OnDestroy() {
    // A new holder may come alive before the old one is destroyed. The comparison keeps the late
    // end of the old one from clearing the registration of the new one.
    if (s_instance == this) s_instance = nullptr;
}

void ResManager::Load() {
    const SkinSet& skins = Skins();
    // Copies pointers and no skin data: 11 families of 13 entries make 143 shared pointers per
    // holder.
    archer = skins.archer;
    warrior = skins.warrior;
    knight = skins.knight;
    knight_horse = skins.knight_horse;
    mage = skins.mage;
    monster = skins.monster;
    chengyaojin = skins.chengyaojin;
    lvbu = skins.lvbu;
    dc = skins.dc;
    zhaoyun = skins.zhaoyun;
    zhouyu = skins.zhouyu;
}

void CharacterPoolObject::Describe(Description<CharacterPoolObject>& d) {
    // The character reference is not described as a field, because OnAlive looks it up on the same
    // object.
    d.Extends<PoolObject>();
}

void CharacterPoolObject::OnAlive() {
    character = Owner().Get<Character>();
}

void CharacterPoolObject::OnRecycle() {
    // The model may be off already, since a fallen unit hides it before it is parked.
    if (character && character->modeObj && character->modeObj->IsActiveSelf()) character->modeObj->SetActive(false);
}

namespace {

template <class Trigger>
void FindOwnParts(Trigger& trigger) {
    // A reference that is already set is kept; the search only fills an empty one.
    if (!trigger.collider) trigger.collider = trigger.Owner().template Get<Collider>();
    // CharacterAttackTrigger has no projector member, so this branch is dropped at compile time
    // for it.
    if constexpr (requires { trigger.projector; })
        if (!trigger.projector) trigger.projector = trigger.Owner().template GetInChildren<GroundCircle>(true);
}

} // namespace

void RecruitCharacterTrigger::OnAlive() {
    FindOwnParts(*this);
}

void CharacterAttackTrigger::OnAlive() {
    FindOwnParts(*this);
}

void CharacterAlertTrigger::OnAlive() {
    FindOwnParts(*this);
}

void RecruitCharacterTrigger::Describe(Description<RecruitCharacterTrigger>& d) {
    d.Optional("teamManager", &RecruitCharacterTrigger::teamManager);
    d.Optional("collider", &RecruitCharacterTrigger::collider);
    d.Optional("projector", &RecruitCharacterTrigger::projector);
}

float RecruitCharacterTrigger::GetSize() const {
    return collider->Radius();
}

void RecruitCharacterTrigger::SetSize(float size) {
    collider->SetRadius(size);
    // The circle is optional while the collider is not; both get the same radius so that the
    // ground shows the real reach.
    if (projector) projector->radius = size;
}

void RecruitCharacterTrigger::OnTriggerStay(Collider& other) {
    TeamManager* team = teamManager.Get();
    // Stay is heard instead of Enter, so a neutral unit that already stood inside when the team
    // finished its setup is still picked up. The request repeats while the unit stays inside with
    // the neutral tag.
    if (!team || !team->isInitEnd || other.Owner().Tag() != kNeutralTag) return;
    if (Character* unit = other.Owner().Get<Character>()) team->AddCharacter(unit, true, true, false);
}

void CharacterAttackTrigger::Describe(Description<CharacterAttackTrigger>& d) {
    d.Optional("teamManager", &CharacterAttackTrigger::teamManager);
    d.Optional("collider", &CharacterAttackTrigger::collider);
}

float CharacterAttackTrigger::GetSize() const {
    return collider->Radius();
}

void CharacterAttackTrigger::SetSize(float size) {
    collider->SetRadius(size);
}

bool CharacterAttackTrigger::Concerns(const Collider& other) const {
    const TeamManager* team = teamManager.Get();
    const std::string& tag = other.Owner().Tag();
    // With an owner tagged Team1, an object tagged Team2 passes, while another Team1 or a tag
    // without the word Team does not.
    return team && team->isInitEnd && tag != kNeutralTag && tag.find("Team") != std::string::npos &&
           tag != Owner().Tag();
}

void CharacterAttackTrigger::OnTriggerEnter(Collider& other) {
    // Concerns has already found teamManager set, so it needs no second check here.
    if (Concerns(other)) teamManager->AddAttackCharacterController(other.Owner());
}

void CharacterAttackTrigger::OnTriggerExit(Collider& other) {
    if (Concerns(other)) teamManager->RemoveAttackCharacterController(other.Owner());
}

void CharacterAlertTrigger::Describe(Description<CharacterAlertTrigger>& d) {
    d.Optional("teamManager", &CharacterAlertTrigger::teamManager);
    d.Optional("collider", &CharacterAlertTrigger::collider);
    d.Optional("projector", &CharacterAlertTrigger::projector);
    d.Optional("materials", &CharacterAlertTrigger::materials);
}

float CharacterAlertTrigger::GetSize() const {
    return collider->Radius();
}

void CharacterAlertTrigger::SetSize(float size) {
    collider->SetRadius(size);
    if (projector) projector->radius = size;
}

void CharacterAlertTrigger::InitMaterial(int teamIndex) {
    // Team 1 takes entry 0. With 12 colours, team 12 takes entry 11, while 0 and 13 leave the
    // circle's colour as it is.
    if (projector && teamIndex >= 1 && teamIndex <= static_cast<int>(materials.size()))
        projector->color = materials[static_cast<std::size_t>(teamIndex - 1)];
}

} // namespace game
