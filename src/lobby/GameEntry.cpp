/*
 * Creates the boot object, starts the services, ticks once a second and reacts to leaving and
 * returning. The tick does nothing until `initGameTime` is set, which happens when `GetTime` gets
 * a valid server time. A pause or focus loss clears that flag, so each return goes through
 * `GameRecover` before seconds and days count on. The stored moment of leaving is what the next
 * time answer turns into `GameData::OfflineTime`. The picture lookups at the end share none of
 * this state.
 */
#include "lobby/GameEntry.h"

#include "core/ApplicationManager.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/GameData.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "economy/DayTaskManager.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "lobby/LobbyHooks.h"
#include "lobby/SettingWindows.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"
#include "services/AndroidManager.h"
#include "services/DataPlayer.h"
#include "services/OutsideSdks.h"
#include "services/SensorsManager.h"
#include "services/ServiceSettings.h"
#include "skills/SkillCore.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game {
namespace {

constexpr float kTallScreen = 1.86f;
constexpr float kTrackingDelay = 5;
constexpr std::size_t kStartedDaysKept = 7;

PicturePtr Sprite(const std::string& path) {
    return Resources::Load<Picture>(path);
}

} // namespace

void GameEntry::Describe(Description<GameEntry>&) {}

// A second call does nothing, so there is never a second object with its own timers. The object
// must outlive scene changes because the tick, the time requests and the kept absence belong to
// it.
void GameEntry::Init() {
    if (s_instance) return;
    Object& object = Object::Create("[GameEntry]");
    object.KeepAcrossScenes();
    object.Add<GameEntry>();
    loadingBG = Sprite("LoadingScene/splash");
    if (!Object::Find("UIManager")) UIManager::Init();
}

void GameEntry::OnAlive() {
    s_instance = this;
}

void GameEntry::ChangeScene(const std::string& sceneName) {
    // Set before the loading scene opens, so it already names the target while that scene is up.
    // `GetTime` reads it to tell the lobby from a match, and checks separately that the scene's
    // instance exists.
    ApplicationManager::SceneName = sceneName;
    Scenes::Load(ApplicationManager::LoadingScene);
}

void GameEntry::OnStart() {
    InvokeRepeating("UpdatePerSecond", 0, 1, [this] { UpdatePerSecond(); });
    AliyunLog::Instance().LoginLog(EMLoginState::opengame);
    if (Device::IsAndroid()) Device::Requests().keepAwake = true;
    initLoadinAD = false;
    isInitADSDK = false;
    if (!ApplicationManager::Instance()) ApplicationManager::Init();
    GameData::Instance().failCount = 0;
    AudioPlayManager::LoadMusic("music");
    // The flag limits the default name to the first launch; without it every launch would
    // overwrite the stored name.
    if (!RecordManager::GetBoolRecord("UserName", "InitName", false)) {
        RecordManager::SaveRecord("UserName", "InitName", true);
        RecordManager::SaveRecord("UserName", "Name", std::string("我"));
    }
    // A result that the last run ended before its claim still owes its gold.
    UserData::Instance().PayOwedMatchGold();
    // Must come before `GetTime`. With a time host this fills `launchAbsence` for the first valid
    // answer to take; were it still empty, `GetTime` would overwrite `OfflineTime` with the
    // absence read at that moment.
    MeasureLaunchAbsence();
    initAD = true;
    StartRoutine(GetTime(false));
    if (Device::IsAndroid()) {
        AndroidManager::Get().InitBattleSDK();
    } else if (Device::IsIOS()) {
        Sdks().counter->Start(ServiceSettings::Get("ios.counterAppKey"), "IOS");
        DataPlayer::Get().InitDT(ServiceSettings::Get("ios.dataAppId"), ServiceSettings::Get("ios.channelId"));
        DataPlayer::Get().Event("GameEnter");
        if (UserData::Instance().GetIsGuid1()) {
            Console::Info(" 初始化广告SDK  GameEntry ");
            InitGDT();
        }
        Sdks().attribution->Start(ServiceSettings::Get("ios.attributionAppKey"), "default",
                                  ApplicationManager::isDeveloping());
        AliyunLog::Instance().LoginLog(EMLoginState::startgame);
        ADManager::Get().InitAD();
    }
    Invoke("TrackingRegist", kTrackingDelay, [this] { TrackingRegist(); });
}

void GameEntry::InitGDT() {
    isInitADSDK = true;
    DataPlayer::Get().Event("InitGDTSDK");
}

// Clears every place where an absence can wait, so the same seconds are not paid twice:
// `OfflineTime`, which a second offer still checks, `pendingOfflineTime`, which the next answer
// would add, and `launchAbsence`, which a late first answer would still take.
void GameEntry::OfflineTimePaid() {
    UserData::Instance().SetOfflineTime();
    GameData::Instance().OfflineTime = 0;
    if (GameEntry* entry = Instance()) {
        entry->pendingOfflineTime = 0;
        entry->launchAbsence.reset();
    }
}

void GameEntry::UpdatePerSecond() {
    if (!GameData::Instance().initGameTime) return;
    UserData::Instance().NoteMoment();
    ++onlineTime;
    ++currentTime;
    // `currentTime` holds the seconds not yet reported, while `onlineTime` runs on until a pause.
    // After 150 ticks from zero, two reports of 60 have gone out and `currentTime` is 30; a pause
    // then reports the 30 and adds 150 to the stored count.
    if (static_cast<int>(currentTime) % 60 == 0) {
        SensorsManager::Get().TotalOnlineTime(static_cast<int>(currentTime));
        currentTime = 0;
    }
    ChangeOfDay();
}

void GameEntry::ChangeOfDay() {
    const std::string day = UserData::Instance().GetDay();
    const std::string previous = RecordManager::GetStringRecord("UserData", "RefreshDay", "");
    if (day == previous) return;
    // Saved before the look at the started days, so a return to an old day passes the comparison
    // above from the next tick on. With A and B started, going from B back to A stores A, finds it
    // in the list and resets nothing; moving on to C adds C and resets the daily tasks.
    RecordManager::SaveRecord("UserData", "RefreshDay", day);
    // A clock turned back and forth across midnight comes back to days that have already started; those start no
    // second time. Only the last few are kept, so a clock corrected after being far ahead still reaches new days.
    std::vector<std::string> started = Split(RecordManager::GetStringRecord("UserData", "StartedDays", ""), '|');
    std::erase(started, "");
    if (!previous.empty() && !std::ranges::count(started, previous)) started.push_back(previous);
    if (std::ranges::count(started, day)) return;
    started.push_back(day);
    while (started.size() > kStartedDaysKept) started.erase(started.begin());
    RecordManager::SaveRecord("UserData", "StartedDays", fmt::format("{}", fmt::join(started, "|")));
    DayTaskManager::Instance().Reset();
    RecordManager::SaveRecord("eat", "eat1", false);
    RecordManager::SaveRecord("eat", "eat2", false);
}

void GameEntry::OnPause(bool paused) {
    if (paused) {
        Console::Info("==== 切到后台 Pause");
        GameData::Instance().initGameTime = false;
        UserData::Instance().SetOfflineTime();
        AliyunLog::Instance().LoginLog(EMLoginState::leavegame);
        SensorsManager::Get().TotalOnlineTime(static_cast<int>(currentTime));
        RecordManager::AddToCount("Atline", "havetime", onlineTime);
        onlineTime = 0;
        currentTime = 0;
        // This also ends a time request or retry still waiting; the return starts a fresh one
        // through `GameRecover`.
        StopAllRoutines();
        return;
    }
    Console::Info("==== 返回到游戏 Pause");
    AudioPlayManager::dPlayeTime.clear();
    StartRoutine(GameRecover());
    StartRoutine(CheckAdState());
    SensorsManager::Get().TotalOnlineTime(static_cast<int>(currentTime));
    currentTime = 0;
    AliyunLog::Instance().LoginLog(EMLoginState::entergame);
}

void GameEntry::OnFocus(bool focused) {
    if (focused) {
        Console::Info("==== 返回到游戏   ");
        StartRoutine(GameRecover());
        StartRoutine(CheckAdState());
        return;
    }
    Console::Info("==== 离开游戏 Focus");
    StopAllRoutines();
    GameData& data = GameData::Instance();
    data.initGameTime = false;
    // Leaving here keeps the stored moment and `OfflineTime` as they were, so a focus loss during
    // an offline ad does not begin a new absence.
    if (ADManager::Get().adType == ADType::ADOffline) return;
    // An absence that the offline pay has not yet seen (the first scene, or the offline window still open) is kept
    // for that pay; the match's resume check looks only at the new absence.
    pendingOfflineTime = data.OfflineTime > kOfflinePayDue ? data.OfflineTime : 0;
    UserData::Instance().SetOfflineTime();
    data.OfflineTime = 0;
}

void GameEntry::OnFrame() {
    if (Device::IsAndroid() && Input::WasPressed(Key::Escape) &&
        AndroidManager::Get().platform == AndroidPlatform::HUAWEI)
        AndroidManager::Get().ExitGame();
}

Routine GameEntry::LoadAD() {
    co_await Seconds(0.3f);
    co_await Seconds(0.6f);
    initLoadinAD = false;
}

void GameEntry::OnGameShown(bool shown) {
    Time::SetScale(shown ? 1.0f : 0.0f);
    Console::Info(fmt::format("game shown: {}", shown));
}

void GameEntry::DestroyPhysicsTrigger(SkillCore::SkillPhysicsTrigger& trigger) {
    trigger.DestroyComponent();
}

bool GameEntry::GetMusic() {
    return SettingSwitches::GetMusic();
}
bool GameEntry::GetSFX() {
    return SettingSwitches::GetSFX();
}
void GameEntry::SetMusic() {
    SettingSwitches::SetMusic();
}
void GameEntry::SetSFX() {
    SettingSwitches::SetSFX();
}

Routine GameEntry::CheckAdState() {
    co_await Seconds(0.01f);
}

bool GameEntry::GetFullWindow() {
    const glm::ivec2 size = Device::ScreenSize();
    // The casts keep the fraction: 1080 by 2100 gives 1.94 and counts as tall, while whole-number
    // division would give 1 and fail the test. 1080 by 1920 gives 1.78 and is not tall.
    return static_cast<float>(size.y) / static_cast<float>(size.x) > kTallScreen;
}

std::string GameEntry::DebrisIconPath(CharacterProfession hero) {
    switch (hero) {
    case CharacterProfession::DW: return "UI/HeroWindow/hero_icon_dw";
    case CharacterProfession::LB: return "UI/HeroWindow/hero_icon_lb";
    case CharacterProfession::DC: return "UI/HeroWindow/hero_icon_dc";
    case CharacterProfession::ZhouYu: return "UI/HeroWindow/hero_icon_zhouyu";
    // `ZhaoYun` has no case above and gets this picture, as does any other profession not listed.
    default: return "UI/HeroWindow/hero_icon_zy";
    }
}

std::string GameEntry::SoldierIconPath(CharacterProfession hero) {
    switch (hero) {
    case CharacterProfession::Warrior: return "BattleHero/head_cmb";
    case CharacterProfession::Archer: return "BattleHero/head_gjs";
    case CharacterProfession::Knight: return "BattleHero/head_qb";
    case CharacterProfession::Mage: return "BattleHero/head_fs";
    case CharacterProfession::Giant: return "BattleHero/head_ss";
    case CharacterProfession::LB: return "BattleHero/fb_head_2";
    case CharacterProfession::DC: return "BattleHero/fb_head_3";
    case CharacterProfession::ZhaoYun: return "BattleHero/fb_head_4";
    case CharacterProfession::ZhouYu: return "BattleHero/fb_head_5";
    default: return "BattleHero/fb_head_1";
    }
}

PicturePtr GameEntry::GetDebrisIcon(CharacterProfession hero) {
    return Sprite(DebrisIconPath(hero));
}
PicturePtr GameEntry::GetSoldierIcon(CharacterProfession hero) {
    return Sprite(SoldierIconPath(hero));
}
PicturePtr GameEntry::GetBattleBG(int stage) {
    return Sprite(fmt::format("BattleHero/fb_hero_panle_{}", stage >= 2 && stage <= 4 ? stage : 1));
}
PicturePtr GameEntry::GetBattleHeroBG(int stage) {
    // Shifted by one against `GetBattleBG`: stages 1 to 3 give pictures 2 to 4 here, while there
    // stages 2 to 4 keep their number. Stage 4 therefore gives picture 1 here but 4 there, so the
    // two are not interchangeable.
    return Sprite(fmt::format("BattleHero/fb_hero_panle_{}", stage >= 1 && stage <= 3 ? stage + 1 : 1));
}
PicturePtr GameEntry::GetStarBG(int starID) {
    return Sprite(fmt::format("Star/herostar_{}_2", starID >= 2 && starID <= 5 ? starID : 1));
}
PicturePtr GameEntry::GetStar(int starID) {
    return Sprite(fmt::format("Star/herostar_{}", starID >= 2 && starID <= 5 ? starID : 1));
}

} // namespace game
