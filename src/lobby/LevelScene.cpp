/*
 * Builds the lobby screen and keeps it current. OnStart fills the counters, sizes the strip of
 * pages, picks the page to show and queues the popups that are due, in an order the later steps
 * rely on. A page change goes through ChangePage to the scroll view, which reports back through
 * funChangePage so that the tab bar can follow. From then on OnFrame credits stamina as its
 * countdown runs out, and UpdatePerSecond keeps the reminder dots right. What was announced or
 * claimed lives in RecordManager, so an entry decides from saved flags and the player's level.
 */
#include "lobby/LevelScene.h"

#include "core/ApplicationManager.h"
#include "core/CountDownTimerManager.h"
#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/DayTaskManager.h"
#include "engine/base/Console.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/GuiTweens.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/FightPage.h"
#include "lobby/GameEntry.h"
#include "lobby/Haptics.h"
#include "lobby/LevelSceneFX.h"
#include "lobby/LevelSceneGuid.h"
#include "lobby/LevelScrollView.h"
#include "lobby/LobbyHooks.h"
#include "lobby/SettingWindows.h"
#include "progression/SoldierWindows.h"
#include "services/AndroidManager.h"
#include "services/OutsideSdks.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// Width over height of the 720 by 1280 layout; InitUIScale widens the pages only on screens above
// it.
constexpr float kDesignAspect = 0.5625f;
constexpr int kTierLevels = 80;
// Index into btnList, and so into the strip, where the pages run shop 0, general 1, fight 2,
// setting 3, skill 4.
constexpr int kFightPage = 2;
constexpr int kRestingFrameRate = 15;
/// The label of a tab shrunk to 0.7 is drawn at about nine tenths of its size.
constexpr float kShrunkTabLabelZoom = 1.3f;

// A move, zoom or fade over `seconds`, or at once for none.
void Slide(Object& object, Vec2 offset, float seconds) {
    if (seconds > 0) {
        Tweens::AnchoredMove(object, offset, seconds);
        return;
    }
    // A tween still running would write its own position over this one on its next step, so it is
    // stopped first. Zoom and Show do the same.
    Tweens::Kill(object);
    object.SetOffset({offset, object.Offset().z});
}

void Zoom(Object& object, float scale, float seconds) {
    if (seconds > 0) {
        Tweens::Scale(object, scale, seconds);
        return;
    }
    Tweens::Kill(object);
    object.SetLocalScale(Vec3(scale));
}

void Show(Graphic& label, float seconds) {
    if (seconds > 0) {
        Tweens::Fade(label, 1, seconds);
        return;
    }
    Tweens::Kill(label);
    label.color.a = 1;
}

int GameDataInt(GameDataType column) {
    return DataGameData::Get(column).Int();
}

/// Opens a popup of the lobby's start once no other is showing, and, where its window exists, lets it fill itself.
/// By then it may be open already, or no longer due (`stillDue`): a reward claimed meanwhile is not offered again.
void OpenAndInit(const std::string& name, std::function<void(UIWindowBase&)> init = {},
                 std::function<bool()> stillDue = {}) {
    UIManager::WhenNoModal(
        [name, init = std::move(init), stillDue = std::move(stillDue)] {
            // The check waits until the popup's turn comes, because the same window may have been
            // opened from a button while this one was queued.
            if (UIManager::GetUI(name) || (stillDue && !stillDue())) return;
            if (UIWindowBase* window = OpenWindowByName(name); window && init) init(*window);
        },
        name);
}

} // namespace

void LevelScene::Describe(Description<LevelScene>& d) {
    d.Field("content", &LevelScene::content);
    d.Field("levelScrollView", &LevelScene::levelScrollView);
    d.Field("leftBG", &LevelScene::leftBG);
    d.Field("rightBG", &LevelScene::rightBG);
    d.Field("shopBG", &LevelScene::shopBG);
    d.Field("generalBG", &LevelScene::generalBG);
    d.Field("mainBG", &LevelScene::mainBG);
    d.Field("skillBG", &LevelScene::skillBG);
    d.Field("settingBG", &LevelScene::settingBG);
    d.Field("shopObj", &LevelScene::shopObj);
    d.Field("generalObj", &LevelScene::generalObj);
    d.Field("mainObj", &LevelScene::mainObj);
    d.Field("skillObj", &LevelScene::skillObj);
    d.Field("settingObj", &LevelScene::settingObj);
    d.Field("tipObj", &LevelScene::tipObj);
    d.Field("tipText", &LevelScene::tipText);
    // The slider may be absent, so OnScrollScrollBarValueChange tests it before use. The scroll
    // view, the texts and the page objects are used without such a test.
    d.Optional("slider", &LevelScene::slider);
    d.Field("shopBtn", &LevelScene::shopBtn);
    d.Field("generalBtn", &LevelScene::generalBtn);
    d.Field("mainBtn", &LevelScene::mainBtn);
    d.Field("skillBtn", &LevelScene::skillBtn);
    d.Field("settingBtn", &LevelScene::settingBtn);
    d.Field("lifeNum", &LevelScene::lifeNum);
    d.Field("lifeTime", &LevelScene::lifeTime);
    d.Field("diamondNum", &LevelScene::diamondNum);
    d.Field("gold1Num", &LevelScene::gold1Num);
    d.Field("gold2Num", &LevelScene::gold2Num);
    d.Field("topTrs", &LevelScene::topTrs);
    d.Field("contentTrs", &LevelScene::contentTrs);
    d.Field("gameGuid", &LevelScene::gameGuid);
    d.Field("nameText", &LevelScene::nameText);
    d.Field("onlineRed", &LevelScene::onlineRed);
    d.Field("taskRed", &LevelScene::taskRed);
    d.Field("lineList", &LevelScene::lineList);
    d.Handler("PlayGame", &LevelScene::PlayGame);
    // The name in the top bar opens the rename window as the fight page's name button does.
    d.Handler("OnClickName", &LevelScene::OnClickName);
    d.Handler("OnScrollScrollBarValueChange", &LevelScene::OnScrollScrollBarValueChange);
}

void LevelScene::OnAlive() {
    s_instance = this;
    // LevelSceneBtn lets its guarded buttons work only once this is set, which happens before
    // OnStart has run.
    initEnd = true;
}

void LevelScene::OnStart() {
    InvokeRepeating("UpdatePerSecond", 0, 1, [this] { UpdatePerSecond(); });
    SensorsManager::Get().SetUserProperties();
    UserData& user = UserData::Instance();
    user.SetGuid1();
    Device::Requests().multiTouch = false;
    // Connected before the first ChangePage, since this callback is what puts the tabs in their
    // places.
    levelScrollView->funChangePage = [this](int page) { OnScrollViewChangePageCallback(page); };
    InitData();
    // The pages get their width and offset here, so it has to come before the first ChangePage
    // scrolls to one of them.
    InitUIScale();
    AudioPlayManager::StopMusic2D(1, 0.5f);
    // Six slots, 120 apart, for five tabs: the selected tab takes the room of two, and the tabs
    // after it move one slot along.
    btnPosList = {{-300, 20}, {-180, 20}, {-60, 20}, {60, 20}, {180, 20}, {300, 20}};
    // The order is that of the pages on the strip, with setting before skill, and not that of the
    // members in the class.
    btnList = {shopBtn, generalBtn, mainBtn, settingBtn, skillBtn};
    nameText->SetText(user.GetUserName());
    // The saved day limits this call to the first lobby entry of each day.
    if (RecordManager::GetStringRecord("login", "showciTime", "") != user.GetDay()) {
        RecordManager::SaveRecord("login", "showciTime", user.GetDay());
        AndroidManager::Get().Corvaneliucun();
    }

    // The strip and the tabs stand in place from the first frame drawn, on the fight page until an unlock notice
    // turns them to its feature's page as it shows, which may be at once.
    ChangePage(kFightPage, true);
    const bool unlocked = UnlockFeature();
    bool popup = unlocked;
    DataManage& handOff = DataManage::Instance();
    // The hand-off flags are cleared as they are read, so each sends the player to its page once.
    // They are used up even when an unlock notice keeps the page from changing. If AddSoldier is
    // set, AddHero is not looked at and stays for the next entry.
    int page = kFightPage;
    if (std::exchange(handOff.AddSoldier, false))
        page = 3;
    else if (std::exchange(handOff.AddHero, false))
        page = 1;
    if (!unlocked) ChangePage(page, true);
    tipObj->Owner().SetActive(false);
    if (std::exchange(handOff.changeLevelSceneAddGold, false)) {
        // The amount is reset below even if there is no effect object to show it, so it cannot be
        // shown again on a later entry.
        if (LevelSceneFX* fx = LevelSceneFX::Instance()) fx->ShowGold(handOff.addGoldNum, OutputWay::BattleFinish);
        handOff.addGoldNum = 0;
    }

    const bool guideDone = RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen", false);
    gameGuid->SetActive(!guideDone);
    if (!guideDone)
        if (LevelSceneGuid* guide = LevelSceneGuid::Instance()) guide->InitGuid();
    // The call stands left of the || on purpose: with popup first, a true value would skip the
    // call and the tier reward would not be offered. The soldier announcement further down is
    // written the same way.
    popup = OfferTierReward() || popup;
    if (Device::IsIOS()) Sdks().counter->SetUserLevel(user.GetLevel());
    // The flag is saved before the window is asked for, so a player who stays at level 5 over
    // several entries is sent there only once.
    if (user.GetLevel() == 5 && !RecordManager::GetBoolRecord("Commnet", "isShow", false)) {
        RecordManager::SaveRecord("Commnet", "isShow", true);
        if (GameEntry* entry = GameEntry::Instance()) entry->GoToCommnet();
    }
    popup = AnnounceSoldierKind() || popup;
    // Queued whatever else is due, as OpenAndInit waits its turn. It does not count as a popup for
    // the sign-in window below, so both can come up one after the other.
    if (GameData::Instance().OfflineTime > kOfflineWindowDue) OpenAndInit("OfflineRewardWindow");
    // Offered by itself only when the guide is done, today's sign-in is still open and no unlock,
    // tier or soldier window was queued on this entry.
    if (!popup && guideDone && !user.GetTodySignin()) OpenAndInit("SigninWindow");

    // An audio manager left from before is destroyed first, so that Init does not leave two of
    // them.
    if (AudioPlayManager::Instance) {
        AudioPlayManager::Instance->Owner().Destroy();
        Console::Info("===========AudioPlayManager.Init() =============");
    }
    AudioPlayManager::Init();
    InitQuality();
    if (GameEntry* entry = GameEntry::Instance()) {
        if (!entry->isInitADSDK) {
            Console::Info(" 初始化广告SDK  LevelScene ");
            entry->InitGDT();
        }
        entry->initAD = false;
        entry->StartRoutine(entry->CheckAdState());
    }
    DayTaskManager::Instance().CheckTaskProgress();
}

// Announces at most one feature per entry, in the order general, shop, skill, and returns whether
// it did. The flag is saved at once, so a player whose level passes all three thresholds at the
// same time sees 15 on this entry, 16 on the next and 17 on the one after.
bool LevelScene::UnlockFeature() {
    const int level = UserData::Instance().GetLevel();
    const auto open = [](int type) {
        OpenAndInit("UnlockFunctionWindow",
                    [type](UIWindowBase& window) { CallHandler(window.Owner(), "InitWindow", std::to_string(type)); });
    };
    if (!RecordManager::GetBoolRecord("General", "UnLock", false) &&
        level >= GameDataInt(GameDataType::UnLockGeneral)) {
        RecordManager::SaveRecord("General", "UnLock", true);
        open(15);
        return true;
    }
    if (!RecordManager::GetBoolRecord("Shop", "UnLock", false) && level >= GameDataInt(GameDataType::UnLockShop)) {
        // The same flag lets LevelSceneBtn::ShowDue show the chest buttons, so they stay hidden
        // until this notice has been queued.
        RecordManager::SaveRecord("Shop", "UnLock", true);
        open(16);
        return true;
    }
    if (!RecordManager::GetBoolRecord("Skill", "UnLock", false) && level >= GameDataInt(GameDataType::UnLockSkill)) {
        // Queued ahead of the unlock notice, so a skill unlock asks for two windows.
        OpenAndInit("GuidRewardSkillWindow");
        RecordManager::SaveRecord("Skill", "UnLock", true);
        open(17);
        return true;
    }
    return false;
}

// Offers the lowest unclaimed tier from 2 up to the player's level, at most 80. At level 7 with
// Reward_2 to Reward_4 claimed, it offers 5. Nothing is saved here, so the same tier comes back on
// each entry until its claim is recorded elsewhere.
bool LevelScene::OfferTierReward() {
    const int level = UserData::Instance().GetLevel();
    for (int tier = 2; tier <= kTierLevels && tier <= level; ++tier) {
        const std::string claimed = fmt::format("Reward_{}", tier);
        if (RecordManager::GetBoolRecord("LevelReward", claimed, false)) continue;
        OpenAndInit(
            "UpStageWindow",
            [tier](UIWindowBase& window) { CallHandler(window.Owner(), "InitStageWindow", std::to_string(tier)); },
            [claimed] { return !RecordManager::GetBoolRecord("LevelReward", claimed, false); });
        return true;
    }
    return false;
}

// Announces a new soldier kind once, on an entry where the player's level equals the threshold in
// the table. A level above the threshold does not count. Kind 1 reads the first column,
// UnLockSoldier2, and kind 4 the last, UnLockSoldier5, hence the kind - 1 below.
bool LevelScene::AnnounceSoldierKind() {
    static constexpr std::array kColumns{GameDataType::UnLockSoldier2, GameDataType::UnLockSoldier3,
                                         GameDataType::UnLockSoldier4, GameDataType::UnLockSoldier5};
    const int level = UserData::Instance().GetLevel();
    for (int kind = 1; kind <= 4; ++kind) {
        const std::string key = fmt::format("OpenUnLockSoldier_{}", kind);
        if (GameDataInt(kColumns[static_cast<std::size_t>(kind - 1)]) != level ||
            RecordManager::GetBoolRecord("Hero", key, false))
            continue;
        RecordManager::SaveRecord("Hero", key, true);
        OpenAndInit("UnLockSoldierWindow", [kind](UIWindowBase& window) {
            if (auto* announcement = dynamic_cast<UnLockSoldierWindow*>(&window)) announcement->InitData(kind);
        });
        return true;
    }
    return false;
}

void LevelScene::InitData() {
    RefreshUserLife();
    RefreshUserDiamond();
    RefreshUserCoin();
    RefreshUserOfflineCoin();
}

// Shows the stamina and decides whether it regenerates: isTimeLife is what lets OnFrame call
// RegenerateLife. It has to run after each change of stamina, or the countdown would keep its old
// state.
void LevelScene::RefreshUserLife() {
    const UserData& user = UserData::Instance();
    lifeNum->SetText(fmt::format("{}/{}", user.GetCurLife(), user.maxLife));
    isTimeLife = user.GetCurLife() < user.maxLife;
    lifeTime->Owner().SetActive(isTimeLife);
    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    // Full stamina drops the countdown, so the next point spent starts a new full period and does
    // not inherit an old one.
    if (!isTimeLife) return timers.ClearCountDownTimer(kLifeTimer);
    // There may be no countdown yet; RegenerateLife then creates it and sets the text on the next
    // frame that runs it.
    if (const auto countdown = timers.GetCountDownTimer(kLifeTimer)) lifeTime->SetText(countdown->GetCurrentTimeMS());
}

// The counters leave out what is saved but still flying in, and count it up as the icons land.
void LevelScene::RefreshUserDiamond() {
    diamondNum->SetText(std::to_string(static_cast<int>(LevelSceneFX::ShownBalance(false))));
}

void LevelScene::RefreshUserCoin() {
    gold1Num->SetText(NumberHelper::DoubleToStringScientific(LevelSceneFX::ShownBalance(true)));
}

void LevelScene::RefreshUserOfflineCoin() {
    gold2Num->SetText(NumberHelper::DoubleToStringScientific(UserData::Instance().GetOfflineMinutesCoin()) + "/分钟");
}

void LevelScene::OnClickName() {
    if (Main* page = Main::Instance()) page->OnClickName();
}

void LevelScene::RefreshName() {
    nameText->SetText(UserData::Instance().GetUserName());
}

// With init set, the change makes no sound and the strip is told to jump; without it, the strip
// scrolls. The page is marked as selected before the strip moves.
void LevelScene::ChangePage(int index, bool init) {
    SelectBtn(index, init);
    levelScrollView->ChangePage(index, !init, init);
}

void LevelScene::SelectBtn(int index, bool init) {
    // Repeated calls for the same page stop here, without a sound or a shop refresh. The index
    // starts at -1, so the first selection always gets through.
    if (index == selectBtnIndex) return;
    if (index == 0) s_refreshShop();
    selectBtnIndex = index;
    if (!init) AudioPlayManager::PlaySFX2D("menu");
}

// Lays out the tab bar around page iPage. Tabs before it keep their own slot, the selected one
// stands midway between its slot and the next, and later ones take the following slot. For page 2
// the tabs stand at x -300, -180, 0, 180 and 300, and the four lines between them at -240, -120,
// 120 and 240.
void LevelScene::OnScrollViewChangePageCallback(int iPage) {
    // The tabs slide as the strip does, and jump where it jumps.
    const float pace = levelScrollView->scrollNeedMove ? 1.f : 0.f;
    for (int i = 0; i < static_cast<int>(btnList.size()); ++i) {
        MainBtn* tab = btnList[static_cast<std::size_t>(i)].Get();
        if (!tab) continue;
        Object& button = tab->Owner();
        const Vec2 slot = btnPosList[static_cast<std::size_t>(i)];
        // There is one line fewer than tabs needed, so the last tab finds none and the branches
        // below test for it.
        Object* line = i < static_cast<int>(lineList.size()) ? lineList[static_cast<std::size_t>(i)].Get() : nullptr;
        // Every tab keeps its label, so that a newcomer can tell the pages apart; a shrunk tab's label grows back
        // most of the way, to stay readable.
        const auto showLabel = [tab](bool selected, float seconds) {
            if (!tab->label) return;
            Show(*tab->label, seconds);
            Zoom(tab->label->Owner(), selected ? 1 : kShrunkTabLabelZoom, seconds);
        };
        if (i < iPage) {
            Slide(button, slot, 0.3f * pace);
            Zoom(button, 0.7f, 0.3f * pace);
            showLabel(false, 0.15f * pace);
            if (line) Slide(*line, {slot.x + 60, 0}, 0.3f * pace);
        } else if (i == iPage) {
            // Half a slot to the right centres the tab in its double room: for page 2, -60 + 60 =
            // 0.
            Slide(button, {slot.x + 60, slot.y}, 0.4f * pace);
            Zoom(button, 1, 0.3f * pace);
            showLabel(true, 0.3f * pace);
            if (iPage <= 3 && line) Slide(*line, {slot.x + 180, 0}, 0.3f * pace);
        } else {
            // Index i + 1 reaches 5 for the last tab, which is why btnPosList needs its sixth
            // entry.
            Slide(button, {btnPosList[static_cast<std::size_t>(i) + 1].x, slot.y}, 0.4f * pace);
            Zoom(button, 0.7f, 0.3f * pace);
            showLabel(false, 0.15f * pace);
            if (i <= 3 && line) Slide(*line, {slot.x + 180, 0}, 0.3f * pace);
        }
    }
}

// Sizes pages and backgrounds for the screen. Up to the design aspect a page stays 720 wide and
// only the height grows: 1080 by 2400 gives 0.45 and a height of 1600. On a wider screen both grow
// by the same factor: 1536 by 2048 gives 0.75, so a page of 960 and a height of about 1707.
void LevelScene::InitUIScale() {
    const glm::ivec2 screen = Device::ScreenSize();
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    float page = 720;
    float height = 720 / aspect;
    if (aspect > kDesignAspect) {
        page = aspect * 720 / kDesignAspect;
        height = aspect * 1280 / kDesignAspect;
    }
    content->SetWidth(5 * page);
    // Offsets counted in pages from the middle of the strip; a page's value is its tab index minus
    // 2, so the fight page is 0. The left and right backgrounds lie one page beyond the ends and
    // are not counted in the content's five pages.
    const std::array<std::pair<Object*, float>, 12> places{{{leftBG.Get(), -3},
                                                            {shopBG.Get(), -2},
                                                            {shopObj.Get(), -2},
                                                            {generalBG.Get(), -1},
                                                            {generalObj.Get(), -1},
                                                            {mainBG.Get(), 0},
                                                            {mainObj.Get(), 0},
                                                            {settingBG.Get(), 1},
                                                            {settingObj.Get(), 1},
                                                            {skillBG.Get(), 2},
                                                            {skillObj.Get(), 2},
                                                            {rightBG.Get(), 3}}};
    for (const auto& [node, slot] : places) {
        node->SetOffset({slot * page, node->Offset().y, node->Offset().z});
        if (Box* box = node->Get<Box>()) box->SetWidth(page);
    }
    // This has to follow the loop above only for the height; the 300 added makes each background
    // taller than the computed screen height.
    for (Object* background :
         {leftBG.Get(), shopBG.Get(), generalBG.Get(), mainBG.Get(), settingBG.Get(), skillBG.Get(), rightBG.Get()})
        background->Require<Box>().SetSize({page, height + 300});
    if (GameEntry::GetFullWindow()) {
        // In a full window the top bar moves down by 100 and the content starts 60 lower. The zero
        // duration sets the bar at once.
        Slide(topTrs->Owner(), {0, -100}, 0);
        Insets margin = contentTrs->Margin();
        margin.top = 60;
        contentTrs->SetMargin(margin);
    }
}

void LevelScene::OnFrame() {
    // Stamina waits until the game time is known, and at full stamina there is nothing to count.
    if (!GameData::Instance().initGameTime || !isTimeLife) return;
    RegenerateLife();
}

// Runs each frame while stamina is short. It creates the countdown if there is none, shows the
// time left and, once it has run out, credits the periods it reports.
void LevelScene::RegenerateLife() {
    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    auto countdown = timers.GetCountDownTimer(kLifeTimer);
    if (!countdown) {
        timers.AddCountDownTimer(kLifeTimer, timer);
        countdown = timers.GetCountDownTimer(kLifeTimer);
    }
    lifeTime->SetText(countdown->GetCurrentTimeMS());
    if (!countdown->IsTimeUp()) return;
    // The count is read before the reset, and it is passed on whole because more than one period
    // may have gone by.
    UserData::Instance().AddCurLife(countdown->GetCoolDownCount());
    timers.ResetCountDownTimer(kLifeTimer, false);
    // Comes last, so that it sees the new stamina: if that is now full, it drops the countdown
    // just reset and stops further calls from OnFrame.
    RefreshUserLife();
}

void LevelScene::UpdatePerSecond() {
    if (!GameData::Instance().initGameTime) return;
    const int banked = RecordManager::GetCount("Atline", "havetime");
    const int online = GameEntry::Instance() ? GameEntry::Instance()->onlineTime : 0;
    // The dot comes on when saved and current online time together reach 28800: 28000 and 800
    // light it, 28000 and 799 do not.
    const bool isTreasureFull = profile::Sum(banked, online) > 28799;
    if (onlineRed->IsActiveSelf() != isTreasureFull) onlineRed->SetActive(isTreasureFull);
    const bool tasks = DayTaskManager::Instance().IsFinishTask();
    if (taskRed->IsActiveSelf() != tasks) taskRed->SetActive(tasks);
}

// Shows a tip that rises from y 120 to 160 in 0.8 seconds, begins to fade after 1 second and is
// invisible after 1.8. The box stays active then, only transparent.
void LevelScene::ShowTopTip(const std::string& tip) {
    Object& tipBox = tipObj->Owner();
    tipBox.SetActive(true);
    tipText->SetText(tip);
    // All three targets are cleared, because the delayed fade of an earlier tip would otherwise
    // hide the new one too soon.
    Tweens::Kill(tipBox);
    Tweens::Kill(*tipObj);
    Tweens::Kill(*tipText);
    Tweens::Fade(*tipObj, 1, 0.01f);
    Tweens::Fade(*tipText, 1, 0.01f);
    tipBox.SetOffset({0, 120, 0});
    Tweens::AnchoredMove(tipBox, {0, 160}, 0.8f);
    Tweens::Fade(*tipObj, 0, 0.8f).SetDelay(1);
    Tweens::Fade(*tipText, 0, 0.8f).SetDelay(1);
}

void LevelScene::PlayHaptic(int type) {
    PlayHapticPulse(type);
}

void LevelScene::OnScrollScrollBarValueChange() {
    if (!slider || !levelScrollView->scrollRect) return;
    // Maps the strip's position from 0 to 1 onto 0 to 0.4, so the middle gives 0.2; the clamp
    // holds the ends when the strip is pulled past them.
    slider->SetValue(std::clamp(levelScrollView->scrollRect->HorizontalPosition() / 2.5f, 0.0f, 0.4f), false);
}

// Applies the saved quality, taking 1 if none is saved. A value without a matching step falls back
// to engine level 0. In the editor, quality and vertical sync are left as they are, while the
// frame rates are set everywhere.
void LevelScene::InitQuality() {
    const auto step = QualityOf(RecordManager::GetIntRecord("GameSettingData", "GameQuality", 1));
    ScreenRequests& screen = Device::Requests();
    if (!Device::IsEditor()) {
        screen.qualityLevel = step ? step->engineLevel : 0;
        screen.verticalSync = 1;
    }
    screen.frameRate = 60;
    // Left alone, the lobby moves only its idle animations, which a quarter of the rate draws well enough.
    screen.restingFrameRate = kRestingFrameRate;
}

} // namespace game
