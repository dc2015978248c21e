/*
 * Drives the lobby's main page: it fills labels and pictures at start, polls records in each frame
 * for the red dots, and turns button presses into windows or scene changes. OnStart fills the page
 * through InitData and starts LoadCDK, which may later show the debug button. Both ways into a
 * game spend lives through SpendLife, note the guide as done, set gameType and then change the
 * scene. A changed record shows in OnFrame at once, but what InitData sets waits until that runs
 * again.
 */
#include "lobby/FightPage.h"

#include "core/ApplicationManager.h"
#include "core/CountDownTimerManager.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Console.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scenes.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneGuid.h"
#include "lobby/LobbyHooks.h"
#include "services/AliyunLog.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kStarCap = 440;

std::string TierName(int level) {
    const auto row = DataConfigLevelG::Row(level);
    return row[ConfigLevelGType::Rank].Text() + row[ConfigLevelGType::RealLevel].Text();
}

// A profession without its own case gets the dw picture, so the path is never empty.
std::string HeroPicture(CharacterProfession hero) {
    switch (hero) {
    case CharacterProfession::LB: return "UI/HeroWindow/hero_img_lb_2";
    case CharacterProfession::DC: return "UI/HeroWindow/hero_img_dc_2";
    case CharacterProfession::ZhaoYun: return "UI/HeroWindow/hero_img_zy_2";
    case CharacterProfession::ZhouYu: return "UI/HeroWindow/hero_img_zhouyu_2";
    default: return "UI/HeroWindow/hero_img_dw_2";
    }
}

} // namespace

void MainBtn::Describe(Description<MainBtn>& d) {
    d.Field("name", &MainBtn::name);
    d.Field("iPage", &MainBtn::iPage);
    d.Optional("label", &MainBtn::label);
    d.Handler("OnClickBtn", &MainBtn::OnClickBtn);
}

// The two calls are independent: the page changes without a guide, and the guide advances without
// a lobby.
void MainBtn::OnClickBtn() {
    if (LevelScene* lobby = LevelScene::Instance()) lobby->ChangePage(iPage, false);
    if (LevelSceneGuid* guide = LevelSceneGuid::Instance()) guide->NextGuid();
}

void StarObj::Describe(Description<StarObj>& d) {
    d.Field("starImg", &StarObj::starImg);
}

void StarObj::ShowStar(bool isShow) {
    starImg->SetActive(isShow);
}

int MatchLevel() {
    return DataActivityConfig::Get(ActivityConfigType::MatchLevel).Int();
}

bool MatchUnlocked(int level) {
    return level >= MatchLevel();
}

// Levels count on across the bands, while progress starts again in each: level 10 gives 10 of 10
// in the first, 23 gives 3 of 10 with picture 2, and 31 gives 1 of 50 with picture 3.
MapBand MapBandOf(int level) {
    if (level <= 10) return {"1.蛮荒草原", level, 10, 0};
    if (level <= 20) return {"2.狂风沙漠", level - 10, 10, 1};
    if (level <= 30) return {"3.极寒之地", level - 20, 10, 2};
    return {"4.剧毒沼泽", level - 30, 50, 3};
}

// Members bound with Optional are tested for null in OnStart; those bound with Field are used
// without a test.
void Main::Describe(Description<Main>& d) {
    d.Field("LevelNum", &Main::LevelNum);
    d.Field("startParent", &Main::startParent);
    d.Field("starObj", &Main::starObj);
    d.Field("gridLayoutGroup", &Main::gridLayoutGroup);
    d.Field("levelName", &Main::levelName);
    d.Field("mapImg", &Main::mapImg);
    d.Field("levelImg", &Main::levelImg);
    d.Field("heroIcon", &Main::heroIcon);
    d.Field("mapRedObj", &Main::mapRedObj);
    d.Field("mapNameText", &Main::mapNameText);
    d.Field("mapProgreesText", &Main::mapProgreesText);
    d.Field("levelTip", &Main::levelTip);
    d.Field("levelTipText", &Main::levelTipText);
    d.Field("LevelTipImage", &Main::LevelTipImage);
    d.Field("addBuff", &Main::addBuff);
    d.Field("matchBtnText", &Main::matchBtnText);
    d.Optional("matchBtn", &Main::matchBtn);
    d.Optional("matchLockBtn", &Main::matchLockBtn);
    d.Field("matchRedObj", &Main::matchRedObj);
    d.Field("fightingRedObj", &Main::fightingRedObj);
    d.Field("eatobj", &Main::eatobj);
    d.Handler("PlayGame", &Main::PlayGame);
    d.Handler("PlayMatchGame", &Main::PlayMatchGame);
    d.Handler("OnClickBattle", &Main::OnClickBattle);
    d.Handler("OnClickActivity", &Main::OnClickActivity);
    d.Handler("OcClickdaytask", &Main::OcClickdaytask);
    d.Handler("OcClickeat", &Main::OcClickeat);
    d.Handler("OcClickcaibao", &Main::OcClickcaibao);
    d.Handler("OnClickName", &Main::OnClickName);
    d.Optional("changeSoldierBtn", &Main::changeSoldierBtn);
    d.Handler("OnClickBuff", &Main::OnClickBuff);
    // The shortcuts change records without a check: their buttons sit beside the debug button and show only with it.
    d.Handler("ChangeSoldier", &Main::ChangeSoldier);
    d.Handler("OnClickAddDiamond", &Main::OnClickAddDiamond);
    d.Handler("OnClickAddStar", &Main::OnClickAddStar);
    d.Handler("OcClickClear", &Main::OcClickClear);
}

void Main::OnStart() {
    addBuff->SetActive(ApplicationManager::isDeveloping());
    // This build has no soldiers' scene to switch to.
    if (changeSoldierBtn) changeSoldierBtn->SetActive(Scenes::Exists(ApplicationManager::SoldiersScene));
    InitData();
    // The label names the tier that unlocks matched games, so it shows only while the player is below it.
    const bool matchLocked = !MatchUnlocked(UserData::Instance().GetLevel());
    matchBtnText->SetText(TierName(MatchLevel()) + "解锁");
    matchBtnText->Owner().SetActive(matchLocked);
    if (matchBtn) matchBtn->SetActive(!matchLocked);
    if (matchLockBtn) matchLockBtn->SetActive(matchLocked);
    const MapBand band = MapBandOf(UserData::Instance().GetLevel());
    mapNameText->SetText(band.name);
    mapProgreesText->SetText(fmt::format("{}/{}", band.progress, band.of));
    // Runs at once up to its first wait, so it comes after addBuff has been given its starting
    // state.
    StartRoutine(LoadCDK(LobbySettings::developerHost));
}

void Main::InitData() {
    const UserData& user = UserData::Instance();
    const int level = user.GetLevel();
    LevelNum->SetText(std::to_string(user.GetRealLevel()));
    const int stars = user.GetStartNum();
    gridLayoutGroup->gap = stars == 5 ? Vec2(5, 0) : Vec2(1, 0);
    gridLayoutGroup->cell = stars == 5 ? Vec2(50) : Vec2(40);
    // Old stars go first so that a repeated call does not add to them. With GetStartNum 4 and
    // GetNowStar 2, ShowStar gets true for stars 1 and 2 and false for 3 and 4.
    startParent->DestroyChildren();
    for (int i = 1; i <= stars; ++i)
        Instantiate(starObj, startParent.Get()).Require<StarObj>().ShowStar(user.GetNowStar() >= i);
    levelName->SetText(user.GetRank());
    levelImg->LoadPicture(
        fmt::format("Level/main_icon_lv_{}", DataConfigLevelG::Row(level)[ConfigLevelGType::LevelIcon].Text()));
    mapImg->LoadPicture(fmt::format("Map/map_{}", MapBandOf(level).picture));

    levelTip->SetActive(false);
    const auto proportion = DataConfigLevel::Row(level)[ConfigLevelType::SoldierProportion].Pieces();
    std::vector<std::string> kinds;
    // A piece's position is the number passed to GetName: pieces 2, 0, 1 name soldiers 0 and 2.
    // More than three kinds return below, leaving the tip's text and width as they were.
    for (std::size_t position = 0; position < proportion.size(); ++position)
        if (proportion[position].Text() != "0")
            kinds.push_back(SoldierMgr::Instance().GetName(static_cast<int>(position)));
    if (kinds.size() > 3) return;
    levelTipText->SetText(fmt::format("{}{}出战:{}", user.GetRank(), user.GetRealLevel(), fmt::join(kinds, "、")));
    LevelTipImage->SetWidth(levelTipText->PreferredWidth(std::nullopt).value_or(0) + 14);
}

// OnFrame calls this in every frame, so SetActive is kept for real changes.
void Main::Show(Object& object, bool shown) {
    if (object.IsActiveSelf() != shown) object.SetActive(shown);
}

void Main::OnFrame() {
    const UserData& user = UserData::Instance();
    const int hour = user.GetDateTime().hour;
    // The two windows are 12:00 to 13:59 with eat1 and 18:00 to 19:59 with eat2. Outside them this
    // stays false whatever the records say.
    bool meal = false;
    if (hour >= 12 && hour < 14) meal = !RecordManager::GetBoolRecord("eat", "eat1", false);
    if (hour >= 18 && hour < 20) meal = !RecordManager::GetBoolRecord("eat", "eat2", false);
    Show(*eatobj, meal);

    // The last path is remembered so that the picture is loaded when it changes and not in every
    // frame.
    if (const std::string picture = HeroPicture(user.GetSelectHero()); picture != m_heroPicture) {
        heroIcon->LoadPicture(picture);
        m_heroPicture = picture;
    }
    Show(*mapRedObj, !RecordManager::GetBoolRecord("Map", "ClickMap", false));

    const int level = user.GetLevel();
    const std::string day = user.GetDay();
    const int activity = RecordManager::GetIntRecord("Activity", "NowActivity", -1);
    // The test for -1 comes first, so that no count or unlock level is asked for without an
    // activity. Counts up to 2 can show the dot; 3 hides it.
    Show(*matchRedObj, activity != -1 &&
                           RecordManager::GetCount("Activity" + day, fmt::format("BattleNum_{}", activity)) <= 2 &&
                           level >= GameData::Instance().GetUnlockLevel(activity));
    // Becomes true as soon as one of TeamFighting_0 to TeamFighting_2 is not set. The 5 passed for
    // BattleNum below fails the test for at most 4, so a day that yields it shows no dot.
    bool fresh = false;
    for (int k = 0; k < 3; ++k)
        fresh = fresh || !RecordManager::GetBoolRecord("BattleInfo", fmt::format("TeamFighting_{}", k), false);
    Show(*fightingRedObj, level >= DataGameData::Get(GameDataType::PKLevel).Int() &&
                              RecordManager::GetIntRecord("BattleInfo", "BattleNum_" + day, 5) <= 4 && fresh);
}

// Takes the price of one game or leaves the lives alone: on false it has opened the window for
// more lives, and the caller must stop. On true the lives are gone, so callers put their other
// checks before it. Holding exactly gameLife is enough.
bool Main::SpendLife() {
    UserData& user = UserData::Instance();
    if (user.GetCurLife() < UserData::gameLife) {
        OpenWindowByName("AddLifeWindow");
        return false;
    }
    // While the clock is not trusted the lobby has not credited the periods that ran out; restarting the countdown
    // now would drop them, so it waits for the next lobby to credit them.
    if (GameData::Instance().initGameTime)
        CountDownTimerManager::Instance().ResetCountDownTimer(LevelScene::kLifeTimer, false);
    user.DelCurLife(UserData::gameLife);
    if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserLife();
    return true;
}

// Call it after SpendLife has succeeded, since it also logs the lives as spent. PlayMatchGame must
// read isGuidByLevelScen before this sets it.
void Main::MarkGuideDone() {
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen_GuideEnd", true);
    AliyunLog::Instance().LifeLog(ELifeState::gem, ELifeType::reduce, UserData::gameLife);
}

void Main::PlayGame() {
    if (!SpendLife()) return;
    MarkGuideDone();
    // Set before the scene change, so that the game scene cannot start with the mode of an earlier
    // game.
    GameData::Instance().gameType = GameType::None;
    GameEntry::ChangeScene(ApplicationManager::GameScene);
}

void Main::PlayMatchGame() {
    if (!MatchUnlocked(UserData::Instance().GetLevel())) return UIManager::OpenTip(TierName(MatchLevel()) + "解锁");
    if (!Device::IsNetworkReachable()) return UIManager::OpenTip("网络异常");
    // Last of the checks, so a locked level or an unreachable network costs no lives.
    if (!SpendLife()) return;
    if (!RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen", false))
        SensorsManager::Get().Guide(13, "完成第一关");
    MarkGuideDone();
    GameData::Instance().gameType = GameType::Match;
    GameEntry::ChangeScene(ApplicationManager::GameScene);
}

void Main::OnClickBattle() {
    const int unlock = DataGameData::Get(GameDataType::PKLevel).Int();
    // The level is checked first, so a player below it gets the tip even before the time service
    // has answered. For the others nothing opens until it has.
    if (UserData::Instance().GetLevel() < unlock) return UIManager::OpenTip(TierName(unlock) + "解锁");
    // The day's opponents and attempts wait for the time service: before it answers, the day is the one last seen.
    if (GameData::Instance().initGameTime) OpenWindowByName("BattleWindow");
}

void Main::OnClickActivity() {
    // Opening moves the day's rotation and rolls its prizes, which must not land on the day last seen.
    if (GameData::Instance().initGameTime) OpenWindowByName("ActivityWindow");
}
void Main::OcClickdaytask() {
    OpenWindowByName("DaytastWindow");
}
void Main::OcClickeat() {
    OpenWindowByName("EatWindow");
}
void Main::OcClickcaibao() {
    OpenWindowByName("AtlineWindow");
}
void Main::OnClickName() {
    AudioPlayManager::PlaySFX2D("button", true, 1);
    OpenWindowByName("PlayerNameWindow");
}
void Main::ChangeSoldier() {
    // Load throws for an unknown scene; with this test the press does nothing instead.
    if (Scenes::Exists(ApplicationManager::SoldiersScene)) Scenes::Load(ApplicationManager::SoldiersScene);
}
void Main::OnClickBuff() {
    OpenWindowByName("DebugWindow");
}
void Main::OnClickAddDiamond() {
    UserData::Instance().AddDiamond(500, OutputWay::Default);
}
void Main::OnClickAddStar() {
    // From a score of 437, a sum of 442 is stored as 440.
    UserData::Instance().SetScore(std::min(profile::Sum(UserData::Instance().GetScore(), 5), kStarCap));
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}
void Main::OcClickClear() {
    RecordManager::CleanAllRecord();
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

void Main::SetDebug(bool) {
    addBuff->SetActive(true);
}

// The host comes by value because the coroutine outlives the call: a reference could dangle after
// the first wait. The request lives in the coroutine's frame and is polled once a frame. Only
// status 200 with a body equal to the lock word shows the button, so a trailing line break is
// enough to fail; other results leave addBuff as it was.
Routine Main::LoadCDK(std::string host) {
    // Without both an address and a lock word there is nothing to compare: an unset word must not match an empty page.
    if (host.empty() || LobbySettings::debugLockWord.empty()) co_return;
    HttpRequest request(fmt::format("http://{}:7070/login.jsp", host));
    while (!request.IsDone()) co_await NextFrame();
    if (!request.Succeeded()) {
        Console::Info("developer page: " + request.Error());
        co_return;
    }
    if (request.Status() == 200 && request.Text() == LobbySettings::debugLockWord) SetDebug(true);
}

} // namespace game
