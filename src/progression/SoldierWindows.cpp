/*
 * Fills the popups that show a unit before and after a breakthrough or an awakening, and the one
 * for a newly unlocked soldier kind. For the two-sided windows, `InitWindow` lets the soldier page
 * settle its rows, then `ShowSides` clears the effects and calls the window's own `InitSolider` or
 * `InitHero`. These treat the level and stage stored in `UserData` as the after side and subtract
 * one for the before side: a level for a breakthrough, a stage for an awakening. Soldier stages
 * count from 1 and hero stages from 0, so the two map differently to the four grade effects.
 */
#include "progression/SoldierWindows.h"

#include "core/NumberHelper.h"
#include "data/SoldierMgr.h"
#include "data/profile/UserData.h"
#include "economy/DayTaskManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"
#include "progression/HeroWindows.h"
#include "progression/ProgressionRules.h"
#include "progression/SoldierPage.h"

namespace game {
namespace {

// Takes no stage, so it cannot tell two stages at the same level apart. Heroes pass their recovery
// and `true`; soldiers below pass 0 and `false`.
float HeroPower(CharacterProfession hero, int level) {
    const UserData& user = UserData::Instance();
    return user.GetFightingNum(user.GetAttackByProfession(hero, level), user.GetAttackSpeedByProfession(hero, level),
                               user.GetLifeByProfession(hero, level), user.GetRecoveryByProfession(hero, level), true);
}

// The row's attack and life are added to 1, so an attack of 0.25 turns a Damage of 200 into 250;
// attack speed is not scaled. Without a row both bonuses are 0.
float StagedSoldierPower(CharacterProfession kind, int level, const std::optional<StageRow>& row) {
    const UnitInfo info = SoldierMgr::Instance().GetSoldierInfoByID(static_cast<int>(kind), level);
    const float attack = row ? (*row)[ConfigStageType::Attack].Float() : 0;
    const float life = row ? (*row)[ConfigStageType::Life].Float() : 0;
    return UserData::Instance().GetFightingNum((1 + attack) * info.Damage, info.AttackSpeed, (1 + life) * info.Life, 0,
                                               false);
}

// Outside these four stages an awakening uses the orange effect, and its after side keeps the
// before colour.
bool KnownHeroStage(int stage) {
    return stage >= 0 && stage <= 3;
}

} // namespace

// Templated on the concrete window so that the shared widgets are registered as members of `T`,
// the type being described. It covers the `UIWindowBase` part too, so a derived `Describe` adds
// only its own fields.
template <class T>
void BeforeAfterWindow::DescribeSides(Description<T>& d) {
    d.template Extends<UIWindowBase>();
    d.Field("stageBG1", &T::stageBG1);
    d.Field("stageBG2", &T::stageBG2);
    d.Field("stageIcon1", &T::stageIcon1);
    d.Field("stageIcon2", &T::stageIcon2);
    d.Field("fcText1", &T::fcText1);
    d.Field("fcText2", &T::fcText2);
    d.Field("nameText1", &T::nameText1);
    d.Field("nameText2", &T::nameText2);
    d.Field("nameStageText1", &T::nameStageText1);
    d.Field("nameStageText2", &T::nameStageText2);
    d.Field("fx_baise1", &T::fx_baise1);
    d.Field("fx_lanse1", &T::fx_lanse1);
    d.Field("fx_zise1", &T::fx_zise1);
    d.Field("fx_chengse1", &T::fx_chengse1);
    d.Field("fx_baise2", &T::fx_baise2);
    d.Field("fx_lanse2", &T::fx_lanse2);
    d.Field("fx_zise2", &T::fx_zise2);
    d.Field("fx_chengse2", &T::fx_chengse2);
}

void BeforeAfterWindow::HideEffects() {
    for (const auto& effect :
         {fx_baise1, fx_lanse1, fx_zise1, fx_chengse1, fx_baise2, fx_lanse2, fx_zise2, fx_chengse2})
        effect->SetActive(false);
}

std::string BeforeAfterWindow::GetNameStage(int stage) {
    return SoldierGrade(stage).text;
}

std::string BeforeAfterWindow::GetHeroNameStage(int stage) {
    return HeroGrade(stage).text;
}

// `ShowEffect` only switches effects on, so the old ones are cleared first; otherwise a window
// reused for another unit could show two grades at once.
void BeforeAfterWindow::ShowSides(CharacterProfession profession) {
    HideEffects();
    if (IsHeroKind(profession))
        InitHero(profession);
    else
        InitSolider(profession);
}

// Side 1 is the before set, any other value the after set. The range test comes before the cast,
// since a negative grade would become a huge index: -1 and 7 both light orange.
void BeforeAfterWindow::ShowEffect(int side, int grade) {
    const std::array before{fx_baise1, fx_lanse1, fx_zise1, fx_chengse1};
    const std::array after{fx_baise2, fx_lanse2, fx_zise2, fx_chengse2};
    const auto& effects = side == 1 ? before : after;
    effects[static_cast<std::size_t>(grade >= 0 && grade <= 3 ? grade : 3)]->SetActive(true);
}

// Serves the breakthrough, which leaves the stage alone: only the ranks and powers differ between
// the sides, and the caller sets those.
void BeforeAfterWindow::ShowUnit(CharacterProfession kind, const Grade& grade, const PicturePtr& background) {
    const std::string name = Coloured(SoldierMgr::Instance().GetName(kind), grade.colour);
    nameText1->SetText(name);
    nameText2->SetText(name);
    nameStageText1->SetText(Coloured(grade.text, grade.colour));
    nameStageText2->SetText(Coloured(grade.text, grade.colour));
    stageIcon1->SetPicture(GameEntry::GetSoldierIcon(kind));
    stageIcon2->SetPicture(GameEntry::GetSoldierIcon(kind));
    stageBG1->SetPicture(background);
    stageBG2->SetPicture(background);
}

void UpSoldierStageWindow::Describe(Description<UpSoldierStageWindow>& d) {
    DescribeSides(d);
    d.Field("stageNum1", &UpSoldierStageWindow::stageNum1);
    d.Field("stageNum2", &UpSoldierStageWindow::stageNum2);
}

// Integer division: levels 21 and 29 both give ranks 2 and 3.
void UpSoldierStageWindow::SetRanks(int level) {
    stageNum1->SetText(std::to_string(level / 10) + "阶");
    stageNum2->SetText(std::to_string(level / 10 + 1) + "阶");
}

void UpSoldierStageWindow::InitWindow(CharacterProfession profession) {
    // The step may grant the level of a gate that has just ended, so it must run before
    // `ShowSides` reads the level; otherwise both sides could be a level behind.
    if (Soldier* page = Soldier::Instance()) page->UpBox();
    ShowSides(profession);
    // Counted before the check, so that the check can see this breakthrough.
    DayTaskManager::Count("tupodengji");
    DayTaskManager::Instance().CheckTaskProgress();
}

void UpSoldierStageWindow::InitSolider(CharacterProfession kind) {
    const UserData& user = UserData::Instance();
    const int stage = user.GetSoldierStage(kind);
    const int level = user.GetSoldierLevel(kind);
    // Stages 1 to 3 become effects 0 to 2; every other stage, 4 included, takes 3.
    const int grade = stage >= 1 && stage <= 3 ? stage - 1 : 3;
    ShowEffect(1, grade);
    ShowEffect(2, grade);
    SetRanks(level);
    ShowUnit(kind, SoldierGrade(stage), GameEntry::GetBattleBG(stage));
    // The stored level is already the new one: with 21 stored, the figures are for 20 and 21. Both
    // use the same stage.
    fcText1->SetText(NumberHelper::ToStringScientific(SoldierFightingPower(kind, level - 1, stage)));
    fcText2->SetText(NumberHelper::ToStringScientific(SoldierFightingPower(kind, level, stage)));
}

void UpSoldierStageWindow::InitHero(CharacterProfession hero) {
    const UserData& user = UserData::Instance();
    const int stage = user.GetHeroStage(hero);
    const int level = user.GetSoldierLevel(hero);
    // Hero stages count from 0 and serve as the effect index unshifted; `ShowEffect` handles those
    // out of range.
    ShowEffect(1, stage);
    ShowEffect(2, stage);
    SetRanks(level);
    ShowUnit(hero, HeroGrade(stage), GameEntry::GetBattleHeroBG(stage));
    fcText1->SetText(NumberHelper::ToStringScientific(HeroPower(hero, level - 1)));
    fcText2->SetText(NumberHelper::ToStringScientific(HeroPower(hero, level)));
}

void UnLockSoldierWindow::Describe(Description<UnLockSoldierWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("Name", &UnLockSoldierWindow::Name);
    d.Field("fightingNum", &UnLockSoldierWindow::fightingNum);
    d.Field("skill", &UnLockSoldierWindow::skill);
    d.Field("icon", &UnLockSoldierWindow::icon);
    d.Handler("InitData", &UnLockSoldierWindow::InitData);
}

void UnLockSoldierWindow::InitData(int index) {
    const auto kind = static_cast<CharacterProfession>(index);
    icon->LoadPicture(SoldierPicture(kind));
    Name->SetText(SoldierMgr::Instance().GetName(index));
    const UnitInfo info = SoldierMgr::Instance().GetSoldierInfoByID(index, UserData::Instance().GetSoldierLevel(kind));
    // Built from the unit's figures at its stored level, without a stage bonus.
    fightingNum->SetText(NumberHelper::ToStringScientific(
        UserData::Instance().GetFightingNum(info.Damage, info.AttackSpeed, info.Life, 0, false)));
    skill->SetText(StageSkillText(GetStageRow(kind, 1)));
}

void AwakenWindow::Describe(Description<AwakenWindow>& d) {
    DescribeSides(d);
    d.Field("skillInfoTitle", &AwakenWindow::skillInfoTitle);
    d.Field("skillInfoText", &AwakenWindow::skillInfoText);
}

// The rows are stepped first so that the level behind both powers is current. Unlike a
// breakthrough, this counts towards no daily task.
void AwakenWindow::InitWindow(CharacterProfession profession) {
    if (Soldier* page = Soldier::Instance()) page->UpBox();
    ShowSides(profession);
}

void AwakenWindow::InitSolider(CharacterProfession kind) {
    const UserData& user = UserData::Instance();
    const int stage = user.GetSoldierStage(kind);
    // The stored stage is already the new one. With 3 stored, the sides are stages 2 and 3 with
    // effects 1 and 2, blue and then purple.
    const int before = stage - 1;
    // Soldier stages 1 to 4 share the effects and colours of hero stages 0 to 3.
    const auto known = [](int s) { return s >= 1 && s <= 4; };
    ShowEffect(1, known(before) ? before - 1 : 3);
    ShowEffect(2, known(stage) ? stage - 1 : 3);
    const std::string c1 = SoldierGrade(before).colour;
    const std::string c2 = known(stage) ? SoldierGrade(stage).colour : c1;
    const std::string name = SoldierMgr::Instance().GetName(kind);
    nameText1->SetText(Coloured(name, c1));
    nameStageText1->SetText(Coloured(GetNameStage(before), c1));
    nameText2->SetText(Coloured(name, c2));
    nameStageText2->SetText(Coloured(GetNameStage(stage), c2));
    stageIcon1->SetPicture(GameEntry::GetSoldierIcon(kind));
    stageIcon2->SetPicture(GameEntry::GetSoldierIcon(kind));
    stageBG1->SetPicture(GameEntry::GetBattleBG(before));
    stageBG2->SetPicture(GameEntry::GetBattleBG(stage));

    const int level = user.GetSoldierLevel(kind);
    const std::optional<StageRow> row1 = FindStageRow(kind, before);
    // Without a row for the new stage the old one is reused, so both powers come out equal instead
    // of the after side dropping its bonuses.
    const std::optional<StageRow> row2 = FindStageRow(kind, stage) ? FindStageRow(kind, stage) : row1;
    fcText1->SetText(NumberHelper::ToStringScientific(StagedSoldierPower(kind, level, row1)));
    fcText2->SetText(NumberHelper::ToStringScientific(StagedSoldierPower(kind, level, row2)));

    const StageRow skillRow = row2 ? *row2 : GetStageRow(kind, stage);
    const int skillStage = skillRow[ConfigStageType::UnLockSkillStage].Int();
    // The new stage counts as reached: at stage 3 a skill with unlock stage 3 is marked unlocked,
    // while one with 4 names the grade that will unlock it.
    const std::string note = stage >= skillStage ? std::string("<color=#99FF13>（已解锁）</color>")
                                                 : "<color=#E70000>（" + GetNameStage(skillStage) + "解锁）</color>";
    // The skill text must hold a title, a full-width colon and a description, since `at(1)` throws
    // without the second piece. The note is added before the split and so ends up behind the
    // description.
    const std::vector<std::string> pieces = Split(StageSkillText(skillRow) + note, "：");
    skillInfoTitle->SetText(pieces.at(0));
    skillInfoText->SetText(pieces.at(1));
}

void AwakenWindow::InitHero(CharacterProfession hero) {
    const UserData& user = UserData::Instance();
    const int stage = user.GetHeroStage(hero);
    const int before = stage - 1;
    ShowEffect(1, KnownHeroStage(before) ? before : 3);
    ShowEffect(2, KnownHeroStage(stage) ? stage : 3);
    const std::string c1 = HeroGrade(before).colour;
    const std::string c2 = KnownHeroStage(stage) ? HeroGrade(stage).colour : c1;
    // The before name is looked up by the old stage; the after name comes from `GetName`, which is
    // asked for the hero alone.
    nameText1->SetText(Coloured(SoldierMgr::Instance().GetHeroName(hero, before), c1));
    nameStageText1->SetText(Coloured(GetHeroNameStage(before), c1));
    nameText2->SetText(Coloured(SoldierMgr::Instance().GetName(hero), c2));
    nameStageText2->SetText(Coloured(GetHeroNameStage(stage), c2));
    stageIcon1->SetPicture(GameEntry::GetSoldierIcon(hero));
    stageIcon2->SetPicture(GameEntry::GetSoldierIcon(hero));
    stageBG1->SetPicture(GameEntry::GetBattleHeroBG(before));
    stageBG2->SetPicture(GameEntry::GetBattleHeroBG(stage));
    // `HeroPower` has no stage to vary, so one figure serves both sides.
    const std::string power = NumberHelper::ToStringScientific(HeroPower(hero, user.GetSoldierLevel(hero)));
    fcText1->SetText(power);
    fcText2->SetText(power);
    // Finds this hero's skill whose unlock level equals the new stage. The loop does not stop at a
    // match, so the last one wins; with none, both texts stay as they were.
    for (const auto row : DataHeroSkill::Rows()) {
        if (row[HeroSkillType::CharacterID].Int() != static_cast<int>(hero) ||
            row[HeroSkillType::UnlockLevel].Int() != stage)
            continue;
        skillInfoTitle->SetText(row[HeroSkillType::Name].Text());
        skillInfoText->SetText(row[HeroSkillType::DesTxt].Text());
    }
}

// The template's body is visible only in this source file, so a use for `UpStarWindow` in another
// one links only through this instantiation.
template void BeforeAfterWindow::DescribeSides(Description<UpStarWindow>&);

} // namespace game
