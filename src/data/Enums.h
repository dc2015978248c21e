#pragma once

// The enumerations that the profile, the tables and every feature share. Their values and, where they have them,
// their names are stored in records and tables, so neither may change.

#include "core/Game.h"
#include "engine/base/Enum.h"

namespace game {

/// A unit kind: five soldier kinds, then five heroes.
BOOST_DEFINE_ENUM_CLASS(CharacterProfession, Warrior, Archer, Knight, Mage, Giant, DW, LB, DC, ZhaoYun, ZhouYu)

inline constexpr std::array kSoldierKinds{CharacterProfession::Warrior, CharacterProfession::Archer,
                                          CharacterProfession::Knight, CharacterProfession::Mage,
                                          CharacterProfession::Giant};
inline constexpr std::array kHeroKinds{CharacterProfession::DW, CharacterProfession::LB, CharacterProfession::DC,
                                       CharacterProfession::ZhaoYun, CharacterProfession::ZhouYu};

constexpr bool IsHeroKind(CharacterProfession kind) {
    return kind > CharacterProfession::Giant;
}

/// An ordinary match, a matched game, or one of the four daily activities.
BOOST_DEFINE_ENUM_CLASS(GameType, None, Match, Activity0, Activity1, Activity2, Activity3)

/// A team skill. The value is its row number in `ConfigSkillInfo`.
BOOST_DEFINE_ENUM_CLASS(SkillType, None, Skill_JP, Skill_ZL, Skill_TL, Skill_WJQF, Skill_NNZD, Skill_YS, Skill_ZZKR,
                        Skill_SSHD, Skill_JHHJ)

/// Where a gain of currency or items came from. Analytics ignores `Default`.
BOOST_DEFINE_ENUM_CLASS(OutputWay, Default, ShopAdGem, ShopAdCoin, ShopAdDebris, ADChest1, ADChest2, ADChest3, Atline,
                        AdEat, ShopCoin, PvP, Activity0, Activity1, Activity2, Activity3, SignIn, LevelReward,
                        UpStageReward, DayTask, Offline, BattleFinish)

/// What currency or items were spent on. Analytics ignores `Default`.
BOOST_DEFINE_ENUM_CLASS(ConsumeWay, Default, SoliderUp, SoliderWake, Soliderbreak, GeneralUnLock, GeneralUp,
                        GeneralSatr, GeneralAwake, ADChest3, SkillItem, ShopCoin, AddLife, EquipUpStage)

/// The member names are record names.
BOOST_DEFINE_ENUM_CLASS(DataTableName, UserData, Equipment, Hero, Chest, Shop)

/// The member names are keys of the record "UserData".
BOOST_DEFINE_ENUM_CLASS(UserDataKey, CurLife2, Diamond, Coin, OfflineCoin, Level, CurLevelProgress, LevelName,
                        RankScore)

/// The `Type` of a reward in `ConfigLevelG` and `ConfigSignin`.
enum class RewardCode { Gems = 1, HeroShards = 2, Equipment = 3 };

} // namespace game
