#include "battle/Character.h"
#include "battle/CharacterAttachments.h"
#include "battle/TeamManager.h"
#include "engine/render/Model.h"
#include "engine/render/Skin.h"

namespace game {
namespace {

/// The renderers of these kinds that wear the skin: those of their body material, not their mount's.
const char* BodyMaterial(CharacterProfession kind) {
    switch (kind) {
    case CharacterProfession::Knight: return "knight_1";
    case CharacterProfession::DW: return "dianwei_1";
    case CharacterProfession::LB: return "lvbu_1";
    case CharacterProfession::ZhaoYun: return "zhaoyun_1";
    case CharacterProfession::ZhouYu: return "zhouyu_1";
    default: return nullptr;
    }
}

const ResManager::Family& FamilyOf(const ResManager& skins, CharacterProfession kind) {
    switch (kind) {
    case CharacterProfession::Warrior: return skins.warrior;
    case CharacterProfession::Archer: return skins.archer;
    case CharacterProfession::Knight: return skins.knight;
    case CharacterProfession::Mage: return skins.mage;
    case CharacterProfession::Giant: return skins.monster;
    case CharacterProfession::DW: return skins.chengyaojin;
    case CharacterProfession::LB: return skins.lvbu;
    case CharacterProfession::DC: return skins.dc;
    case CharacterProfession::ZhaoYun: return skins.zhaoyun;
    case CharacterProfession::ZhouYu: return skins.zhouyu;
    }
    return skins.warrior;
}

} // namespace

void Character::InitUI(bool isInit) {
    if (!characterUI && characterUIObj) characterUI = characterUIObj->Get<CharacterUI>();
    if (characterUI) characterUI->Owner().SetActive(true);
    killNum = starLevel = nowLevel = 0;
    if (characterUI) characterUI->SetStar(0);
    if (isInit) {
        if (characterUI) characterUI->Owner().SetActive(false);
        if (sleepFXObj) sleepFXObj->SetActive(true);
    } else {
        if (sleepFXObj) sleepFXObj->SetActive(false);
        if (characterUI) characterUI->Owner().SetActive(true);
    }
    if (!characterUI) return;
    if (const TeamManager* team = Team()) characterUI->SetTeamColor(team->IsPlayer() ? 1 : 2);
    characterUI->SetLifeProgress(1);
    SetPosition();
}

void Character::SetPosition() {
    if (!characterUI) return;
    float height = 3;
    switch (profession) {
    case CharacterProfession::Warrior:
    case CharacterProfession::Archer:
    case CharacterProfession::Mage: height = 1.2f; break;
    case CharacterProfession::Knight: height = 2.4f; break;
    default: break;
    }
    characterUI->Owner().SetLocalPosition(Vec3(0, height, 0));
}

void Character::InitMesh() {
    const TeamManager* team = Team();
    // Team indexes run from 1 to 12; anything else wears the neutral colour rather than another team's.
    const int index = team ? team->teamIndex - 1 : ResManager::kNeutralSkin;
    SetSkin(index >= 0 && index < ResManager::kSkins ? index : ResManager::kNeutralSkin);
}

// A captured soldier is skinned while its object is still switched off, so every model below the unit counts here,
// shown or not: a unit must never keep the colour of the team that lost it.
void Character::SetSkin(int skin) {
    DressInSkin(Owner(), profession, skin);
}

void DressInSkin(Object& root, CharacterProfession kind, int skin) {
    const std::shared_ptr<const Skin>& colour = FamilyOf(ResManager::Ensure(), kind).at(skin);
    const char* body = BodyMaterial(kind);
    const Model::MaterialFilter filter = [body](const std::string& material) {
        if (!body) return true;
        return material.find(body) != std::string::npos && std::ranges::count(material, '_') == 1;
    };
    for (Model* model : root.GetAllInChildren<Model>(true)) model->SetSkin(colour, filter);
}

} // namespace game
