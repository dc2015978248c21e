/*
 * Turns an advert type, a way of gaining or a way of spending into the pair of Chinese texts that
 * an analytics event carries. Every lookup goes through a constant map that is built on its
 * function's first call and only read afterwards. `SensorsManager` asks here while it builds its
 * events. A missing entry means different things: an advert type without one gives nothing, which
 * stops the click event, while an unlisted way gives two empty texts, which do not stop the gain
 * or cost event.
 */
#include "services/SensorsLabels.h"

#include <map>

namespace game {

// Types may share a pair: `ADUnlockSoldier1` to `ADUnlockSoldier5` give the same two texts, so
// their click events cannot be told apart.
std::optional<Labels> AdClickLabels(ADType type) {
    using enum ADType;
    static const std::map<ADType, Labels> kLabels{
        {ADChest1, {"商城奖励", "免费木制宝箱"}},
        {ADChest2, {"商城奖励", "免费黄金宝箱"}},
        {ADChest3, {"商城奖励", "免费紫水晶宝箱"}},
        {ADChest3AddSpeed, {"商城奖励", "缩短紫水晶两小时冷却"}},
        {ADDiamond, {"商城奖励", "免费钻石"}},
        {ADBuyGold, {"商城奖励", "免费金币"}},
        {ADDebris, {"商城奖励", "免费武将碎片"}},
        {ADUnlockSoldier1, {"小兵突破", "小兵突破"}},
        {ADUnlockSoldier2, {"小兵突破", "小兵突破"}},
        {ADUnlockSoldier3, {"小兵突破", "小兵突破"}},
        {ADUnlockSoldier4, {"小兵突破", "小兵突破"}},
        {ADUnlockSoldier5, {"小兵突破", "小兵突破"}},
        {ADUnlockHero, {"武将突破", "武将突破"}},
        {ADWin, {"双倍奖励", "战斗结算双倍奖励"}},
        {ADLife, {"免费体力", "免费体力"}},
        {ADOffline, {"双倍奖励", "离线回归双倍奖励"}},
        {ADChest1Replay, {"再领一次", "免费木制宝箱再领一次"}},
        {ADChest2Replay, {"再领一次", "免费黄金宝箱再领一次"}},
        {UnLockStage, {"双倍奖励", "段位升级双倍奖励"}},
        {ADSigninDay, {"双倍奖励", "每日签到双倍奖励"}},
        {RandomTeam, {"演武场", "大哥PK再换一批对手"}},
        {AddBattleNum, {"演武场", "增加5次挑战次数"}},
        {Addeat, {"双倍奖励", "吃饭双倍奖励"}},
        {TaskDouble1, {"每日任务", "每日任务三倍奖励领取"}},
        {TaskDouble2, {"每日任务", "每日任务三倍奖励领取"}},
        {TaskDouble3, {"每日任务", "每日任务三倍奖励领取"}},
        {TaskDouble4, {"每日任务", "每日任务三倍奖励领取"}},
        {TaskDouble5, {"每日任务", "每日任务三倍奖励领取"}},
        {TaskDouble6, {"每日任务", "每日任务三倍奖励领取"}},
    };
    const auto found = kLabels.find(type);
    return found == kLabels.end() ? std::nullopt : std::optional(found->second);
}

namespace {

/// The gain labels of coins and of items, side by side.
struct GainLabels {
    // An empty pair means the way is labelled for the other kind of gain only: `ShopAdGem` has no
    // item labels, `ShopAdDebris` no coin labels.
    Labels coins, items;
};

// Returns a reference, so both outcomes must outlive the call: the entries live in the static map,
// and ways without one share the static `kNone`. A local fallback would dangle.
const GainLabels& GainLabelsOf(OutputWay way) {
    using enum OutputWay;
    // The halves cannot be merged, since some differ: `PvP` gives "pvp" for coins but "pvp对战" for
    // items.
    static const std::map<OutputWay, GainLabels> kLabels{
        {ShopAdGem, {{"免费钻石", "广告"}, {}}},
        {ShopAdCoin, {{"免费金币", "广告"}, {}}},
        {ShopAdDebris, {{}, {"免费武将卡包", "广告"}}},
        {ADChest1, {{"开启宝箱", "木质宝箱"}, {"开启宝箱", "木质宝箱"}}},
        {ADChest2, {{"开启宝箱", "黄金宝箱"}, {"开启宝箱", "黄金宝箱"}}},
        {ADChest3, {{"开启宝箱", "紫水晶宝箱"}, {"开启宝箱", "紫水晶宝箱"}}},
        {Atline, {{"财宝", "财宝"}, {}}},
        {AdEat, {{"吃饭", "吃饭"}, {}}},
        {ShopCoin, {{"消耗钻石兑换金币", "消耗钻石兑换金币"}, {}}},
        {PvP, {{"大哥pk", "pvp"}, {"大哥pk", "pvp对战"}}},
        {Activity0, {{"魔法世界活动", "活动"}, {"魔法世界活动", "活动"}}},
        {Activity1, {{"暴走行动活动", "活动"}, {"暴走行动活动", "活动"}}},
        {Activity2, {{"神兽养殖活动", "活动"}, {"神兽养殖活动", "活动"}}},
        {Activity3, {{"老当益壮活动", "活动"}, {"老当益壮活动", "活动"}}},
        {SignIn, {{"签到", "签到"}, {"签到", "签到"}}},
        {LevelReward, {{"达到指定段位奖励", "段位奖励"}, {"达到指定段位奖励", "段位奖励"}}},
        {UpStageReward, {{"升段奖励", "段位奖励"}, {"升段奖励", "段位奖励"}}},
        {DayTask, {{"每日任务", "任务"}, {"每日任务", "每日任务"}}},
        {Offline, {{"离线收益", "离线收益"}, {}}},
        {BattleFinish, {{"对战结算", "对战结算"}, {"对战结算", "对战结算"}}},
    };
    static const GainLabels kNone;
    const auto found = kLabels.find(way);
    return found == kLabels.end() ? kNone : found->second;
}

} // namespace

Labels CoinGainLabels(OutputWay way) {
    return GainLabelsOf(way).coins;
}

Labels ItemGainLabels(OutputWay way) {
    return GainLabelsOf(way).items;
}

Labels CoinCostLabels(ConsumeWay way) {
    using enum ConsumeWay;
    // `ADChest3` and `ShopCoin` are names in `OutputWay` too; `using enum` inside each function
    // keeps the sets apart. `ADChest3` means diamonds spent on a chest here, but the chest's
    // contents in the gain table.
    static const std::map<ConsumeWay, Labels> kLabels{
        {SoliderUp, {"小兵升级", "小兵变强"}},    {SoliderWake, {"小兵觉醒", "小兵变强"}},
        {Soliderbreak, {"小兵突破", "小兵变强"}}, {GeneralUp, {"武将升级", "武将升级"}},
        {GeneralSatr, {"武将升星", "武将升星"}},  {ADChest3, {"开启一次宝箱", "消耗钻石开启宝箱"}},
        {SkillItem, {"解锁技能", "解锁技能"}},    {ShopCoin, {"消耗钻石兑换金币", "消耗钻石兑换金币"}},
        {AddLife, {"购买体力", "购买体力"}},      {EquipUpStage, {"装备提升品质", "装备提升品质"}},
    };
    const auto found = kLabels.find(way);
    return found == kLabels.end() ? Labels{} : found->second;
}

} // namespace game
