/*
 * Makes the daily roster, keeps it in the BattleInfo records, counts the attempts and works out
 * power and stars. OpenRoster is the way in: depending on the day's flag it generates and stores
 * three teams or loads the stored ones. Opponent keys carry just an index, so a new roster
 * overwrites the last, while flags and counters carry the day. SpendFight later updates the same
 * records, which is why a team's index must match its place in the roster.
 */
#include "challenge/ChallengeRules.h"

#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"

#include <fmt/format.h>

namespace game {
namespace {

// Loops run over the enum's numbers from the first hero to the last and cast each back, so the
// values between must have no gaps.
constexpr int kFirstHero = static_cast<int>(CharacterProfession::DW);
constexpr int kLastHero = static_cast<int>(CharacterProfession::ZhouYu);
constexpr int kHeroCount = kLastHero - kFirstHero + 1;
/// Above this many stars all three show.
constexpr int kAllStars = 15;

std::string OpponentKey(const char* stem, int k) {
    return fmt::format("{}{}", stem, k);
}

/// The weaker band: each hero a little below its level, never below 2 when the first draw would take it there.
BattleTeam WeakerBand(const std::vector<CharacterProfession>& heroes, const HeroLevels& levelOf, int playerLevel) {
    BattleTeam team;
    for (const CharacterProfession hero : heroes) {
        const int level = levelOf(hero);
        team.professions.push_back(hero);
        // The test and the result use separate draws. At level 10, a first draw of 3 leaves 7 and
        // passes, and a second of 4 stores 6; at level 3, a first draw of 2 leaves 1, so 2 is
        // stored.
        team.level.push_back(level - Random::Range(1, 8) < 2 ? 2 : level - Random::Range(1, 5));
    }
    team.stageLevel = DrawStageLevel(playerLevel);
    team.name = DataManage::Instance().GetRandmoName();
    return team;
}

/// The stronger band: the player's heroes and perhaps the first one the player lacks, each a little above its level.
BattleTeam StrongerBand(const std::vector<CharacterProfession>& heroes, const HeroLevels& levelOf, int playerLevel) {
    const int extra = Random::Range(0, 2);
    std::vector<CharacterProfession> band = heroes;
    // The cap matters when the player owns all five heroes: nobody is left to add, and the band
    // stays at five.
    const std::size_t wanted = std::min<std::size_t>(heroes.size() + static_cast<std::size_t>(extra), kHeroCount);
    for (int hero = kFirstHero; hero <= kLastHero && band.size() < wanted; ++hero)
        if (std::ranges::find(band, static_cast<CharacterProfession>(hero)) == band.end())
            band.push_back(static_cast<CharacterProfession>(hero));
    // An added hero was appended at the end; sorting returns it to enum order before levels are
    // paired with the band.
    std::ranges::sort(band);
    // Reading the front is why `heroes` must not be empty. With levels 12 and 7, `lowest` ends at
    // 7.
    int lowest = levelOf(heroes.front());
    for (const CharacterProfession hero : heroes) lowest = std::min(lowest, levelOf(hero));
    BattleTeam team;
    for (const CharacterProfession hero : band) {
        // A hero the player lacks stands at level 1 and takes the level of the weakest one the player has.
        const int base = levelOf(hero) == 1 ? lowest : levelOf(hero);
        team.professions.push_back(hero);
        team.level.push_back(profile::Sum(base, Random::Range(1, 5)));
    }
    team.stageLevel = DrawStageLevel(playerLevel);
    team.name = DataManage::Instance().GetRandmoName();
    return team;
}

std::vector<BattleTeam> GenerateAndStore(const std::vector<CharacterProfession>& heroes) {
    std::vector<BattleTeam> roster = ResetHero(heroes, StoredHeroLevels(), UserData::Instance().GetLevel());
    StoreRoster(roster);
    // The flag is cleared last, so if storing throws on the day's first opening, the next opening
    // generates again. The count of fights is left alone: new opponents give back no attempts.
    RecordManager::SaveRecord(kBattleInfo, ChallengeDayKey("GetResetHero_"), false);
    return roster;
}

} // namespace

// A new day finds no record under its key, so the reader's default applies, such as true for
// GetResetHero_, and nothing has to be reset.
std::string ChallengeDayKey(const std::string& stem) {
    return stem + UserData::Instance().GetDay();
}

std::vector<CharacterProfession> UnlockedHeroes() {
    std::vector<CharacterProfession> heroes;
    for (int hero = kFirstHero; hero <= kLastHero; ++hero)
        if (UserData::Instance().GetHeroUnlock(static_cast<CharacterProfession>(hero)) == 1)
            heroes.push_back(static_cast<CharacterProfession>(hero));
    return heroes;
}

// The profile is read at each call, so a kept function sees later level changes.
HeroLevels StoredHeroLevels() {
    return [](CharacterProfession hero) { return UserData::Instance().GetSoldierLevel(hero, false); };
}

// A player at level 10 gets stage 15 whatever the draw; at level 80, a draw of 1 gives 81, which
// is cut to 80.
int DrawStageLevel(int playerLevel) {
    const int stage = playerLevel + Random::Range(-2, 2);
    // The tier table ends at 80, where a player at the top would otherwise meet a stage that has no row.
    return std::min(stage <= kLowestStage ? kLowestStage : stage, kHighestStage);
}

std::vector<BattleTeam> ResetHero(const std::vector<CharacterProfession>& heroes, const HeroLevels& levelOf,
                                  int playerLevel) {
    std::vector<BattleTeam> roster;
    roster.push_back(WeakerBand(heroes, levelOf, playerLevel));
    roster.push_back(StrongerBand(heroes, levelOf, playerLevel));
    roster.push_back(StrongerBand(heroes, levelOf, playerLevel));
    // Without the shuffle the weaker team would stand first every time.
    return RandomSortList(roster);
}

// Two streams made at the same time stamp give the same order.
RandomStream ClockSeededStream() {
    return RandomStream(static_cast<std::uint64_t>(UserData::Instance().GetTimeStamp(false)));
}

void StoreRoster(const std::vector<BattleTeam>& roster) {
    for (int k = 0; k < static_cast<int>(roster.size()); ++k) {
        const BattleTeam& team = roster[static_cast<std::size_t>(k)];
        std::vector<int> heroes;
        // Heroes are stored as plain numbers, so renumbering the enum would change what existing
        // records mean.
        for (const CharacterProfession hero : team.professions) heroes.push_back(static_cast<int>(hero));
        RecordManager::SaveRecord(kBattleInfo, OpponentKey("TeamProfession_", k), heroes);
        RecordManager::SaveRecord(kBattleInfo, OpponentKey("TeamLevel_", k), team.level);
        RecordManager::SaveRecord(kBattleInfo, OpponentKey("TeamName_", k), team.name);
        // Writing the flags as well clears the marks left under the same keys by the roster
        // before.
        RecordManager::SaveRecord(kBattleInfo, OpponentKey("TeamFighting_", k), team.isFighting);
        RecordManager::SaveRecord(kBattleInfo, OpponentKey("TeamWin_", k), team.isWin);
        RecordManager::SaveRecord(kBattleInfo, OpponentKey("TeamStage_", k), team.stageLevel);
    }
}

BattleTeam LoadOpponent(int k) {
    const auto heroesText = RecordManager::FindRecord(kBattleInfo, OpponentKey("TeamProfession_", k));
    const auto levelsText = RecordManager::FindRecord(kBattleInfo, OpponentKey("TeamLevel_", k));
    if (!heroesText || !levelsText) throw std::runtime_error(fmt::format("opponent {} of the challenge is missing", k));
    BattleTeam team;
    for (const int hero : Deserializer::Deserialize<std::vector<int>>(*heroesText)) {
        if (hero < kFirstHero || hero > kLastHero)
            throw std::runtime_error(fmt::format("opponent {} of the challenge has no hero {}", k, hero));
        team.professions.push_back(static_cast<CharacterProfession>(hero));
    }
    team.level = Deserializer::Deserialize<std::vector<int>>(*levelsText);
    // The window pairs heroes and levels by index, so lists of unequal length are refused here.
    // The throw makes OpenRoster replace the whole roster.
    if (team.professions.empty() || team.level.size() != team.professions.size())
        throw std::runtime_error(fmt::format("opponent {} of the challenge is damaged", k));
    team.name = RecordManager::GetStringRecord(kBattleInfo, OpponentKey("TeamName_", k), "");
    // A missing stage falls back to 1 and passes the check below; a stored 0 does not.
    team.stageLevel = RecordManager::GetIntRecord(kBattleInfo, OpponentKey("TeamStage_", k), 1);
    if (team.stageLevel < 1) throw std::runtime_error(fmt::format("opponent {} of the challenge has no stage", k));
    // Rosters stored before the clamp may hold a stage past the last tier.
    team.stageLevel = std::min(team.stageLevel, kHighestStage);
    team.teamIndex = k;
    return team;
}

std::vector<BattleTeam> OpenRoster(const std::vector<CharacterProfession>& heroes) {
    std::vector<BattleTeam> roster;
    if (RecordManager::GetBoolRecord(kBattleInfo, ChallengeDayKey("GetResetHero_"), true)) {
        roster = GenerateAndStore(heroes);
    } else {
        try {
            for (int k = 0; k < kRosterSize; ++k) roster.push_back(LoadOpponent(k));
        } catch (const std::exception&) {
            // If the third load throws, two teams are already in the list; the assignment drops
            // them, so old and new teams do not mix.
            roster = GenerateAndStore(heroes);
        }
    }
    // Generated teams come out of the shuffle without an index. StoreRoster used the same
    // positions for its keys, so index and keys agree.
    for (int k = 0; k < static_cast<int>(roster.size()); ++k) roster[static_cast<std::size_t>(k)].teamIndex = k;
    return roster;
}

int UsedFights() {
    return RecordManager::GetCount(kBattleInfo, ChallengeDayKey("BattleNum_"));
}

bool SpendFight(const BattleTeam& opponent) {
    const int used = UsedFights();
    // The check precedes the writes. A count of 4 allows the fifth fight and is saved as 5; at 5
    // the call is refused.
    if (used > kFightsPerSet - 1) return false;
    GameData::Instance().battleTeam = opponent;
    RecordManager::SaveRecord(kBattleInfo, OpponentKey("TeamFighting_", opponent.teamIndex), true);
    RecordManager::SaveRecord(kBattleInfo, ChallengeDayKey("BattleNum_"), used + 1);
    return true;
}

// Life comes from the caller and the other figures from the level, so a wounded hero can be rated
// by the life it has left. An empty list gives 0.
float FightingPower(const std::vector<HeroPower>& heroes) {
    const UserData& user = UserData::Instance();
    float power = 0;
    for (const HeroPower& one : heroes)
        power += user.GetFightingNum(user.GetAttackByProfession(one.hero, one.level),
                                     user.GetAttackSpeedByProfession(one.hero, one.level), one.life,
                                     user.GetRecoveryByProfession(one.hero, one.level), false);
    return power;
}

float FightingPower(const std::vector<CharacterProfession>& heroes, const std::vector<int>& levels) {
    std::vector<HeroPower> full;
    // Stops at the shorter list, so a hero without a level adds nothing.
    for (std::size_t i = 0; i < heroes.size() && i < levels.size(); ++i)
        full.push_back({heroes[i], levels[i], UserData::Instance().GetLifeByProfession(heroes[i], levels[i])});
    return FightingPower(full);
}

int StarsOfLevel(int level) {
    const auto rows = DataUpStar::Rows();
    // Takes the first row whose UnLockLevel reaches the level, which relies on rows in ascending
    // order. If rows unlock at 10 and 20, level 11 takes the second; a level past the last row
    // takes that row's stars, so the table must not be empty.
    for (const auto& row : rows)
        if (row[UpStarType::UnLockLevel].Int() >= level) return row[UpStarType::Star].Int();
    return rows.back()[UpStarType::Star].Int();
}

int StarColourTier(int stars) {
    if (stars <= 3) return 1;
    if (stars <= 6) return 2;
    if (stars <= 9) return 3;
    if (stars <= 12) return 4;
    return 5;
}

int StarsShown(int stars) {
    // Needed before the modulo: 16 stars would otherwise show one. Below 15 the count restarts
    // with each colour, so 9 shows three and 10 shows one.
    if (stars >= kAllStars) return 3;
    if (stars <= 0) return 0;
    return (stars - 1) % 3 + 1;
}

} // namespace game
