#pragma once

// How the profile reaches the layers above it. It raises these signals after it has saved a change, and the
// application connects them to the lobby and to analytics; each comment names the receiver.

#include "data/Enums.h"
#include "engine/base/Signal.h"

#include <boost/describe/enum.hpp>

namespace game {

BOOST_DEFINE_ENUM_CLASS(ESkillState, buyskill, useSkill1, useSkill2, useSkill3)
BOOST_DEFINE_ENUM_CLASS(EPiecestate, get, unlock)
BOOST_DEFINE_ENUM_CLASS(EPropstate, get, propupdel, wear)

struct ProfileEvents {
    using Text = const std::string&;

    /// The lobby's `RefreshUserCoin` and `RefreshUserDiamond`.
    static inline Signal<> coinChanged, diamondChanged;
    /// The hero page's `InitHero` and `RefreshEquip`.
    static inline Signal<> debrisChanged, equipChanged;

    /// `SensorsManager`: way, amount, currency label.
    static inline Signal<OutputWay, int, Text> obtainMoney;
    static inline Signal<ConsumeWay, int, Text> costMoney;
    /// `SensorsManager`: item name, amount, way.
    static inline Signal<Text, int, OutputWay> obtainItems;
    static inline Signal<Text, int, ConsumeWay> costItems;
    /// `SensorsManager`.
    static inline Signal<> setUserProperties;

    /// `AndroidManager`: currency, balance, amount, direction.
    static inline Signal<Text, Text, Text, Text> moneyFlowEvent;
    /// `AndroidManager`: scene, action.
    static inline Signal<Text, Text> actionflowEvent;

    /// `AliyunLog`: state, skill name.
    static inline Signal<ESkillState, Text> skillLog;
    /// `AliyunLog`: state, hero, amount, stage, unlocked.
    static inline Signal<EPiecestate, Text, int, int, int> piecelog;
    /// `AliyunLog`: state, item id, amount.
    static inline Signal<EPropstate, int, int> proplog;
};

} // namespace game
