#pragma once

// The 21 configuration tables with their columns. The row keys are enumerations that the build writes from the
// tables' first column (`TableKeys.h`); rows may also be named by number or text (see `Table`).

#include "data/tables/Table.h"
#include "data/tables/TableKeys.h"

#include <boost/describe/enum.hpp>

namespace game {

/// Behaviour profiles of the computer teams, A1 to A10.
BOOST_DEFINE_ENUM_CLASS(AI_AType, ID, IsAttack, AttackByFC, AttackBySoldierNum, AttactP, FleeP, UnAttackP, FleeAttackP)
TableShape ShapeOf(AI_AType);
using DataAI_A = Table<AI_AKey, AI_AType>;

/// Level offsets of the computer teams, A1 to A7.
BOOST_DEFINE_ENUM_CLASS(AI_LevelType, ID, AI)
TableShape ShapeOf(AI_LevelType);
using DataAI_Level = Table<AI_LevelKey, AI_LevelType>;

/// Rewards of the daily activities, A0 to A3.
BOOST_DEFINE_ENUM_CLASS(ActivityType, ID, Type, Probability, Gem, Equip, Hero)
TableShape ShapeOf(ActivityType);
using DataActivity = Table<ActivityKey, ActivityType>;

/// Settings of matched games and activities.
BOOST_DEFINE_ENUM_CLASS(ActivityConfigType, ID, MatchLevel, MatchTime1, MatchTime2, Speed1, Speed2,
                        ActivityUnLockLevel0, ActivityUnLockLevel1, ActivityUnLockLevel2, ActivityUnLockLevel3)
TableShape ShapeOf(ActivityConfigType);
using DataActivityConfig = Table<ActivityConfigKey, ActivityConfigType>;

/// Sound names, keyed by clip.
BOOST_DEFINE_ENUM_CLASS(ConfigAudioType, ID, Name)
TableShape ShapeOf(ConfigAudioType);
using DataConfigAudio = Table<ConfigAudioKey, ConfigAudioType>;

/// Chest rewards, A1 to A21 without A7 and A14. A21 holds the hero shard draw.
BOOST_DEFINE_ENUM_CLASS(ConfigBoxType, ID, BoxType, RewardType, ItemID, Weight, QualityWeight)
TableShape ShapeOf(ConfigBoxType);
using DataConfigBox = Table<ConfigBoxKey, ConfigBoxType>;

/// Equipment, A1 to A44 by item id.
BOOST_DEFINE_ENUM_CLASS(ConfigEquipType, ID, NextID, IconID, Item, Type, Quality, Company, Life, LifeUp, Attack,
                        AttackUp, Damage, DamageUp, Speed, SpeedUp, Recovery, ReceveryUp, LevelUpEquip, LevelUpDiamond,
                        Info)
TableShape ShapeOf(ConfigEquipType);
using DataConfigEquip = Table<ConfigEquipKey, ConfigEquipType>;

/// Match set-up, A1 to A80 by player level.
BOOST_DEFINE_ENUM_CLASS(ConfigLevelType, ID, AI, AIMinLvel, AIMaxLevel, SortScores, HeroID, Skill, SoldierInterval,
                        SoldierNum, RandomSoldierNum, SoldierProportion, SoldierUp, AIProportion)
TableShape ShapeOf(ConfigLevelType);
using DataConfigLevel = Table<ConfigLevelKey, ConfigLevelType>;

/// Tier names and rewards, A1 to A80 by player level.
BOOST_DEFINE_ENUM_CLASS(ConfigLevelGType, id, level, RealLevel, Score, Rank, LevelIcon, Type, ItemID, Num)
TableShape ShapeOf(ConfigLevelGType);
using DataConfigLevelG = Table<ConfigLevelGKey, ConfigLevelGType>;

/// Names for computer players, A1 to A6063.
BOOST_DEFINE_ENUM_CLASS(ConfigNameType, ID, Name1, Name2)
TableShape ShapeOf(ConfigNameType);
using DataConfigName = Table<ConfigNameKey, ConfigNameType>;

/// The sign-in calendar, A1 to A28 by day.
BOOST_DEFINE_ENUM_CLASS(ConfigSigninType, ID, Day, Type, ItemID, Num)
TableShape ShapeOf(ConfigSigninType);
using DataConfigSignin = Table<ConfigSigninKey, ConfigSigninType>;

/// Team skills, A0 to A9 by `SkillType`.
BOOST_DEFINE_ENUM_CLASS(ConfigSkillInfoType, ID, TypeIndex, Name, CDTime, Target, UnlockLevel, UnlockCondition,
                        LightImg, GreyImg, DesTxt, SkillID, SkillName, SkillStr)
TableShape ShapeOf(ConfigSkillInfoType);
using DataConfigSkillInfo = Table<ConfigSkillInfoKey, ConfigSkillInfoType>;

/// Shares of the soldier kinds, A0 to A4.
BOOST_DEFINE_ENUM_CLASS(ConfigSoldierProbabilityType, ID, Probability)
TableShape ShapeOf(ConfigSoldierProbabilityType);
using DataConfigSoldierProbability = Table<ConfigSoldierProbabilityKey, ConfigSoldierProbabilityType>;

/// Soldier awakening, A1 to A20: kind by kind, four stages each.
BOOST_DEFINE_ENUM_CLASS(ConfigStageType, ID, Profession, UnLockLevel, UpStageLevel, Stage, Attack, Life, SkillInfo,
                        Damage, Probability, UnLockSkillStage, Debris)
TableShape ShapeOf(ConfigStageType);
using DataConfigStage = Table<ConfigStageKey, ConfigStageType>;

/// Global constants.
BOOST_DEFINE_ENUM_CLASS(GameDataType, ID, MoveSpeed, AddLife, AddDamage, GameTime, GameScaleBox, ScaleTime, ScaleSpeed,
                        ScaleSize, AIAttackNeedSoldIerNum, AIAttackNeedSoldlerP, Wide, High, MaxLife, GameEndGold,
                        UnLockGeneral, UnLockShop, UnLockSkill, GuidAddLevel, AddLevel, PKLevel, UnLockSoldier2,
                        UnLockSoldier3, UnLockSoldier4, UnLockSoldier5, SoldierLevelTime_10, SoldierLevelTime_20,
                        SoldierLevelTime_30, SoldierLevelTime_40, SoldierLevelTime_50)
TableShape ShapeOf(GameDataType);
using DataGameData = Table<GameDataKey, GameDataType>;

/// Base statistics of the heroes, A5 to A9 by kind.
BOOST_DEFINE_ENUM_CLASS(HeroConfigType, ID, Name, Damage, Life, AttackSpeed, AttackRang, Gold)
TableShape ShapeOf(HeroConfigType);
using DataHeroConfig = Table<HeroConfigKey, HeroConfigType>;

/// Hero skills by skill number: A1000 to A1002, and so on up to A5002.
BOOST_DEFINE_ENUM_CLASS(HeroSkillType, ID, TypeIndex, CharacterID, Name, CDTime, UnlockLevel, UnlockShard, LightImg,
                        GreyImg, DesTxt, SkillID, SkillName, SkillStr)
TableShape ShapeOf(HeroSkillType);
using DataHeroSkill = Table<HeroSkillKey, HeroSkillType>;

/// Hero awakening costs, keyed "A_" + kind + "_" + stage (1 to 3).
BOOST_DEFINE_ENUM_CLASS(HeroStageType, ID, Stage, Debris)
TableShape ShapeOf(HeroStageType);
using DataHeroStage = Table<HeroStageKey, HeroStageType>;

/// Interface texts, L1 to L15.
BOOST_DEFINE_ENUM_CLASS(LanguageType, ID, Chinese, English, Fanti)
TableShape ShapeOf(LanguageType);
using DataLanguage = Table<LanguageKey, LanguageType>;

/// Base statistics of the soldiers, A0 to A4 by kind.
BOOST_DEFINE_ENUM_CLASS(SoldiersConfigType, ID, Name, Damage, Life, AttackSpeed, AttackRang, Gold)
TableShape ShapeOf(SoldiersConfigType);
using DataSoldiersConfig = Table<SoldiersConfigKey, SoldiersConfigType>;

/// Hero star steps, A1 to A16.
BOOST_DEFINE_ENUM_CLASS(UpStarType, ID, Star, UnLockLevel, Diamond)
TableShape ShapeOf(UpStarType);
using DataUpStar = Table<UpStarKey, UpStarType>;

} // namespace game
