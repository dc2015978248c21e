/*
 * Answers questions about raising units from the profile and the config tables, without touching a
 * page. The gate functions tie a unit and its level to a named countdown: the name is built from
 * both, so callers must pass the level the unit stands at now. The hero functions turn stage,
 * level and shards into permissions and prices, and the remaining ones turn numbers into display
 * values, texts and picture paths.
 */
#include "progression/ProgressionRules.h"

#include "core/CountDownTimerManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"

#include <fmt/format.h>

namespace game {

namespace Gate {

std::string Name(CharacterProfession unit, int level) {
    const std::string stem = (IsHeroKind(unit) ? "Hero_" : "Soldier_") + EnumName(unit);
    // Level 20 gives 20 / 10 = 2 and the ending "_2"; 49 would give "_4", and 50, 60 or 70 share
    // "_50".
    return level < 50 ? fmt::format("{}_{}", stem, level / 10) : stem + "_50";
}

bool At(int level) {
    return UserData::Instance().GetUnlockByProfession(CharacterProfession::Warrior, level);
}

// Looks the countdown up before adding one, so calling this each frame does not start the wait
// again. The caller has to handle null, which is the answer until the game time is known.
std::shared_ptr<CountDown> Fetch(CharacterProfession unit, int level) {
    if (!GameData::Instance().initGameTime) return nullptr;
    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    const std::string name = Name(unit, level);
    if (auto countDown = timers.GetCountDownTimer(name)) return countDown;
    timers.AddCountDownTimer(name, UserData::Instance().GetUnlockTimeByProfession(unit, level));
    return timers.GetCountDownTimer(name);
}

// Unlike Fetch, this only looks and never starts a countdown.
bool Running(CharacterProfession unit) {
    const int level = UserData::Instance().GetSoldierLevel(unit);
    return GameData::Instance().initGameTime && At(level) &&
           CountDownTimerManager::Instance().GetCountDownTimer(Name(unit, level)) != nullptr;
}

void Restart(CharacterProfession unit, int level) {
    if (At(level)) CountDownTimerManager::Instance().ResetCountDownTimer(Name(unit, level), false);
}

void End(CharacterProfession unit) {
    CountDownTimerManager::Instance().PlayEndDownTimer(Name(unit, UserData::Instance().GetSoldierLevel(unit)));
}

ADType Advert(CharacterProfession unit) {
    if (IsHeroKind(unit)) return ADType::ADUnlockHero;
    // Counts on from the first soldier advert, so those enum values must follow one another in the
    // same order as the soldier kinds.
    return static_cast<ADType>(static_cast<int>(ADType::ADUnlockSoldier1) + static_cast<int>(unit));
}

} // namespace Gate

int HeroAwakenLevel(int stage) {
    return 40 * stage + 40;
}

int HeroAwakenShards(CharacterProfession hero, int stage) {
    // The row is keyed by the stage to be reached: from stage 0 the key ends in "_1", from stage 2
    // in "_3".
    return DataHeroStage::Row(fmt::format("A_{}_{}", static_cast<int>(hero), stage + 1))[HeroStageType::Debris].Int();
}

bool HeroCanAwaken(CharacterProfession hero) {
    const UserData& user = UserData::Instance();
    const int stage = user.GetHeroStage(hero);
    // The stage range is tested before the shards because the shard lookup needs a table row, and
    // short-circuiting keeps it from asking for a stage past the last one.
    return user.GetHeroUnlock(hero) == 1 && stage >= 0 && stage <= 2 &&
           user.GetHeroDebris(hero) >= HeroAwakenShards(hero, stage) &&
           user.GetSoldierLevel(hero) >= HeroAwakenLevel(stage);
}

int HeroStarAt(int level) {
    // The first row whose level is not below the given one wins, so the rows must be in ascending
    // level order. A level past them all takes the star count of row 16.
    for (const auto row : DataUpStar::Rows())
        if (row[UpStarType::UnLockLevel].Int() >= level) return row[UpStarType::Star].Int();
    return DataUpStar::Row(16)[UpStarType::Star].Int();
}

int HeroStarPrice(int level) {
    if (level >= DataUpStar::Row(16)[UpStarType::UnLockLevel].Int()) return 0;
    // Only an exact match has a price; a level between two rows costs 0, which callers read as no
    // offer.
    for (const auto row : DataUpStar::Rows())
        if (row[UpStarType::UnLockLevel].Int() == level) return row[UpStarType::Diamond].Int();
    return 0;
}

StarDisplay StarsOf(int stars) {
    // Five stars give tier 2 and (5 - 1) % 3 + 1 = 2 pictures; 13 stars give tier 5 with one. From
    // 15 on the count stays at 3 instead of wrapping round to 1.
    const int tier = stars < 4 ? 1 : stars < 7 ? 2 : stars < 10 ? 3 : stars < 13 ? 4 : 5;
    // The remainder keeps the sign of its left side, so no star at all shows at 0.
    return {tier, stars >= 15 ? 3 : (stars - 1) % 3 + 1};
}

CopiesBar CopiesOf(int quality, int needed, int num) {
    if (quality == 3 && num > needed) return {1, "Max", false, false};
    const bool enough = num >= needed;
    // With 7 copies of 5 the bar stops at 1 while the text still says "7/5"; 3 of 5 fill it to
    // 0.6. The division requires `needed` to be above zero.
    return {static_cast<float>(std::min(needed, num)) / static_cast<float>(needed), fmt::format("{}/{}", num, needed),
            enough, enough};
}

std::string Coloured(const std::string& text, const std::string& colour) {
    return "<color=" + colour + ">" + text + "</color>";
}

std::string UnlockText(int playerLevel) {
    const auto row = DataConfigLevelG::Row(playerLevel);
    return row[ConfigLevelGType::Rank].Text() + row[ConfigLevelGType::RealLevel].Text() + "解锁";
}

int SuggestedLevel(int playerLevel) {
    const int rivals = DataConfigLevel::Row(playerLevel)[ConfigLevelType::AIMaxLevel].Int();
    return std::max(1, rivals - DataGameData::Get(GameDataType::AddLevel).Int());
}

std::string HeroPortrait(CharacterProfession hero, bool unlocked) {
    using enum CharacterProfession;
    const char* token = hero == LB        ? "lb"
                        : hero == DC      ? "dc"
                        : hero == ZhaoYun ? "zy"
                        : hero == ZhouYu  ? "zhouyu"
                                          : "dw";
    return fmt::format("UI/HeroWindow/hero_img_{}_{}", token, unlocked ? 2 : 1);
}

std::string SoldierPicture(CharacterProfession kind) {
    static constexpr std::array kTokens{"cmb", "gjs", "qb", "fs", "ss"};
    // A kind outside 0 to 4 is clamped to the nearest end, so the index stays within the array.
    const auto index = static_cast<std::size_t>(std::clamp(static_cast<int>(kind), 0, 4));
    return fmt::format("UI/SoldierWindow/soldier_img_{}", kTokens[index]);
}

} // namespace game
