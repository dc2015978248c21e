/*
 * Builds the challenge window from the profile and the stored roster, and hands the chosen
 * opponent on to the fight. OnOpen does the whole build and runs again after either advert, so a
 * refresh replaces every row. An opponent's row keeps a copy of its team, and its button spends an
 * attempt through SpendFight before the scene changes. Both kinds of hero row share the star
 * drawing; opponents take their level from the roster, the player's heroes from the profile.
 */
#include "challenge/BattleWindow.h"

#include "challenge/ChallengeRules.h"
#include "core/ApplicationManager.h"
#include "core/NumberHelper.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/GameEntry.h"
#include "services/ADManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {

void HeroStars::Describe(Description<HeroStars>& d) {
    d.Field("starbg1", &HeroStars::starbg1);
    d.Field("starbg2", &HeroStars::starbg2);
    d.Field("starbg3", &HeroStars::starbg3);
    d.Field("star1", &HeroStars::star1);
    d.Field("star2", &HeroStars::star2);
    d.Field("star3", &HeroStars::star3);
}

// The level becomes a star count, which sets both the colour and how many stars are lit. Seven
// stars, for example, give tier 3 with one star lit; the three frames stay visible and take the
// colour in any case.
void HeroStars::InitStar(int level) {
    const int stars = StarsOfLevel(level);
    const int tier = StarColourTier(stars);
    for (Image* frame : {starbg1.Get(), starbg2.Get(), starbg3.Get()}) frame->SetPicture(GameEntry::GetStarBG(tier));
    const int shown = StarsShown(stars);
    int index = 0;
    for (Image* star : {star1.Get(), star2.Get(), star3.Get()}) {
        star->SetPicture(GameEntry::GetStar(tier));
        star->Owner().SetActive(index++ < shown);
    }
}

void ChallengeHeroObj::Describe(Description<ChallengeHeroObj>& d) {
    d.Extends<HeroStars>();
    d.Field("heroIcon", &ChallengeHeroObj::heroIcon);
    d.Field("level", &ChallengeHeroObj::level);
}

// The level must be stored first, because the InitStar without an argument reads it from the
// field.
void ChallengeHeroObj::InitHero(CharacterProfession hero, int heroLevel) {
    level = heroLevel;
    GetHeroIcon(hero);
    InitStar();
}

void ChallengeHeroObj::GetHeroIcon(CharacterProfession hero) {
    // A hero without a case below, DW among them, keeps head 1.
    int head = 1;
    switch (hero) {
    case CharacterProfession::LB: head = 2; break;
    case CharacterProfession::DC: head = 3; break;
    case CharacterProfession::ZhaoYun: head = 4; break;
    case CharacterProfession::ZhouYu: head = 5; break;
    default: break;
    }
    heroIcon->LoadPicture(fmt::format("BattleHero/fb_head_{}", head));
}

void BattleWindowHeroObj::Describe(Description<BattleWindowHeroObj>& d) {
    d.Extends<HeroStars>();
    d.Field("heroIconImg", &BattleWindowHeroObj::heroIconImg);
}

void BattleWindowHeroObj::InitHero(CharacterProfession hero) {
    profession = hero;
    heroIconImg->SetPicture(GameEntry::GetSoldierIcon(hero));
    InitStar();
}

// The base has to be named in the call: this InitStar hides the one that takes a level.
// `profession` must already be set, as InitHero does.
void BattleWindowHeroObj::InitStar() {
    HeroStars::InitStar(UserData::Instance().GetSoldierLevel(profession, false));
}

void ChallengeObj::Describe(Description<ChallengeObj>& d) {
    d.Field("stageIcon", &ChallengeObj::stageIcon);
    d.Field("stageText", &ChallengeObj::stageText);
    d.Field("nameText", &ChallengeObj::nameText);
    d.Field("fcText", &ChallengeObj::fcText);
    d.Field("challengeHeroObj", &ChallengeObj::challengeHeroObj);
    d.Field("challengeHeroObjParent", &ChallengeObj::challengeHeroObjParent);
    d.Field("battleEndBtn", &ChallengeObj::battleEndBtn);
    d.Handler("OnClickBattle", &ChallengeObj::OnClickBattle);
}

void ChallengeObj::InitChallengeObj(const BattleTeam& team) {
    const auto tier = DataConfigLevelG::Row(team.stageLevel);
    stageIcon->LoadPicture(fmt::format("Level/main_icon_lv_{}", tier[ConfigLevelGType::LevelIcon].Int()));
    stageText->SetText(tier[ConfigLevelGType::RealLevel].Text());
    battleTeam = team;
    // A second call would otherwise add this team's heroes to those of the last one.
    challengeHeroObjParent->DestroyChildren();
    nameText->SetText(team.name);
    // Heroes and levels are paired by index, and `at` throws if there are fewer levels.
    // LoadOpponent refuses such a team, and new teams get both entries together.
    for (std::size_t i = 0; i < team.professions.size(); ++i)
        Instantiate(challengeHeroObj, challengeHeroObjParent.Get())
            .Require<ChallengeHeroObj>()
            .InitHero(team.professions[i], team.level.at(i));
    fcText->SetText(NumberHelper::ToStringScientific(FightingPower(team.professions, team.level)));
    // The mark is read from the record, not from team.isFighting, because LoadOpponent leaves that
    // flag false even for an opponent already challenged.
    battleEndBtn->SetActive(
        RecordManager::GetBoolRecord(kBattleInfo, fmt::format("TeamFighting_{}", team.teamIndex), false));
}

void ChallengeObj::OnClickBattle() {
    // The window may have stayed open while the game was away and the time is asked again.
    if (!GameData::Instance().initGameTime) return;
    // SpendFight also puts the opponent into GameData, so it has to succeed before the scene
    // changes.
    if (!SpendFight(battleTeam)) return UIManager::OpenTip("没有挑战次数了");
    GameEntry::ChangeScene(ApplicationManager::BattleScene);
}

void BattleWindow::Describe(Description<BattleWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("challengeObj", &BattleWindow::challengeObj);
    d.Field("challengeObjParent", &BattleWindow::challengeObjParent);
    d.Field("battleWindowHero", &BattleWindow::battleWindowHero);
    d.Field("battleWindowHeroParent", &BattleWindow::battleWindowHeroParent);
    d.Field("fcText", &BattleWindow::fcText);
    d.Field("battleNumText", &BattleWindow::battleNumText);
    d.Field("addBattleNumBtn", &BattleWindow::addBattleNumBtn);
    d.Field("battleTransform", &BattleWindow::battleTransform);
    d.Handler("OnClickRandomTeam", &BattleWindow::OnClickRandomTeam);
    d.Handler("OnClickAddBattleNum", &BattleWindow::OnClickAddBattleNum);
}

void BattleWindow::OnOpen() {
    s_instance = this;
    // The advert service refreshes the window after it has written the record, whether the window is up or not.
    AdvertPayouts::teamsRandomised.Remove(this);
    // The callback runs OnOpen again, so removing first keeps this window to one registration
    // however often it is refreshed.
    AdvertPayouts::teamsRandomised.Add(this, [this] { RandomTeamCallback(); });
    AdvertPayouts::battleNumAdded.Remove(this);
    AdvertPayouts::battleNumAdded.Add(this, [this] { AddBattleNumCallback(); });

    myHero = UnlockedHeroes();
    std::vector<int> levels;
    for (const CharacterProfession hero : myHero) levels.push_back(UserData::Instance().GetSoldierLevel(hero, false));
    fcText->SetText(NumberHelper::ToStringScientific(FightingPower(myHero, levels)));
    // This may write a new roster, so it comes before the rows, which read their challenged marks
    // from the records.
    battleTeam = OpenRoster(myHero);
    challengeObjParent->DestroyChildren();
    battleWindowHeroParent->DestroyChildren();
    for (std::size_t k = 0; k < battleTeam.size(); ++k) {
        // The row copies the team, so the index must be set before that; it selects the
        // TeamFighting_ key to read and later to mark.
        battleTeam[k].teamIndex = static_cast<int>(k);
        Instantiate(challengeObj, challengeObjParent.Get()).Require<ChallengeObj>().InitChallengeObj(battleTeam[k]);
    }
    for (const CharacterProfession hero : myHero)
        Instantiate(battleWindowHero, battleWindowHeroParent.Get()).Require<BattleWindowHeroObj>().InitHero(hero);
    const int used = UsedFights();
    battleNumText->SetText(fmt::format("{}/{}", kFightsPerSet - used, kFightsPerSet));
    // With two fights used the text reads 3/5 and the button stays hidden; with five it reads 0/5
    // and the button appears.
    addBattleNumBtn->SetActive(used > kFightsPerSet - 1);
    InitUIScale();
}

// The click only starts the advert. New opponents arrive later through teamsRandomised, whose
// callback rebuilds the window.
void BattleWindow::OnClickRandomTeam() {
    if (GameData::Instance().initGameTime) ADManager::Get().ShowRewardVideoAD(ADType::RandomTeam);
}

void BattleWindow::OnClickAddBattleNum() {
    if (!GameData::Instance().initGameTime) return;
    // The refill is limited to one a day: a count of 1 under today's key already leads to the tip.
    if (RecordManager::GetIntRecord(kBattleInfo, ChallengeDayKey("AddBattleNum_"), 0) <= 0)
        ADManager::Get().ShowRewardVideoAD(ADType::AddBattleNum);
    else
        UIManager::OpenTip("今日次数已用完");
}

void BattleWindow::InitUIScale() {
    // The window is nearly as tall as a short screen: there it stands as low as the kit's dialogs, so that the stud on
    // its roof stays on the screen, and its foot still clears the bottom edge.
    if (Box* panel = battleTransform->Get<Box>())
        panel->SetAnchoredPosition(GameEntry::GetFullWindow() ? Vec2(0, -60) : Vec2(0, kShortScreenDrop));
}

} // namespace game
