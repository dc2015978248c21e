/*
 * Shows one hero at a time, with level, stage, skills, stars and equipment, and handles levelling,
 * awakening, summoning and choosing that hero. `nowSelcetHero` is the hero on view and may differ
 * from the one selected in the profile; which of the two cases holds decides the buttons. The
 * click handlers change the profile first and then call InitHero, which reads everything back and
 * redraws. Step keeps the red dots and the countdown current in between, using the level and price
 * that InitHero stored.
 */
#include "progression/HeroPage.h"

#include "core/CountDown.h"
#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/EquipData.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneGuid.h"
#include "progression/Equipment.h"
#include "progression/HeroTabs.h"
#include "progression/HeroWindows.h"
#include "progression/ProgressionRules.h"
#include "progression/SoldierWindows.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// Step calls this for the same objects whenever it runs, so an unchanged state costs no SetActive
// call.
void Show(Object& object, bool shown) {
    if (object.IsActiveSelf() != shown) object.SetActive(shown);
}

bool GuideDone() {
    return RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen", false);
}

// Does nothing once the guide is recorded as done, so the handlers can call it without a test of
// their own.
void AdvanceGuide() {
    if (GuideDone()) return;
    if (LevelSceneGuid* guide = LevelSceneGuid::Instance()) guide->OnClickBtn();
}

void TopTip(const std::string& tip) {
    if (LevelScene* lobby = LevelScene::Instance()) lobby->ShowTopTip(tip);
}

} // namespace

void General::Describe(Description<General>& d) {
    d.Field("nameTxt", &General::nameTxt);
    d.Field("heroLevelText", &General::heroLevelText);
    d.Field("heroFightingCapacityText", &General::heroFightingCapacityText);
    d.Field("heroAttackText", &General::heroAttackText);
    d.Field("heroLifeText", &General::heroLifeText);
    d.Field("heroUpLevelCoinText", &General::heroUpLevelCoinText);
    d.Field("upLevelBtn", &General::upLevelBtn);
    d.Field("unLevelTimeBtn", &General::unLevelTimeBtn);
    d.Field("countdownTimeText", &General::countdownTimeText);
    d.Field("UpStarBtn", &General::UpStarBtn);
    d.Field("UpStarDiamondText", &General::UpStarDiamondText);
    d.Field("SummonBtn", &General::SummonBtn);
    d.Field("SummonBtnRed", &General::SummonBtnRed);
    d.Field("SummonImg", &General::SummonImg);
    d.Field("SummonDebrisTxt", &General::SummonDebrisTxt);
    d.Field("SelectlBtn", &General::SelectlBtn);
    d.Field("heroStageBtn", &General::heroStageBtn);
    d.Field("heroStageImg", &General::heroStageImg);
    d.Field("heroStageText", &General::heroStageText);
    d.Field("lockStageBtn", &General::lockStageBtn);
    d.Field("lockStageText", &General::lockStageText);
    d.Field("lockStageDebrisText", &General::lockStageDebrisText);
    d.Field("lockStageDebrisImg", &General::lockStageDebrisImg);
    d.Field("lockStageMaxText", &General::lockStageMaxText);
    d.Field("stageText", &General::stageText);
    d.Field("heroFX0", &General::heroFX0);
    d.Field("heroFX1", &General::heroFX1);
    d.Field("heroFX2", &General::heroFX2);
    d.Field("heroFX3", &General::heroFX3);
    d.Field("heroJinjieFx", &General::heroJinjieFx);
    d.Field("heroIcon", &General::heroIcon);
    d.Field("equipBtn", &General::equipBtn);
    d.Field("EquipBtns", &General::EquipBtns);
    d.Field("heroSkillItem_10", &General::heroSkillItem_10);
    d.Field("heroSkillItem_20", &General::heroSkillItem_20);
    d.Field("heroSkillItem_30", &General::heroSkillItem_30);
    d.Field("heroSkillInfo", &General::heroSkillInfo);
    d.Field("starbg1", &General::starbg1);
    d.Field("starbg2", &General::starbg2);
    d.Field("starbg3", &General::starbg3);
    d.Field("star1", &General::star1);
    d.Field("star2", &General::star2);
    d.Field("star3", &General::star3);
    d.Field("upLevelRed", &General::upLevelRed);
    d.Field("upStageRed", &General::upStageRed);
    d.Field("changeHeroRed", &General::changeHeroRed);
    d.Field("equipUpStageRed", &General::equipUpStageRed);
    d.Field("generalRed", &General::generalRed);
    d.Field("lockObj", &General::lockObj);
    d.Field("lockText", &General::lockText);
    d.Field("selectHeroItem", &General::selectHeroItem);
    d.Field("SelectHeroParent", &General::SelectHeroParent);
    d.Field("scorellView", &General::scorellView);
    d.Handler("OnClickUpHero", &General::OnClickUpHero);
    d.Handler("OnClickUpstar", &General::OnClickUpstar);
    d.Handler("OnClickUpStage", &General::OnClickUpStage);
    d.Handler("OnClickSummon", &General::OnClickSummon);
    d.Handler("OnClickSelectHero", &General::OnClickSelectHero);
    d.Handler("OnClickEquip", &General::OnClickEquip);
    d.Handler("OnClickUnlockBtn", &General::OnClickUnlockBtn);
}

// InitHero runs before the tabs are made, so each tab is set up by its own InitHero call.
// `selectHeroList` and `heroImageList` are filled in the order of kHeroKinds, which UpHeros relies
// on to match pictures by index. `initEnd` comes last because Step must not run on a half-built
// page.
void General::OnStart() {
    lockText->SetText(UnlockText(DataGameData::Get(GameDataType::UnLockGeneral).Int()));
    heroSkillInfo->Owner().SetActive(false);
    nowSelcetHero = UserData::Instance().GetSelectHero();
    InitHero();
    InitEquip();
    selectHeroList.clear();
    heroImageList.clear();
    heroList.assign(kHeroKinds.begin(), kHeroKinds.end());
    for (const CharacterProfession hero : heroList) {
        auto& tab = Instantiate(selectHeroItem, SelectHeroParent.Get()).Require<SelcetHeroItem>();
        tab.InitHero(hero);
        selectHeroList.emplace_back(&tab);
        heroImageList.emplace_back(tab.downImg);
    }
    // The page index is the hero's enum value less that of the first kind: if the first were 1, a
    // hero of value 3 would be page 2. SelectHero does the reverse, so the kinds need consecutive
    // values.
    scorellView->InitManager(itemNum, Vec2(0), static_cast<int>(nowSelcetHero) - static_cast<int>(kHeroKinds.front()),
                             false);
    initEnd = true;
}

// Redraws the whole page for `nowSelcetHero` from the profile. It also stores `level` and
// `upCoin`, which Step, InitStar and the level-up handler use later, so it has to run after any
// change to the hero's level, stage, shards or selection.
void General::InitHero() {
    UserData& user = UserData::Instance();
    const CharacterProfession hero = nowSelcetHero;
    level = user.GetSoldierLevel(hero);
    heroLevelText->SetText(std::to_string(level));
    const float attackSpeed = user.GetAttackSpeedByProfession(hero, level);
    const float baseAttack = user.GetAttackByProfession(hero, level);
    const float baseLife = user.GetLifeByProfession(hero, level);
    const float recovery = user.GetRecoveryByProfession(hero, level);
    const EquipData& equipment = EquipData::Instance();
    const float lifeSum = equipment.GetHeroEquipAddLife();
    const float attackSum = equipment.GetHeroEquipAddAttack();
    heroFightingCapacityText->SetText(
        NumberHelper::ToStringScientific(user.GetFightingNum(baseAttack, attackSpeed, baseLife, recovery, true)));
    // The equipment sums are shares of the base value: a base of 200 with a sum of 0.25 gives 250.
    attack = static_cast<float>(baseAttack + baseAttack * attackSum);
    life = static_cast<float>(baseLife + baseLife * lifeSum);
    heroAttackText->SetText(NumberHelper::DoubleToStringScientific(attack));
    heroLifeText->SetText(NumberHelper::DoubleToStringScientific(life));
    upCoin = user.GetUpCoinByProfession(hero, level);
    heroUpLevelCoinText->SetText(NumberHelper::DoubleToStringScientific(upCoin));
    coolDownTimeName = Gate::Name(hero, level);

    const int stage = user.GetHeroStage(hero);
    const std::array auras{heroFX0, heroFX1, heroFX2, heroFX3};
    for (int index = 0; index < 4; ++index) auras[static_cast<std::size_t>(index)]->SetActive(index == stage);
    // Each redraw hides the awakening effect, so OnClickUpStage can switch it on only after
    // calling this method.
    heroJinjieFx->SetActive(false);
    const int shards = user.GetHeroDebris(hero);
    // Stage 3 is the last one, so no shard price is asked for beyond it.
    const int need = stage < 3 ? HeroAwakenShards(hero, stage) : 0;
    if (stage < 3) {
        heroStageBtn->SetActive(true);
        SetDebrisIcon(hero);
        heroStageText->SetText(fmt::format("{}/{}", shards, need));
    } else {
        heroStageBtn->SetActive(false);
    }
    const bool unlocked = user.GetHeroUnlock(hero) == 1;
    heroIcon->LoadPicture(HeroPortrait(hero, unlocked));
    SkillUpdate();
    InitEquip();
    SetHeroName(hero);
    SummonDebrisTxt->SetText(fmt::format("{}/{}", shards, UserData::maxDebris));

    const auto hideSlots = [this] {
        for (const Ref<EquipBtn>& slot : EquipBtns) slot->Owner().SetActive(false);
    };
    // Three cases: the selected hero gets the growth buttons and the slots, an unlocked but
    // unselected one gets the select button, and a locked one gets the summon button. Each case
    // must also hide the others' buttons, because the page is reused from hero to hero.
    if (unlocked && hero == user.GetSelectHero()) {
        for (const auto& button : {UpStarBtn, upLevelBtn, unLevelTimeBtn, SelectlBtn}) button->SetActive(false);
        // One growth button is shown, by priority: a star price other than 0 beats the timed gate,
        // and the gate beats the plain coin level-up. Step repeats this priority by leaving the
        // countdown alone while the star button is shown.
        if (const int price = HeroStarPrice(level); price != 0) {
            UpStarBtn->SetActive(true);
            UpStarDiamondText->SetText(std::to_string(price));
        } else if (user.GetUnlockByProfession(hero, level)) {
            unLevelTimeBtn->SetActive(true);
        } else {
            upLevelBtn->SetActive(true);
        }
        SummonBtnRed->SetActive(false);
        SummonBtn->SetActive(false);
        equipBtn->SetActive(true);
        for (const auto& text : {lockStageText, lockStageDebrisText, lockStageMaxText}) text->Owner().SetActive(false);
        lockStageDebrisImg->Owner().SetActive(false);
        if (stage == 3) {
            heroStageBtn->SetActive(false);
            lockStageBtn->SetActive(true);
            lockStageMaxText->Owner().SetActive(true);
            lockStageMaxText->SetText("最厉害了");
        } else if (level < HeroAwakenLevel(stage)) {
            // The stage is held back by level, so the locked button names the level needed and the
            // shards. At level 15 with 20 required, it says 20.
            heroStageBtn->SetActive(false);
            lockStageBtn->SetActive(true);
            lockStageText->SetText(fmt::format("{}级可觉醒", HeroAwakenLevel(stage)));
            lockStageDebrisText->SetText(fmt::format("{}/{}", shards, need));
            lockStageDebrisImg->SetPicture(GameEntry::GetDebrisIcon(hero));
            lockStageText->Owner().SetActive(true);
            lockStageDebrisText->Owner().SetActive(true);
            lockStageDebrisImg->Owner().SetActive(true);
        } else {
            // The button also appears when shards are short; OnClickUpStage makes that check and
            // shows a tip.
            heroStageBtn->SetActive(true);
            lockStageBtn->SetActive(false);
        }
        for (const Ref<EquipBtn>& slot : EquipBtns) slot->Owner().SetActive(true);
    } else if (unlocked) {
        SelectlBtn->SetActive(true);
        // This has to follow the stage block above, which switches `heroStageBtn` on for any hero
        // below stage 3.
        for (const auto& button :
             {SummonBtnRed, upLevelBtn, UpStarBtn, SummonBtn, lockStageBtn, heroStageBtn, equipBtn, unLevelTimeBtn})
            button->SetActive(false);
        hideSlots();
    } else {
        SummonBtn->SetActive(true);
        for (const auto& button :
             {SelectlBtn, upLevelBtn, lockStageBtn, heroStageBtn, equipBtn, unLevelTimeBtn, UpStarBtn})
            button->SetActive(false);
        hideSlots();
        // The same threshold as in OnClickSummon, so the dot appears when a summon would go
        // through.
        SummonBtnRed->SetActive(shards >= UserData::maxDebris);
    }
    if (stage >= 0 && stage <= 3) {
        const Grade grade = HeroGrade(stage);
        stageText->SetText(Coloured(grade.text, grade.colour));
    }
    for (const Ref<SelcetHeroItem>& tab : selectHeroList)
        if (tab) tab->UpHero(hero);
    InitEquipUpStageRed();
    InitStar();
}

void General::SetHeroName(CharacterProfession hero) {
    const int stage = UserData::Instance().GetHeroStage(hero);
    if (stage < 0 || stage > 3) return;
    nameTxt->SetText(Coloured(SoldierMgr::Instance().GetName(hero), HeroGrade(stage).colour));
}

void General::SetDebrisIcon(CharacterProfession hero) {
    heroStageImg->SetPicture(GameEntry::GetDebrisIcon(hero));
    SummonImg->SetPicture(GameEntry::GetDebrisIcon(hero));
}

// Pages 0 to 4 map to the five kinds and any other number falls back to DW. The hero is set before
// the two redraws because both read it. `init` leaves out the sound.
void General::SelectHero(int nowPage, bool init) {
    nowSelcetHero = nowPage >= 0 && nowPage <= 4
                        ? static_cast<CharacterProfession>(static_cast<int>(kHeroKinds.front()) + nowPage)
                        : CharacterProfession::DW;
    UpHeros();
    InitHero();
    if (!init) AudioPlayManager::PlaySFX2D("menu");
}

void General::UpHeros() {
    for (const Ref<SelcetHeroItem>& tab : selectHeroList)
        if (tab) tab->UpHero(nowSelcetHero);
    const int shown = static_cast<int>(nowSelcetHero) - static_cast<int>(kHeroKinds.front());
    for (std::size_t index = 0; index < heroImageList.size(); ++index)
        if (heroImageList[index])
            heroImageList[index]->LoadPicture(selectImage[static_cast<int>(index) == shown ? 1 : 0]);
}

// Slots are numbered from 1 and the list from 0, so the first button shows slot 1.
void General::InitEquip() {
    for (std::size_t slot = 0; slot < EquipBtns.size(); ++slot)
        EquipBtns[slot]->InitEquiBtn(EquipData::Instance().GetPosEquip(static_cast<int>(slot) + 1));
}

// InitHero is needed as well, because the attack and life shown include the equipment's shares.
void General::RefreshEquip() {
    InitEquip();
    InitHero();
}

// 30 is worded as a gain of 30 and -30 as a loss of 30; the wording carries the sign, so the
// number itself is shown positive.
void General::ShowFightingUporDown(float fightNum) {
    TopTip(fightNum > 0 ? "战力提升" + NumberHelper::ToStringScientific(fightNum)
                        : "战力减少" + NumberHelper::ToStringScientific(-fightNum));
}

// Uses `level` as InitHero stored it, so it has to run after that. The three frames are drawn in
// the tier's picture whatever the count; with `shown` at 2, the first two stars are on and the
// third is off.
void General::InitStar() {
    const int stars = HeroStarAt(level);
    const StarDisplay display = StarsOf(stars);
    const std::array frames{starbg1, starbg2, starbg3};
    const std::array shown{star1, star2, star3};
    for (std::size_t index = 0; index < 3; ++index) {
        frames[index]->SetPicture(GameEntry::GetStarBG(display.tier));
        shown[index]->SetPicture(GameEntry::GetStar(display.tier));
        shown[index]->Owner().SetActive(static_cast<int>(index) < display.shown);
    }
    Console::Info(fmt::format("====  nowStar {}", stars));
}

// An item counts as due by the rule of the detail window's merge view: quality up to 2 and enough
// copies. With 3 needed, 3 held is due and 2 is not.
void General::InitEquipUpStageRed() {
    const Inventory backpack = EquipData::Instance().GetBackpackEquip();
    if (backpack.empty()) return;
    const bool due = std::ranges::any_of(backpack, [](const EquipEntry& entry) {
        const auto row = DataConfigEquip::Row(entry.id);
        return entry.num > 0 && row[ConfigEquipType::Quality].Int() <= 2 &&
               entry.num >= row[ConfigEquipType::LevelUpEquip].Int();
    });
    Show(*equipUpStageRed, due);
}

void General::SkillUpdate() {
    ShowHeroSkills(nowSelcetHero, false, *heroSkillItem_10, *heroSkillItem_20, *heroSkillItem_30);
}

// Each call makes its own effect object and has it destroyed after the delay, so a quick second
// level-up does not cut the first one short.
void General::ShowUpFX() {
    AudioPlayManager::PlaySFX2D("UpCharacter");
    Object& burst = Instantiate("FX/UI/fx_shengji_wujiang", &heroIcon->Owner());
    burst.SetLocalPosition(Vec3(0));
    burst.SetLocalScale(1);
    burst.Destroy(1.2f);
}

// Must follow InitHero, so that `level` is the new level. A level without a gate starts no
// countdown.
void General::UpHeroResetCountDown() {
    if (!Gate::At(level)) return;
    coolDownTimeName = Gate::Name(nowSelcetHero, level);
    Gate::Restart(nowSelcetHero, level);
}

// Waits for the game time and for OnStart to finish. While the page is locked, it shows the lock,
// hides the summary dot and skips the rest, countdown included.
void General::Step() {
    if (!GameData::Instance().initGameTime || !initEnd) return;
    if (!RecordManager::GetBoolRecord("General", "UnLock", false)) {
        Show(*lockObj, true);
        Show(*generalRed, false);
        return;
    }
    Show(*lockObj, false);
    UserData& user = UserData::Instance();
    Show(*upLevelRed, user.GetCoin() >= upCoin && upLevelBtn->IsActiveSelf());
    // Looks at all heroes and not just the one on view, since the dot points to a summon on
    // another tab.
    Show(*changeHeroRed, std::ranges::any_of(kHeroKinds, [&user](CharacterProfession hero) {
        return user.GetHeroUnlock(hero) != 1 && user.GetHeroDebris(hero) >= UserData::maxDebris;
    }));
    const int stage = user.GetHeroStage(nowSelcetHero);
    // The stage test comes before HeroAwakenShards, so the price is not asked for at the last
    // stage.
    Show(*upStageRed, heroStageBtn->IsActiveSelf() && stage < 3 &&
                          user.GetHeroDebris(nowSelcetHero) >= HeroAwakenShards(nowSelcetHero, stage));
    // When the time is up the level rises without payment. InitHero then loads the new level, and
    // only after that can UpHeroResetCountDown start a countdown if the new level is gated too.
    if (Gate::At(level) && !UpStarBtn->IsActiveSelf()) {
        coolDownTimeName = Gate::Name(nowSelcetHero, level);
        time = user.GetUnlockTimeByProfession(nowSelcetHero, level);
        if (const auto countDown = Gate::Fetch(nowSelcetHero, level)) {
            countdownTimeText->SetText(countDown->GetCurrentTimeHMS());
            if (countDown->IsTimeUp()) {
                user.AddSoldierLevel(nowSelcetHero, 1);
                ShowUpFX();
                InitHero();
                UpHeroResetCountDown();
            }
        }
    }
    // Comes last because it sums up the dots set above; any one of them lights it.
    const bool slotDot =
        std::ranges::any_of(EquipBtns, [](const Ref<EquipBtn>& slot) { return slot->red->IsActiveSelf(); });
    Show(*generalRed, slotDot || upLevelRed->IsActiveSelf() || upStageRed->IsActiveSelf() ||
                          changeHeroRed->IsActiveSelf() || equipUpStageRed->IsActiveSelf());
}

// The shared part of the coin and star level-ups; the caller has already paid. The level is raised
// before InitHero so that the page reads the new one, and the countdown is restarted after it.
void General::RaiseHeroLevel() {
    UserData::Instance().AddSoldierLevel(nowSelcetHero, 1);
    ShowUpFX();
    InitHero();
    if (LevelScene* lobby = LevelScene::Instance()) {
        lobby->RefreshUserCoin();
        lobby->PlayHaptic(1);
    }
    UpHeroResetCountDown();
}

// The guide moves on even when coins are short. Payment comes before RaiseHeroLevel because
// InitHero replaces `upCoin` with the next price: if the price went from 100 to 120, paying
// afterwards would take 120.
void General::OnClickUpHero() {
    AdvanceGuide();
    UserData& user = UserData::Instance();
    if (user.GetCoin() < upCoin) return TopTip("金币不足");
    user.DelCoin(upCoin, ConsumeWay::GeneralUp);
    RaiseHeroLevel();
    AliyunLog::Instance().HeroLog(EMHeroState::levelup, nowSelcetHero);
    SensorsManager::Get().GeneralLevelUp();
}

void General::OnClickUpstar() {
    UserData& user = UserData::Instance();
    // InitHero writes this label with std::to_string, so it parses as a whole number. It has to be
    // read before the level-up redraws the page.
    const int price = std::stoi(UpStarDiamondText->GetText());
    if (user.GetDiamond() < price) return TopTip("钻石不足");
    user.DelDiamond(price, ConsumeWay::GeneralSatr);
    RaiseHeroLevel();
    if (auto* window = UIManager::OpenUIWindow<UpStarWindow>()) window->InitWindow(nowSelcetHero);
}

// `need` is taken for the old stage before SetHeroStage; asked for afterwards, it would be the
// next stage's price. InitHero hides the button at stage 3, so a price is asked for stages below
// it.
void General::OnClickUpStage() {
    UserData& user = UserData::Instance();
    const int stage = user.GetHeroStage(nowSelcetHero);
    const int need = HeroAwakenShards(nowSelcetHero, stage);
    if (user.GetHeroDebris(nowSelcetHero) < need) return TopTip("碎片不足");
    AudioPlayManager::PlaySFX2D("UpStage");
    user.SetHeroStage(nowSelcetHero, profile::Sum(stage, 1));
    user.DelHeroDebris(nowSelcetHero, need, ConsumeWay::GeneralAwake);
    InitHero();
    heroJinjieFx->SetActive(false);
    heroJinjieFx->SetActive(true);
    if (auto* window = UIManager::OpenUIWindow<AwakenWindow>()) window->InitWindow(nowSelcetHero);
    AliyunLog::Instance().HeroLog(EMHeroState::upgrade, nowSelcetHero);
    SensorsManager::Get().GeneralAwake();
}

// Takes exactly `maxDebris`, so shards above that stay for awakening. Unlocking does not select
// the hero: unless the profile already names it, InitHero then offers the select button.
void General::OnClickSummon() {
    UserData& user = UserData::Instance();
    if (user.GetHeroDebris(nowSelcetHero) < UserData::maxDebris) return TopTip("碎片不足");
    AudioPlayManager::PlaySFX2D("UuLockHero");
    user.SetHeroUnlock(nowSelcetHero, 1);
    user.DelHeroDebris(nowSelcetHero, UserData::maxDebris, ConsumeWay::GeneralUnLock);
    if (auto* window = UIManager::OpenUIWindow<UnLockHeroWindow>()) window->InitHero(nowSelcetHero);
    InitHero();
    AliyunLog::Instance().HeroLog(EMHeroState::get, nowSelcetHero);
}

// The profile is changed first, so that InitHero takes the selected hero's case and shows the
// growth buttons and slots.
void General::OnClickSelectHero() {
    UserData::Instance().SetSelectHero(nowSelcetHero);
    InitHero();
    SensorsManager::Get().SetGeneralProperties();
}

void General::OnClickEquip() {
    UIManager::OpenUIWindow<EquipWindow>();
}

// Tests the gate of the hero selected in the profile. InitHero shows the countdown button for that
// hero alone, so there it is also the hero on view.
void General::OnClickUnlockBtn() {
    // Until the gate's countdown runs on the server's time, an advert would count a breakthrough that grants nothing.
    if (!Gate::Running(UserData::Instance().GetSelectHero())) return;
    ADManager::Get().ShowRewardVideoAD(ADType::ADUnlockHero);
}

} // namespace game
