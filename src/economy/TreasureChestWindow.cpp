/*
 * Draws, pays and plays the opening of a chest with three cards. The rewards are drawn and
 * credited before the animation starts, or even before the window opens, so what follows only
 * shows what the player already owns. The drop animation leads to three opening stages; each
 * raises an event that deals one card, and the card's routine starts the next stage. After the
 * last card the buttons appear, and a replay pays the next chest first, shrinks the old one away
 * and starts over in the same window.
 */
#include "economy/TreasureChestWindow.h"

#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/SoldierMgr.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/DayTaskManager.h"
#include "economy/EconomyRules.h"
#include "economy/EconomyUi.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "services/ADManager.h"
#include "services/AndroidManager.h"
#include "ui/UITools.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* kCard = "UI/TreasureChestWindow/TreasureChestCard";
// This is what a replay of the mystery chest costs; the price on its button is the separate text
// in LookOf, so the two must change together.
constexpr int kMysteryPrice = 200;
constexpr float kFastScale = 1.6f;

struct ChestLook {
    const char* resource;
    OutputWay way;
    const char* price;
    int goldMinutes;
};

ChestLook LookOf(ChestTyep kind) {
    switch (kind) {
    case ChestTyep::Chest1: return {"UI/TreasureChestWindow/muzhibaoxiang", OutputWay::ADChest1, "50", 15};
    case ChestTyep::Chest2: return {"UI/TreasureChestWindow/huangjinbaoxiang", OutputWay::ADChest2, "100", 30};
    default: return {"UI/TreasureChestWindow/shenmibaoxiang", OutputWay::ADChest3, "200", 45};
    }
}

/// Where each card flies, and how it settles: x of the turn, the place, the time of the move, the last nudge.
struct CardPath {
    float slideX;
    Vec2 place;
    float moveSeconds;
    float nudgeX; ///< 0 for none
    float wait;
};
// Entry 0 is the first card. Each wait is the 0.476 seconds before the final move plus the length
// of that move: 0.476 + 0.1 = 0.576 for the outer cards and 0.476 + 0.06 = 0.536 for the middle
// one. The outer two go to x -220 and 220 and are then nudged in to -210 and 210.
constexpr std::array kPaths{CardPath{120, {-220, 608}, 0.1f, -210, 0.576f}, CardPath{-10, {0, 608}, 0.06f, 0, 0.536f},
                            CardPath{-120, {220, 608}, 0.1f, 210, 0.576f}};

/// Behind the chest, or over a card.
void Effect(const char* path, Object& parent, bool behind = false) {
    if (Object* effect = UITools::CreateUiItem(path, &parent)) {
        if (behind) effect->SetAsFirstSibling();
        effect->SetLocalPosition(Vec3(0));
        effect->SetLocalScale(1);
        effect->Destroy(2);
    }
}

// The scale is put back to 1 because ShowEnd shrinks the buttons to 0.
void SetButton(const Ref<Object>& button, bool shown) {
    if (Object* found = button.Get()) {
        found->SetActive(shown);
        found->SetLocalScale(1);
    }
}

/// The chest table's rows of one box type, in row order.
std::vector<TableRow<ConfigBoxType>> GetRewardByBoxType(int boxtype) {
    std::vector<TableRow<ConfigBoxType>> rows;
    for (const auto row : DataConfigBox::Rows())
        if (row[ConfigBoxType::BoxType].Int() == boxtype) rows.push_back(row);
    return rows;
}

/// Those of the rows that pay one reward type, in the same order.
std::vector<TableRow<ConfigBoxType>> GetRewardByBoxTyep2(const std::vector<TableRow<ConfigBoxType>>& rows, int type) {
    std::vector<TableRow<ConfigBoxType>> kept;
    for (const auto& row : rows)
        if (row[ConfigBoxType::RewardType].Int() == type) kept.push_back(row);
    return kept;
}

// Works in three steps: a table row by weight, a quality by that row's own weights, then the
// equipment of that item and quality. The result holds id, quality and name in this order, and
// InitCard reads them by position.
ChestReward DrawEquipment(int boxtype) {
    const std::vector<TableRow<ConfigBoxType>> rows = GetRewardByBoxTyep2(GetRewardByBoxType(boxtype), 1);
    if (rows.empty()) return {"", "0", ""};
    std::vector<int> weights;
    for (const auto& row : rows) weights.push_back(row[ConfigBoxType::Weight].Int());
    int total = 0;
    for (const int weight : weights) total += weight;
    // Draws start at 1, so the first row's chance is one short of its weight.
    const auto& chosen = rows.at(static_cast<std::size_t>(PickWeightedRow(weights, Random::Range(1, total))));
    const std::string qualities = chosen[ConfigBoxType::QualityWeight].Text();
    int qualityTotal = 0;
    for (const Cell& part : chosen[ConfigBoxType::QualityWeight].Pieces('|')) qualityTotal += part.Int();
    const int quality = QualityOfDraw(qualities, Random::Range(1, qualityTotal));
    const int id = FindEquip(chosen[ConfigBoxType::ItemID].Int(), quality);
    if (id == 0) return {"", std::to_string(quality), ""};
    return {std::to_string(id), std::to_string(quality), DataConfigEquip::Row(id)[ConfigEquipType::Item].Text()};
}

// Here index is the reward type, not the card's place. Gold is the offline coin rate times the
// chest's minutes, so a rate of 100 gives 1500 for Chest1 and 4500 for Chest3. A shard reward
// carries just the hero's id.
ChestReward DrawReward(ChestTyep kind, int boxtype, int index) {
    if (index == 1) return DrawEquipment(boxtype);
    if (index == 2) return {fmt::format("{}", UserData::Instance().GetOfflineMinutesCoin() * LookOf(kind).goldMinutes)};
    if (index == 3) return {std::to_string(DrawHeroShard())};
    return {"", ""};
}

/// Credits what one card shows.
void PayCard(int rewardType, const ChestReward& key, OutputWay way) {
    // The two shards are fixed here, while "x2" is written on the card by
    // TreasuretChesCard::InitCard; change both together.
    if (rewardType == 3)
        UserData::Instance().AddHeroDebris(static_cast<CharacterProfession>(std::stoi(key.at(0))), 2, way);
    else if (rewardType == 2)
        UserData::Instance().AddCoin(std::stod(key.at(0)), way);
    else if (rewardType == 1)
        EquipData::Instance().AddEquip(std::stoi(key.at(0)), 1, way);
}

} // namespace

// The first number is the box type in the chest table and the other three are the reward types of
// the cards in dealing order: Chest3 draws from box 2 and gives equipment, gold and shards. An
// empty list means an unknown kind.
std::vector<int> ChestCards(ChestTyep kind) {
    switch (kind) {
    case ChestTyep::Chest1: return {0, 1, 1, 2};
    case ChestTyep::Chest2: return {1, 1, 1, 2};
    case ChestTyep::Chest3: return {2, 1, 2, 3};
    default: return {};
    }
}

// Returns the first row whose running sum exceeds the draw. With weights 3, 5 and 2, a draw of 2
// gives row 0, 3 gives row 1 because 3 is not above 3, and 8 gives row 2. A draw at or past the
// total falls to the last row; an empty list gives -1, so DrawEquipment checks for rows first.
int PickWeightedRow(const std::vector<int>& weights, int draw) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > draw) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

void TreasuretChesCard::Describe(Description<TreasuretChesCard>& d) {
    d.Field("bgImg", &TreasuretChesCard::bgImg);
    d.Optional("boxImg1", &TreasuretChesCard::boxImg1);
    d.Optional("boxImg2", &TreasuretChesCard::boxImg2);
    d.Field("equip", &TreasuretChesCard::equip);
    d.Field("bg", &TreasuretChesCard::bg);
    d.Field("front", &TreasuretChesCard::front);
    d.Field("equipname", &TreasuretChesCard::equipname);
    d.Field("gold", &TreasuretChesCard::gold);
    d.Field("num", &TreasuretChesCard::num);
    d.Field("hero", &TreasuretChesCard::hero);
    d.Field("heroname", &TreasuretChesCard::heroname);
    d.Field("heroIconImg", &TreasuretChesCard::heroIconImg);
}

void TreasuretChesCard::OnAlive() {
    bgImg->LoadPicture(boxImg1);
    equip->SetActive(false);
    gold->SetActive(false);
    hero->SetActive(false);
}

void TreasuretChesCard::InitCard(int rewardType, const ChestReward& key) {
    bgImg->LoadPicture(boxImg2);
    if (rewardType == 3) {
        hero->SetActive(true);
        const auto id = static_cast<CharacterProfession>(std::stoi(key.at(0)));
        heroname->SetText(SoldierMgr::Instance().GetName(id) + "x2");
        SetDebrisIcon(id);
    } else if (rewardType == 2) {
        gold->SetActive(true);
        num->SetText(NumberHelper::DoubleToStringScientific(std::stod(key.at(0))));
    } else if (rewardType == 1) {
        equip->SetActive(true);
        const int id = std::stoi(key.at(0));
        front->LoadPicture("Equip/" + DataConfigEquip::Row(id)[ConfigEquipType::IconID].Text());
        bg->LoadPicture("LevelScene/equip_quality_" + key.at(1));
        equipname->SetText(key.at(2));
    }
}

void TreasuretChesCard::SetDebrisIcon(CharacterProfession hero) {
    heroIconImg->LoadPicture(GameEntry::DebrisIconPath(hero));
}

void TreasureChestWindow::Describe(Description<TreasureChestWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("root", &TreasureChestWindow::root);
    d.Field("buyBtn", &TreasureChestWindow::buyBtn);
    d.Field("videoBtn", &TreasureChestWindow::videoBtn);
    d.Field("closeBtn", &TreasureChestWindow::closeBtn);
    d.Field("btnText", &TreasureChestWindow::btnText);
    d.Handler("OnClickWindow", &TreasureChestWindow::OnClickWindow);
    d.Handler("OnClickBuyChest", &TreasureChestWindow::OnClickBuyChest);
    d.Handler("OnClickCloseChest", &TreasureChestWindow::OnClickCloseChest);
}

// ShowEnd also calls this for a replay, so a replayed chest counts towards the task like a newly
// opened one.
void TreasureChestWindow::OnOpen() {
    isShowEnd = false;
    s_instance = this;
    DayTaskManager::Count("kaixiangzi");
    DayTaskManager::Instance().CheckTaskProgress();
}

void TreasureChestWindow::OnClose() {
    AndroidManager::Get().ShowBanner(false);
}

void TreasureChestWindow::InitTreasureChest(ChestTyep kind) {
    AndroidManager::Get().ShowBanner(true);
    const ChestLook look = LookOf(kind);
    btnText->SetText(look.price);
    playEnd = false;
    chestType = kind;
    SetButton(closeBtn, false);
    SetButton(buyBtn, false);
    SetButton(videoBtn, false);
    if (!ChestCards(kind).empty()) {
        if (Object* old = treasureChest.Get()) old->Destroy();
        treasureChest = &Instantiate(look.resource, root.Get());
        outway = look.way;
        // When the mark is set, PayReplay has already drawn and credited these cards. The exchange
        // clears it, so the chest after this one is paid in the usual way.
        if (!std::exchange(m_paidAhead, false)) PayCards();
    }
    Object& chest = *treasureChest;
    chest.SetLocalPosition({0, -62, 0});
    chest.SetLocalScale(1);
    skeletonState = chest.Get<Skeleton>();
    skeletonState->Play(0, "diaoluo", false);
    skeletonState->completed.Add([this](const std::string& animation) { DropEnd(animation); });
    skeletonState->eventRaised.Add([this](const std::string& event) { OnChestEvent(event); });
    AudioPlayManager::PlaySFX2D("ui_box");
}

TreasureChestWindow::Cards TreasureChestWindow::DrawAndPay(ChestTyep kind) {
    const std::vector<int> types = ChestCards(kind);
    Cards cards;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const int rewardType = types.at(index + 1);
        Card& card = cards[index];
        card = {rewardType, DrawReward(kind, types.at(0), rewardType)};
        // The guide's first chest always pays the same, whatever was drawn.
        if (!RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen", false))
            card = index < 2 ? Card{1, {"2", "1", "宽刃斧"}} : Card{3, {"6"}};
        PayCard(card.shownType, card.reward, LookOf(kind).way);
    }
    return cards;
}

// The chest is drawn and credited before the window is opened. The cards wait in s_paidCards,
// tagged with their kind, until PayCards takes them for showing.
void TreasureChestWindow::OpenAndPay(ChestTyep kind) {
    s_paidCards = {kind, DrawAndPay(kind)};
    UIManager::OpenTreasureChest(kind);
}

void TreasureChestWindow::PayCards() {
    rewardID = GetRewardType();
    // Waiting cards are used only for their own kind and are taken out as they are read, so the
    // next chest is drawn afresh. Cards of another kind are left waiting.
    if (s_paidCards && s_paidCards->first == chestType)
        m_cards = std::exchange(s_paidCards, std::nullopt)->second;
    else
        m_cards = DrawAndPay(chestType);
}

// Pays the next chest while the old one is still on screen. chestType is set first because
// PayCards draws by it, and m_paidAhead makes InitTreasureChest show these cards without paying
// again.
void TreasureChestWindow::PayReplay(ChestTyep kind) {
    chestType = kind;
    outway = LookOf(kind).way;
    PayCards();
    m_paidAhead = true;
}

void TreasureChestWindow::DropEnd(const std::string& animation) {
    // Completions of the later stages arrive here too and must not start "open" again; PlayCard
    // moves those on.
    if (animation == "diaoluo" && skeletonState && skeletonState->Current(0) == "diaoluo")
        skeletonState->Play(0, "open", false);
}

void TreasureChestWindow::OnChestEvent(const std::string& event) {
    if (event != "light_star" || !skeletonState) return;
    Effect("FX/Chest/vfx_baoxiang_light", *root, true);
    // The three stages raise the same event, so the animation on track 0 tells which card is due.
    const std::string stage = skeletonState->Current(0);
    if (stage == "open")
        StartRoutine(PlayCard(1));
    else if (stage == "open2")
        StartRoutine(PlayCard(2));
    else if (stage == "open3")
        StartRoutine(PlayCard(3));
    AudioPlayManager::PlaySFX2D("ui_card_out");
}

// The card rises for 0.17 seconds, stands edge-on at 0.34, slides sideways until 0.476 and has
// turned its face to the front by 0.51 while it heads for its place. Card 1 arrives at 0.576, and
// after its nudge, at 0.626, the next stage starts.
Routine TreasureChestWindow::PlayCard(int index) {
    // A tap speeds things up only until a later card is dealt; card 2 and card 3 each return to
    // normal speed.
    if (index == 2) Time::SetScale(1);
    if (index == 3) {
        if (Object* particles = UITools::CreateUiItem("FX/Chest/vfx_baoxiang_lizi", root.Get())) {
            particles->SetAsFirstSibling();
            fx_baoxiang_lizi = particles;
        }
        Time::SetScale(1);
    }
    Object& card = CreartCard();
    // The waits below can outlast the card, so after them it is reached through this reference,
    // which is tested first.
    Ref<Object> cardRef = &card;
    (index == 1 ? card1 : index == 2 ? card2 : card3) = cardRef;
    const Card& shown = m_cards.at(static_cast<std::size_t>(index - 1));

    const CardPath& path = kPaths[static_cast<std::size_t>(index - 1)];
    Tweens::Scale(card, 1.3f, 0.17f);
    Tweens::LocalMove(card, Axis::Y, 650, 0.17f);
    Tweens::LocalRotate(card, {10, 90, 8}, 0.17f).SetDelay(0.17f);
    // Due at 0.34, when the card stands at 90 degrees and its change of picture cannot be seen.
    StartRoutine(InitCard(0.34f, cardRef, shown.shownType, shown.reward));
    Tweens::LocalRotate(card, {0, 0, 0}, 0.17f).SetDelay(0.34f);
    Tweens::LocalMove(card, Axis::X, path.slideX, 0.136f).SetDelay(0.34f);
    Tweens::LocalMove(card, {path.place, 0}, path.moveSeconds).SetDelay(0.476f);
    Tweens::Scale(card, 1, path.moveSeconds).SetDelay(0.476f);
    co_await Seconds(path.wait);
    if (path.nudgeX != 0 && cardRef) {
        Tweens::LocalMove(*cardRef, Axis::X, path.nudgeX, 0.05f);
        co_await Seconds(0.05f);
    }
    if (cardRef) CreartFanpai(*cardRef);
    if (!skeletonState) co_return;
    if (index == 1)
        skeletonState->Play(0, "open2", false);
    else if (index == 2)
        skeletonState->Play(0, "open3", false);
    else
        EndOpening();
}

// The reward is taken by value: a coroutine keeps its own copy of such parameters, so the wait
// does not depend on the caller's data staying in place.
Routine TreasureChestWindow::InitCard(float time, Ref<Object> card, int rewardType, ChestReward key) {
    co_await Seconds(time);
    if (!card) co_return;
    card->Require<TreasuretChesCard>().InitCard(rewardType, key);
    AudioPlayManager::PlaySFX2D("ui_card_fly");
}

Object& TreasureChestWindow::CreartCard() {
    Object& card = Instantiate(kCard, treasureChest.Get());
    card.SetLocalScale(0);
    card.SetLocalPosition({0, 80, 0});
    return card;
}

void TreasureChestWindow::CreartFanpai(Object& card) {
    AudioPlayManager::PlaySFX2D("ui_card_end");
    Effect("FX/Chest/vfx_ui_baoxiang_fanpai", card);
}

void TreasureChestWindow::EndOpening() {
    Time::SetScale(1);
    playEnd = true;
    SetButton(closeBtn, true);
    const bool mystery = chestType == ChestTyep::Chest3;
    SetButton(buyBtn, mystery);
    SetButton(videoBtn, !mystery);
}

ChestReward TreasureChestWindow::GetReward(int boxtype, int index) {
    return DrawReward(chestType, boxtype, index);
}

void TreasureChestWindow::OnClickWindow() {
    if (!playEnd && !isShowEnd) Time::SetScale(kFastScale);
}

void TreasureChestWindow::OnClickBuyChest() {
    // While the opening ends, a replay would pay for a chest that is never shown.
    if (isShowEnd) return;
    if (chestType == ChestTyep::Chest3) {
        UserData& user = UserData::Instance();
        if (user.GetDiamond() >= kMysteryPrice) {
            // The price is taken and the next chest paid before the old one shrinks, so the reward
            // does not depend on the animation finishing.
            user.DelDiamond(kMysteryPrice, ConsumeWay::ADChest3);
            PayReplay(chestType);
            if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserDiamond();
            StartRoutine(ShowEnd(true));
        } else {
            UIManager::OpenTip("钻石不足");
        }
        ShowIf(buyBtn, false);
    } else {
        ADManager::Get().ShowRewardVideoAD(chestType == ChestTyep::Chest2 ? ADType::ADChest2Replay
                                                                          : ADType::ADChest1Replay);
    }
}

void TreasureChestWindow::ChestReplay(ChestTyep kind) {
    // An advert that closes after the window has gone, or while it ends, opens nothing.
    const auto open = UIManager::OpenWindows();
    // The open windows are searched for this one because the call can still arrive after it has
    // closed. Payment comes only after all three tests.
    if (isShowEnd || !playEnd || std::ranges::find(open, this) == open.end()) return;
    ShowIf(videoBtn, false);
    PayReplay(kind);
    StartRoutine(ShowEnd(true));
}

void TreasureChestWindow::OnClickCloseChest() {
    if (isShowEnd) return;
    StartRoutine(ShowEnd(false));
}

Routine TreasureChestWindow::ShowEnd(bool isBuy) {
    AudioPlayManager::PlaySFX2D("ui_card_out");
    Time::SetScale(1);
    isShowEnd = true;
    for (const Ref<Object>& button : {closeBtn, buyBtn, videoBtn})
        if (button) Tweens::Scale(*button, 0, 0.08f);
    if (card1) {
        const std::array cards{&card1, &card2, &card3};
        for (std::size_t i = 0; i < cards.size(); ++i) {
            Object* card = cards[i]->Get();
            if (!card) continue;
            // The cards start to shrink at 0.08, 0.16 and 0.24 seconds and the chest at 0.32, so
            // the last ends at 0.40, within the 0.52 wait below.
            Tween& shrink = Tweens::Scale(*card, 0, 0.08f).SetDelay(0.08f * static_cast<float>(i + 1));
            if (i + 1 == cards.size())
                shrink.OnComplete([this] {
                    if (Object* particles = fx_baoxiang_lizi.Get()) particles->Destroy();
                });
        }
        if (treasureChest) Tweens::Scale(*treasureChest, 0, 0.08f).SetDelay(0.32f);
        co_await Seconds(0.52f);
    } else {
        if (treasureChest) Tweens::Scale(*treasureChest, 0, 0.08f);
        co_await Seconds(0.08f);
    }
    // The loop takes pointers to the members so that it can empty them as well; card1 must be
    // empty afterwards, as the test above uses it to tell whether cards were dealt.
    for (Ref<Object>* card : {&card1, &card2, &card3}) {
        if (Object* found = card->Get()) found->Destroy();
        *card = nullptr;
    }
    if (Object* chest = treasureChest.Get()) chest->Destroy();
    treasureChest = nullptr;
    co_await Seconds(0.2f);
    isShowEnd = false;
    if (isBuy) {
        OnOpen();
        InitTreasureChest(chestType);
    } else {
        CloseIfOpen(this);
    }
}

} // namespace game
