#pragma once

// The opening of one treasure chest: all three rewards are drawn and saved as it opens, with whatever paid for it, so
// that no end of the game can use a chest and pay nothing. It drops in, opens in three stages, and each stage throws
// out a card that turns to show its reward. Then the player closes it or opens the same kind again: the mystery chest
// for diamonds, the wooden and gold chests for an advert.

#include "data/Enums.h"
#include "engine/gui/Gui.h"
#include "ui/UIManager.h"

#include <array>
#include <optional>

namespace engine {
class Skeleton;
}

namespace game {

/// A drawn reward as the card shows it: equipment [id, quality, name], gold [amount], shards [hero].
using ChestReward = std::vector<std::string>;

/// The fixed card list of a chest kind: box type, then the reward types of cards 1 to 3 (1 equipment, 2 gold,
/// 3 shards). Empty for a kind that is no chest.
std::vector<int> ChestCards(ChestTyep kind);
/// The weighted pick of `GetReward`'s equipment draw: the first row whose running weight exceeds `draw`, else the last.
int PickWeightedRow(const std::vector<int>& weights, int draw);

class TreasuretChesCard : public Component {
public:
    static void Describe(Description<TreasuretChesCard>& description);

    void InitCard(int rewardType, const ChestReward& key);
    void SetDebrisIcon(CharacterProfession hero);

    Ref<Image> bgImg;
    std::string boxImg1 = "UI/TreasureChestWindow/card_back", boxImg2 = "UI/TreasureChestWindow/card_front";
    Ref<Object> equip;
    Ref<Image> bg, front;
    Ref<Text> equipname;
    Ref<Object> gold;
    Ref<Text> num;
    Ref<Object> hero;
    Ref<Text> heroname;
    Ref<Image> heroIconImg;

protected:
    void OnAlive() override;
};

/// A card's reward as drawn, and the type it shows.
struct ChestCard {
    int shownType = 0;
    ChestReward reward;
};

class TreasureChestWindow : public UIWindowBase, public ChestOpener {
public:
    static void Describe(Description<TreasureChestWindow>& description);
    static TreasureChestWindow* Instance() { return s_instance.Get(); }

    void OnOpen() override;
    void OnClose() override;
    void InitTreasureChest(ChestTyep kind) override;
    void OnClickWindow();
    void OnClickBuyChest();
    void OnClickCloseChest();
    /// The advert payout of a wooden or gold replay.
    void ChestReplay(ChestTyep kind);
    /// Draws and saves the chest's three cards in the frame of the claim, then opens the window to show them.
    static void OpenAndPay(ChestTyep kind);

    ChestReward GetReward(int boxtype, int index);
    /// The card list of the chest on show.
    std::vector<int> GetRewardType() const { return ChestCards(chestType); }

    Ref<Object> root, buyBtn, videoBtn, closeBtn;
    Ref<Text> btnText;
    Ref<Object> card1, card2, card3;
    Ref<Object> fx_baoxiang_lizi;
    Ref<Object> treasureChest;
    Ref<engine::Skeleton> skeletonState;
    ChestTyep chestType = ChestTyep::Chest1;
    bool playEnd = false;
    bool isShowEnd = false;
    OutputWay outway = OutputWay::ADChest1;
    std::vector<int> rewardID;

private:
    using Card = ChestCard;
    using Cards = std::array<ChestCard, 3>;

    static Cards DrawAndPay(ChestTyep kind);
    /// The cards of the chest on show: those paid as it was claimed, or drawn and credited now.
    void PayCards();
    /// Pays the next opening at the moment it is bought, before the chest comes round again.
    void PayReplay(ChestTyep kind);
    Routine ShowEnd(bool isBuy);
    Routine PlayCard(int index);
    Object& CreartCard();
    Routine InitCard(float time, Ref<Object> card, int rewardType, ChestReward key);
    void CreartFanpai(Object& card);
    void OnChestEvent(const std::string& event);
    void DropEnd(const std::string& animation);
    void EndOpening();

    Cards m_cards;
    bool m_paidAhead = false;
    /// Paid by `OpenAndPay` and not yet shown.
    static inline std::optional<std::pair<ChestTyep, Cards>> s_paidCards;
    static inline Ref<TreasureChestWindow> s_instance;
};

} // namespace game
