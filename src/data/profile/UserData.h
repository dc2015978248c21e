#pragma once

// The player's stored profile. It holds no copy of its values: every getter reads the record store with a default,
// and every change is saved at once and then announced through `ProfileEvents`.

#include "core/Singleton.h"
#include "core/persistence/RecordManager.h"
#include "data/UnitRules.h"
#include "data/profile/Standing.h"
#include "engine/platform/Clock.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

/// Which scenes' main objects exist. The application fills these in; a unit's level depends on them.
struct SceneQueries {
    std::function<bool()> inLobby = [] { return false; };
    std::function<bool()> inTutorial = [] { return false; };
    std::function<bool()> inMatch = [] { return false; };
};

class UserData : public Singleton<UserData> {
public:
    using HeroInfo = UnitInfo;

    /// Stamina that a match costs.
    static constexpr int gameLife = 5;
    /// Shards that unlock a hero.
    static constexpr int maxDebris = 10;
    static constexpr int kSkillPositions = 3;
    static constexpr int kNoSkill = -1;

    /// The stamina cap, and the stamina of a new profile.
    int maxLife = 100;
    SceneQueries scenes;

    // Currencies and stamina. Spending never refuses and stops at 0; the setters announce nothing.
    double GetCoin() const;
    void SetCoin(double num);
    void AddCoin(double num, OutputWay way);
    void DelCoin(double num, ConsumeWay way);
    int GetDiamond() const;
    void SetDiamond(int num);
    void AddDiamond(int num, OutputWay way);
    void DelDiamond(int num, ConsumeWay way);
    /// A gain saved now and announced later, part by part, as the lobby shows it arriving: `shownBalance` is the
    /// balance the counter shows once that part has arrived.
    void StoreCoinGain(double num);
    void StoreDiamondGain(int num);
    void AnnounceCoinGain(double num, double shownBalance, OutputWay way);
    void AnnounceDiamondGain(int num, int shownBalance, OutputWay way);
    /// A match's gold that waits for the player's claim. It is saved with the result, so that a game ended before the
    /// claim pays it at the next start.
    double GetOwedMatchGold() const;
    void SetOwedMatchGold(double gold);
    /// Saves `gold` for a claimed result and clears what the result owed, together.
    void PayMatchGold(double gold);
    /// Pays, saves and announces whatever a result left owed; returns it.
    double PayOwedMatchGold();
    int GetCurLife() const;
    void SetCurLife(int num);
    void AddCurLife(int num);
    void DelCurLife(int num);

    /// Characters of a name, as many as the rename field takes.
    static constexpr std::size_t kNameLimit = 8;
    /// At most `kNameLimit` characters, whatever an edited file holds.
    std::string GetUserName() const;
    void SetUserName(std::string_view name);
    /// Whether the first tutorial is finished.
    bool GetIsGuid1() const;
    void SetGuid1();
    /// Whether vibration is on.
    bool GetZhenDong() const;
    void SetZhenDong(bool on);
    int GetUserValue(const std::string& key, int defaultValue) const;
    void SetUserValue(const std::string& key, int value);
    int GetSoldierLowLevel() const;

    // Stars, levels and tiers.
    /// 0 to `kMaxStars`: a stored total outside them is damage, and reads as the nearest end.
    int GetScore() const;
    /// Stores the total as it is given.
    void SetScore(int stars);
    /// Keeps the total plus the change, at least 0, as the ranking score "RankScore"; the stars stay as they are.
    void AddScore(int score);
    int GetLevel() const { return GetStanding().level; }
    int GetStage() const { return GetStanding().tier; }
    int GetStartNum() const { return GetStanding().starsPerLevel; }
    int GetNowStar() const { return GetStanding().starInLevel; }
    int GetRealLevel() const { return GetStanding().levelInTier; }
    /// Of `GetScore`, so the level always has a row in the tables.
    Standing GetStanding() const;
    /// The tier's name.
    std::string GetRank() const;

    // Units. With `isGetAdd` a level is the one that the unit fights at in the running match.
    int GetSoldierLevel(CharacterProfession profession, bool isGetAdd = false) const;
    void SetSoldierLevel(CharacterProfession profession, int level);
    void AddSoldierLevel(CharacterProfession profession, int num);
    HeroInfo GetSoldierInfoByID(int index, int soldierLevel) const;
    float GetAttackByProfession(CharacterProfession profession, int level) const;
    float GetLifeByProfession(CharacterProfession profession, int level) const;
    float GetAttackSpeedByProfession(CharacterProfession profession, int level) const;
    float GetAttackRangByProfession(CharacterProfession profession, int level) const;
    double GetUpCoinByProfession(CharacterProfession profession, int level) const;
    float GetRecoveryByProfession(CharacterProfession profession, int level = 1) const;
    /// Whether a breakthrough gate stands at this level.
    bool GetUnlockByProfession(CharacterProfession profession, int level) const;
    /// Seconds that the gate takes.
    int GetUnlockTimeByProfession(CharacterProfession profession, int level) const;
    /// With `isHero` the worn equipment counts.
    float GetFightingNum(float attack, float attackSpeed, float life, float recovery, bool isHero) const;
    /// The power of the player's hero in a match, where the recovery add-on is a factor.
    float GetHeroFightingNum(float attack, float attackSpeed, float life, float recovery, float addLife,
                             float addAttack, float addAttackSpeed, float addRecovery) const;
    /// The power of a kind at its stored level.
    float GetGeneralFighting(CharacterProfession hero, bool isLord) const;

    // Time, corrected by the server offset.
    /// Since 1970, in seconds or else in milliseconds.
    std::int64_t GetTimeStamp(bool inSeconds = true) const;
    /// On the local calendar.
    CalendarTime GetDateTime() const;
    /// "2021_3_7", the key of daily records. Until the time service has answered, the day of the last reset.
    std::string GetDay() const;
    bool GetTodySignin() const;
    void SetTodySignin();
    void SetLoginTime();
    std::string GetRegisterTime() const;
    std::string GetLastLoginTime() const;
    std::string GetCurrentLoginTime() const;
    int GetTodayLoginCount() const;
    void SetShowADTime();
    std::string GetFirstShowADTime() const;
    std::string GetLastShowADTime() const;
    std::string GetCurrentShowADTime() const;
    int GetShowADTotalCount() const;
    /// Keeps now as seen, for `SetOfflineTime`; called every second while the time is known.
    void NoteMoment();
    /// Stores now as the moment at which the player left, unless a later one was stored or seen: a clock that went
    /// back measures no absence until it passes that moment again.
    void SetOfflineTime();
    /// Seconds since that moment.
    double GetOfflineTime() const;
    /// That moment, in server-corrected seconds since 1970; 0 for none.
    std::int64_t GetOfflineMoment() const;
    /// Seconds away from `moment` to `now`, both as `GetOfflineMoment` gives them, as `GetOfflineTime` counts them.
    static double OfflineSeconds(std::int64_t moment, std::int64_t now);
    double GetOfflineMinutesCoin() const;
    /// The pay for, and the text of, the absence in `GameData::OfflineTime`.
    double GetOfflineGold() const;
    std::string GetOfflineTimeString() const;

    // Heroes and team skills. An unlock reads 1 or 0.
    int GetHeroUnlock(CharacterProfession hero) const;
    void SetHeroUnlock(CharacterProfession hero, int num);
    int GetHeroDebris(CharacterProfession hero) const;
    void SetHeroDebris(CharacterProfession hero, int num);
    void AddHeroDebris(CharacterProfession hero, int num, OutputWay way);
    void DelHeroDebris(CharacterProfession hero, int num, ConsumeWay way);
    /// Awakening: heroes go from 0 to 3, soldiers from 1 to 4. A stored stage beyond them reads as the nearer end.
    static constexpr RecordManager::IntRange kHeroStages{.least = 0, .most = 3, .nearest = true};
    static constexpr RecordManager::IntRange kSoldierStages{.least = 1, .most = 4, .nearest = true};
    int GetHeroStage(CharacterProfession hero) const;
    void SetHeroStage(CharacterProfession hero, int stage);
    int GetSoldierStage(CharacterProfession kind) const;
    void SetSoldierStage(CharacterProfession kind, int stage);
    /// Always a hero kind.
    CharacterProfession GetSelectHero() const;
    void SetSelectHero(CharacterProfession hero);
    int GetSkillUnlock(int index) const;
    void SetSkillUnlock(int index, int num);
    int GetSkillByPos(int index) const;
    void SetSkillByPos(int index, int skillID);
    /// The skills of the positions that are not empty.
    std::vector<int> GetUserSkills() const;

private:
    /// The latest moment `NoteMoment` saw, in the units of `GetOfflineMoment`.
    std::int64_t m_latestMoment = 0;
};

} // namespace game
