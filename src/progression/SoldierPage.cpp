/*
 * Shows a row for each soldier kind and lets the player raise its level with coins, wait out or
 * skip a gate, and awaken it with diamonds. A change goes to the profile first; InitBox then
 * redraws the row from there, and UpSoldierResetCountDown deals with the gate of the new level.
 * Step runs each frame, follows the gate's countdown, grants the level when it ends and sets the
 * red dots. The page collects those dots into one, while the window builds the same rows without
 * keeping a list of them.
 */
#include "progression/SoldierPage.h"

#include "core/CountDown.h"
#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "progression/HeroPage.h"
#include "progression/ProgressionRules.h"
#include "progression/SoldierWindows.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// Unlock levels of the kinds after Warrior, in enum order: kind 1 reads the first column, kind 4
// the last.
constexpr std::array kUnlockColumns{GameDataType::UnLockSoldier2, GameDataType::UnLockSoldier3,
                                    GameDataType::UnLockSoldier4, GameDataType::UnLockSoldier5};

std::string UnlockKey(CharacterProfession kind) {
    return fmt::format("UnLock_{}", static_cast<int>(kind));
}

// Warrior has no column, and subtracting 1 would take its index out of the array. Callers must
// rule it out first, as SelectTitle does by testing the kind or by being in the locked branch.
int UnlockLevel(CharacterProfession kind) {
    return DataGameData::Get(kUnlockColumns[static_cast<std::size_t>(kind) - 1]).Int();
}

void Show(Object& object, bool shown) {
    if (object.IsActiveSelf() != shown) object.SetActive(shown);
}

// Pass a list to keep references to the new rows, or null when nobody needs to reach them later.
void BuildRows(Object& parent, const std::string& row, std::vector<Ref<UpSoldierBox>>* rows) {
    for (const CharacterProfession kind : kSoldierKinds) {
        auto& box = Instantiate(row, &parent).Require<UpSoldierBox>();
        box.InitSoldierBox(kind);
        if (rows) rows->emplace_back(&box);
    }
}

} // namespace

void UpSoldierBox::Describe(Description<UpSoldierBox>& d) {
    d.Field("titleText", &UpSoldierBox::titleText);
    d.Field("levelText", &UpSoldierBox::levelText);
    d.Field("upLevelBtnText", &UpSoldierBox::upLevelBtnText);
    d.Field("lockLevelBtn", &UpSoldierBox::lockLevelBtn);
    d.Field("lockLevelBtnText", &UpSoldierBox::lockLevelBtnText);
    d.Field("upLevelBtn", &UpSoldierBox::upLevelBtn);
    d.Field("lockBtnText", &UpSoldierBox::lockBtnText);
    d.Field("lockBtn", &UpSoldierBox::lockBtn);
    d.Field("fcText", &UpSoldierBox::fcText);
    d.Field("skillText", &UpSoldierBox::skillText);
    d.Field("bgImg", &UpSoldierBox::bgImg);
    d.Field("stageImg", &UpSoldierBox::stageImg);
    d.Field("upStageBtn", &UpSoldierBox::upStageBtn);
    d.Field("upStageBtnTex", &UpSoldierBox::upStageBtnTex);
    d.Field("tipBtn", &UpSoldierBox::tipBtn);
    d.Field("tipBtnText", &UpSoldierBox::tipBtnText);
    d.Field("upStageFx", &UpSoldierBox::upStageFx);
    d.Field("upLevelFx", &UpSoldierBox::upLevelFx);
    d.Field("upLevelTimeFx", &UpSoldierBox::upLevelTimeFx);
    d.Field("upLevelRed", &UpSoldierBox::upLevelRed);
    d.Field("upStageRed", &UpSoldierBox::upStageRed);
    d.Handler("OnClickUpLevel", &UpSoldierBox::OnClickUpLevel);
    d.Handler("OnClickUpLevelAD", &UpSoldierBox::OnClickUpLevelAD);
    d.Handler("OcClickUpStage", &UpSoldierBox::OcClickUpStage);
}

void UpSoldierBox::InitSoldierBox(CharacterProfession kind) {
    isClick = false;
    upStageFx->SetActive(false);
    profession = kind;
    InitBox();
}

bool UpSoldierBox::Unlocked() const {
    return profession == CharacterProfession::Warrior ||
           RecordManager::GetBoolRecord("Hero", UnlockKey(profession), false);
}

// Redraws the row from the profile. It has to run before the first Step, which parses the
// awakening price from the button text set here, and after each change of level or stage.
void UpSoldierBox::InitBox() {
    SelectTitle();
    SetIcon();
    const UserData& user = UserData::Instance();
    const int level = user.GetSoldierLevel(profession);
    const int stage = user.GetSoldierStage(profession);
    const StageRow row = GetStageRow(profession, stage);
    const float now = SoldierFightingPower(profession, level, stage);
    // The green figure is the gain from one more level at the same stage, so awakening isn't part
    // of it.
    const float next = SoldierFightingPower(profession, profile::Sum(level, 1), stage);
    fcText->SetText(NumberHelper::ToStringScientific(now) + "<color=#99FF13> + " +
                    NumberHelper::ToStringScientific(next - now) + "</color>");
    const int skillStage = row[ConfigStageType::UnLockSkillStage].Int();
    // The skill's note turns from red to green once the current stage has reached the one that
    // unlocks it; with an unlock stage of 2, stage 1 is still red.
    const std::string note = stage < skillStage ? "<color=#E70000>（" + SoldierGrade(skillStage).text + "解锁）</color>"
                                                : std::string("<color=#99FF13>（已解锁）</color>");
    skillText->SetText(StageSkillText(row) + note);
    // This label is also where the price is kept: Step and OcClickUpStage read it back with
    // std::stoi, which throws if the text doesn't start with a number. Keep it a plain integer
    // without a currency sign or shortened form.
    upStageBtnTex->SetText(row[ConfigStageType::Debris].Text());
}

void UpSoldierBox::SelectTitle() {
    UserData& user = UserData::Instance();
    const int stage = user.GetSoldierStage(profession);
    const int level = user.GetSoldierLevel(profession);
    const std::string name = SoldierMgr::Instance().GetName(profession);
    // Reaching the player level is recorded once, and from then on the record decides, so a kind
    // stays unlocked even if the player level falls again. Saving before the test below lets the
    // same pass draw the row as unlocked.
    if (profession != CharacterProfession::Warrior && user.GetLevel() >= UnlockLevel(profession) && !Unlocked())
        RecordManager::SaveRecord("Hero", UnlockKey(profession), true);

    if (!Unlocked()) {
        titleText->SetText(name);
        titleText->color = {0.5f, 0.5f, 0.5f, 1};
        levelText->SetText("未解锁");
        tipBtnText->SetText("解锁后变强");
        upLevelBtn->SetActive(false);
        tipBtn->SetActive(false);
        upStageBtn->SetActive(false);
        lockBtn->SetActive(true);
        lockBtnText->SetText(UnlockText(UnlockLevel(profession)));
    } else {
        titleText->SetText(name);
        titleText->color = {1, 1, 0.6f, 1};
        levelText->SetText(
            fmt::format("{} <color=#00FF00>(建议等级:{})</color>", level, SuggestedLevel(user.GetLevel())));
        // Stage 4 is the last, so there is no further awakening to offer. Below it, the tip names
        // the missing level: at level 35 with 40 needed it reads "40级可觉醒".
        if (stage == 4) {
            upStageBtn->SetActive(false);
            tipBtn->SetActive(true);
            tipBtnText->SetText("最厉害了");
        } else if (const int needed = GetUpStageLevel(stage); level < needed) {
            upStageBtn->SetActive(false);
            tipBtn->SetActive(true);
            tipBtnText->SetText(fmt::format("{}级可觉醒", needed));
        } else {
            upStageBtn->SetActive(true);
            tipBtn->SetActive(false);
        }
        lockBtn->SetActive(false);
    }
    SoldierLevel = level;
    upLevelBtnText->SetText(NumberHelper::DoubleToStringScientific(user.GetUpCoinByProfession(profession, level)));
    coolDownTimeName = Gate::Name(profession, level);
    if (!Gate::At(level)) {
        lockLevelBtn->SetActive(false);
        // A locked kind already shows its lock button, which must not be joined by the level
        // button.
        if (!lockBtn->IsActiveSelf()) upLevelBtn->SetActive(true);
    } else {
        lockLevelBtn->SetActive(true);
        upLevelBtn->SetActive(false);
        // A row redrawn at a gate accepts a new tap on the advert button.
        dianji = false;
    }
}

void UpSoldierBox::SetIcon() {
    const int stage = UserData::Instance().GetSoldierStage(profession);
    // Only stages 1 to 4 have a frame picture; at stage 0 the image is left as it was.
    if (stage >= 1 && stage <= 4) stageImg->SetPicture(GameEntry::GetBattleBG(stage));
    bgImg->LoadPicture(SoldierPicture(profession));
}

int UpSoldierBox::GetUpStageLevel(int stage) const {
    const auto row = FindStageRow(profession, stage);
    // Falls back to level 40 when the table has no row for this kind and stage.
    return row ? (*row)[ConfigStageType::UpStageLevel].Int() : 40;
}

void UpSoldierBox::OnFrame() {
    Step();
}

// Besides OnFrame, the page's UpBox calls this directly, so it must tolerate running more than
// once in a frame.
void UpSoldierBox::Step() {
    // Without the game time no countdown can be trusted, so neither gates nor dots move until it
    // is known.
    if (!GameData::Instance().initGameTime) return;
    UserData& user = UserData::Instance();
    SoldierLevel = user.GetSoldierLevel(profession);
    // A skipped, failed or unanswered advert must not leave the gate button dead: it listens again once the advert
    // service takes requests again, whatever became of the last one.
    if (dianji && ADManager::Instance && !ADManager::Instance->isClickAdBtn) dianji = false;
    if (!Gate::At(SoldierLevel)) {
        Show(*upLevelRed, user.GetCoin() >= user.GetUpCoinByProfession(profession, SoldierLevel));
    } else {
        coolDownTimeName = Gate::Name(profession, SoldierLevel);
        time = user.GetUnlockTimeByProfession(profession, SoldierLevel);
        // Fetch starts the countdown if the gate has none yet, so just showing the row at a gate
        // begins the wait.
        if (const auto countDown = Gate::Fetch(profession, SoldierLevel)) {
            lockLevelBtnText->SetText(countDown->GetCurrentTimeHMS());
            if (countDown->IsTimeUp()) {
                // A gate's level is granted here and not in the advert handler. Raising it first
                // matters: InitBox and the countdown reset below both read the new level, and with
                // it the next Step no longer looks at the finished gate.
                user.AddSoldierLevel(profession, 1);
                InitBox();
                AudioPlayManager::PlaySFX2D("UpStage");
                UpSoldierResetCountDown();
                upLevelTimeFx->SetActive(true);
                StartRoutine(fxEnd(upLevelTimeFx, 2));
            }
        }
        // At a gate coins can't buy the level, so the dot stays off however many the player has.
        Show(*upLevelRed, false);
    }
    // The tip button is shown in place of the awakening button when the level is too low or the
    // last stage is reached, so while it is visible there is nothing to spend diamonds on.
    bool stageDot = !tipBtn->IsActiveSelf() && user.GetDiamond() >= std::stoi(upStageBtnTex->GetText());
    bool levelDot = upLevelRed->IsActiveSelf();
    if ((profession == CharacterProfession::Mage || profession == CharacterProfession::Giant) && !Unlocked())
        stageDot = levelDot = false;
    Show(*upStageRed, stageDot);
    Show(*upLevelRed, levelDot);
}

bool UpSoldierBox::GetRedTip() const {
    // A locked row never lights the page's dot, even if one of its own dots is switched on.
    if (lockBtn->IsActiveSelf()) return false;
    return upLevelRed->IsActiveSelf() || upStageRed->IsActiveSelf();
}

void UpSoldierBox::OnClickUpLevel() {
    UserData& user = UserData::Instance();
    const int level = user.GetSoldierLevel(profession);
    const double price = user.GetUpCoinByProfession(profession, level);
    LevelScene* lobby = LevelScene::Instance();
    // Both failure and success use the price read above, and nothing has been changed yet when the
    // player is turned away.
    if (user.GetCoin() < price) {
        if (lobby) lobby->ShowTopTip("金币不足");
        return;
    }
    AudioPlayManager::PlaySFX2D("UpCharacter");
    if (lobby) lobby->PlayHaptic(1);
    // The burst sits over the button, outside the button's own row of price and label.
    Object& burst = Instantiate(upLevelFx, &Owner());
    burst.SetPosition(upLevelBtn->Position());
    burst.Destroy(1);
    // The price belongs to the level before the raise, so it was fetched first; asking again after
    // AddSoldierLevel would give the cost of the next one.
    user.DelCoin(price, ConsumeWay::SoliderUp);
    user.AddSoldierLevel(profession, 1);
    InitBox();
    // Needed after the level is saved, since the reset builds the countdown's name from the new
    // level and acts only if that level is a gate.
    UpSoldierResetCountDown();
    AliyunLog::Instance().SoldierLog(EMSoldierState::levelup, profession);
    SensorsManager::Get().SoldierLevelUp(profession);
}

// Only requests the advert. `dianji` blocks further taps until Step sees the advert service free
// again or the row is redrawn at a gate.
void UpSoldierBox::OnClickUpLevelAD() {
    if (dianji) return;
    // Until the gate's countdown runs on the server's time, an advert would count a breakthrough that grants nothing.
    if (!Gate::Running(profession)) return;
    dianji = true;
    ADManager::Get().ShowRewardVideoAD(Gate::Advert(profession));
}

void UpSoldierBox::OcClickUpStage() {
    UserData& user = UserData::Instance();
    // Read before InitBox, which overwrites the label with the price of the following stage.
    const int price = std::stoi(upStageBtnTex->GetText());
    if (user.GetDiamond() < price) {
        if (LevelScene* lobby = LevelScene::Instance()) lobby->ShowTopTip("钻石不足");
        return;
    }
    AudioPlayManager::PlaySFX2D("UpStage");
    user.DelDiamond(price, ConsumeWay::SoliderWake);
    if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserDiamond();
    user.SetSoldierStage(profession, user.GetSoldierStage(profession) + 1);
    // The new stage is saved by now, so the row, and the window opened below, work from the
    // awakened state.
    InitBox();
    upStageFx->SetActive(true);
    isClick = true;
    StartRoutine(fxEnd(upStageFx, 1));
    if (auto* window = UIManager::OpenUIWindow<AwakenWindow>()) window->InitWindow(profession);
    AliyunLog::Instance().SoldierLog(EMSoldierState::classup, profession);
    SensorsManager::Get().SoldierLevelAwake(profession);
}

// Call this only after the new level has been saved. It refreshes the cached level and countdown
// name, and Gate::Restart leaves everything alone when the level isn't a gate.
void UpSoldierBox::UpSoldierResetCountDown() {
    SoldierLevel = UserData::Instance().GetSoldierLevel(profession);
    coolDownTimeName = Gate::Name(profession, SoldierLevel);
    Gate::Restart(profession, SoldierLevel);
}

Routine UpSoldierBox::fxEnd(Ref<Object> object, float seconds) {
    co_await Seconds(seconds);
    // The row may have gone during the wait, taking the effect with it, so the reference is tested
    // again before use.
    if (object) object->SetActive(false);
    isClick = false;
}

void Soldier::Describe(Description<Soldier>& d) {
    d.Field("soldierBoxObj", &Soldier::soldierBoxObj);
    d.Field("soldierBoxParent", &Soldier::soldierBoxParent);
    d.Field("nateText", &Soldier::nateText);
    d.Field("fcText", &Soldier::fcText);
    d.Field("heroIcon", &Soldier::heroIcon);
    d.Field("soldierRedTip", &Soldier::soldierRedTip);
    d.Handler("OnClickHero", &Soldier::OnClickHero);
}

void Soldier::OnStart() {
    // Empties the list first so that it holds only the rows built now.
    upSoldierBox.clear();
    BuildRows(*soldierBoxParent, soldierBoxObj, &upSoldierBox);
    UpSoldier();
}

void Soldier::OnFrame() {
    // The rows work out their own dots in Step; this only gathers them, skipping rows that no
    // longer exist.
    showTip = std::ranges::any_of(upSoldierBox, [](const Ref<UpSoldierBox>& row) { return row && row->GetRedTip(); });
    Show(*soldierRedTip, showTip);
}

void Soldier::UpBox() {
    for (const Ref<UpSoldierBox>& row : upSoldierBox)
        if (row) row->Step();
}

void Soldier::OnClickHero() {
    if (LevelScene* lobby = LevelScene::Instance()) lobby->ChangePage(1, false);
}

void Soldier::UpSoldier() {
    const UserData& user = UserData::Instance();
    nateText->SetText(user.GetUserName());
    const CharacterProfession hero = user.GetSelectHero();
    // Copies the hero page's finished text when that page exists, so both pages show the same
    // figure. Without it the value is worked out from the profile. The lobby can trigger this
    // refresh too, through the callback added at registration.
    if (General* page = General::Instance())
        fcText->SetText(page->heroFightingCapacityText->GetText());
    else
        fcText->SetText(NumberHelper::ToStringScientific(user.GetGeneralFighting(hero, true)));
    heroIcon->SetPicture(GameEntry::GetSoldierIcon(hero));
}

void UpSoldierWindow::Describe(Description<UpSoldierWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("diamondText", &UpSoldierWindow::diamondText);
    d.Field("soldierBoxObj", &UpSoldierWindow::soldierBoxObj);
    d.Field("soldierBoxParent", &UpSoldierWindow::soldierBoxParent);
    d.Optional("topTrs", &UpSoldierWindow::topTrs);
    d.Optional("contentTrs", &UpSoldierWindow::contentTrs);
}

void UpSoldierWindow::OnOpen() {
    diamondText->SetText(std::to_string(UserData::Instance().GetDiamond()));
    // Opening the window again would otherwise add a second set of rows below the first.
    soldierBoxParent->DestroyChildren();
    // No list is kept because the window has no dot of its own to gather; each row updates itself
    // in OnFrame.
    BuildRows(*soldierBoxParent, soldierBoxObj, nullptr);
}

} // namespace game
