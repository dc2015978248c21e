// Each claim and purchase ended by a kill after every step that makes a write last, relaunched, and claimed again
// wherever the game offers it: every reward is paid once and every cost taken once.

#include "core/persistence/RecordManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kEndedAtStep = 86;
constexpr const char* kLobby = "consent\nwait-scene LevelScene 20\nwait 2\n";
/// A day on, so that the sign-in and the offline gold are due; the relaunch is five minutes after it.
constexpr const char* kNextDay = "away 86400\nwait-window OfflineRewardWindow 5\n";
constexpr const char* kNextDayRelaunch = "2026-12-19T10:05:00";
constexpr const char* kSameDayRelaunch = "2026-12-18T10:03:00";
/// The result of a match, claimed with its plain gold, and the way back to the lobby.
constexpr const char* kClaimResult =
    "wait-window GameEndWindow 200\nwait 3\ntap \"领取\"\nwait-scene LevelScene 15\nwait 3\n";
/// A match of the player's team alone, which it wins when the clock runs out.
constexpr const char* kAlone = "tap @OnClickBuff\nwait-window DebugWindow 5\ntap @OnTeamNumChange\nkey Backspace\n"
                               "key Backspace\ntype \"1\"\nkey Enter\ntap @OnClickClose\nwait 1\n";
const std::string kToZhaoYun = "tap-at 180 1218\nwait 1.5\n" + [] {
    std::string drags;
    for (int page = 0; page < 3; ++page) drags += "drag 460 520 160 520 0.4\nwait 1\n";
    return drags;
}();

struct Action {
    const char* name;
    std::string before;                                    ///< the way to the claim, after the lobby
    std::string claim;                                     ///< the claim, during which the game is ended
    std::string again;                                     ///< the relaunch's way to claiming it again, after the lobby
    std::vector<std::pair<const char*, const char*>> keys; ///< the records that must end as after one claim
    const char* relaunchClock = kSameDayRelaunch;
    const char* options = "--profile middling";
    /// A purchase or a match that did not land is not made again: it may end as before it.
    bool mayBeUndone = false;
    /// Inventories, items to their copies, whose copies must add up as after one claim, whatever a claim made again
    /// after the relaunch draws.
    std::vector<std::pair<const char*, const char*>> tallied = {};
    /// Further options of the launch that claims.
    const char* claimOptions = "";
};

const Action kActions[] = {
    {"offline",
     kNextDay,
     "tap \"领取\"\nwait 3\n",
     "tap-if \"领取\"\nwait 3\n",
     {{"UserData", "Coin"}},
     kNextDayRelaunch},
    {"signin",
     std::string(kNextDay) + "tap \"领取\"\nwait 3\ntap @OnClickSignin\nwait-window SigninWindow 5\n",
     "tap \"领取\"\nwait 3\n",
     // The sign-in offers itself on a day not yet claimed; its reward window then takes one more tap.
     "tap-if \"领取\"\nwait 3\ntap-if \"领取\"\nwait 3\ntap-if \"领取\"\nwait 3\n",
     {{"UserData", "Coin"}, {"UserData", "Diamond"}, {"SigninDdy", "Day"}, {"SigninDdy", "2026_12_19"}},
     kNextDayRelaunch},
    {"shop",
     "tap-at 60 1218\nwait 2\ndrag 360 1000 360 600 0.5\nwait 1\n",
     "tap \"100\"\nwait 3\n",
     "",
     {{"UserData", "Coin"}, {"UserData", "Diamond"}},
     kSameDayRelaunch,
     "--profile middling",
     true},
    {"summon",
     kToZhaoYun,
     "tap @OnClickSummon\nwait 2\n",
     kToZhaoYun + "tap-if @OnClickSummon\nwait 2\n",
     {{"Hero", "UnlockZhaoYun"}, {"Hero", "DebrisZhaoYun"}},
     kSameDayRelaunch,
     "--profile middling --level 29"},
    {"chest",
     "tap-at 60 1218\nwait 2\n",
     "tap-at 128 624\nwait 5\n",
     "tap-at 60 1218\nwait 2\ntap-if @OnClickOpenFreeChest 128 624\nwait 5\n",
     {{"UserData", "Coin"}, {"Chest", "EarnDiamond_Chest1_2026_12_18"}},
     kSameDayRelaunch,
     "--profile middling",
     false,
     // The wooden chest's first two cards are equipment.
     {{"Equipment", "UserEquip"}}},
    // A match counts, moves the stars and pays its gold all together, or none of it happens; the gold that a kill
    // left unclaimed is paid at the relaunch.
    {"lostMatch",
     "",
     std::string("tap \"开始战斗\"\nwait-scene GameScene 20\naway 21\n") + kClaimResult,
     "",
     {{"daytast", "duizhan"}, {"GameData", "GameStar"}, {"UserData", "Coin"}},
     kSameDayRelaunch,
     "--profile tutored",
     true},
    {"wonMatch",
     kAlone,
     std::string("tap \"开始战斗\"\nwait-scene GameScene 20\n") + kClaimResult,
     "",
     {{"daytast", "duizhan"}, {"daytast", "diyiming"}, {"GameData", "GameStar"}, {"UserData", "Coin"}},
     "2026-12-18T10:06:00",
     "--profile middling",
     true,
     {},
     "--develop"},
};

class KilledActions : public testing::TestWithParam<Action> {
protected:
    KilledActions() { fs::create_directories(m_folder); }
    ~KilledActions() override { fs::remove_all(m_folder); }

    /// The exit status of one launch on `data`.
    int Launch(const fs::path& data, const std::string& script, const std::string& options) const {
        const fs::path path = m_folder / "steps.play";
        std::ofstream(path) << script;
        const std::string command = fmt::format("'{}' --data-dir '{}' {} '{}' >/dev/null 2>&1", PLAYTEST_PATH,
                                                data.string(), options, path.string());
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Relaunch(const fs::path& data, const Action& action) const {
        return Launch(data, kLobby + action.again, fmt::format("--clock {}", action.relaunchClock));
    }

    /// The first launch, ended after `steps` steps of the claim (none: not ended); its status. The profile is
    /// prepared once and copied, which spares each launch its many synced writes.
    int Claim(const fs::path& data, const Action& action, int steps) const {
        const fs::path prepared = m_folder / "prepared";
        if (!fs::exists(prepared) && Launch(prepared, "wait 0.1\n", action.options) != 0) return -1;
        fs::copy(prepared, data, fs::copy_options::recursive);
        std::string script = kLobby + action.before;
        if (steps > 0) script += fmt::format("end-after-steps {}\n", steps);
        script += action.claim + "end-after-steps off\n";
        return Launch(data, script, action.claimOptions);
    }

    std::map<std::string, std::string> Read(const fs::path& data, const Action& action) const {
        Folders::SetData(data.string());
        RecordManager::CleanCache();
        std::map<std::string, std::string> values;
        for (const auto& [record, key] : action.keys)
            values[fmt::format("{} {}", record, key)] = RecordManager::GetStringRecord(record, key, "absent");
        for (const auto& [record, key] : action.tallied) {
            int copies = 0;
            for (const auto& item : nlohmann::json::parse(RecordManager::GetStringRecord(record, key, "{}")))
                copies += item.value("num", 0);
            values[fmt::format("{} {} copies", record, key)] = std::to_string(copies);
        }
        return values;
    }

    fs::path m_folder = fs::path(testing::TempDir()) / fmt::format("brindova-killed-{}", getpid());
};

TEST_P(KilledActions, EveryRewardIsPaidAndEveryCostTakenOnce) {
    const Action& action = GetParam();
    const fs::path reference = m_folder / "reference";
    ASSERT_EQ(Claim(reference, action, 0), 0);
    ASSERT_EQ(Relaunch(reference, action), 0);
    const auto once = Read(reference, action);
    const auto before = Read(m_folder / "prepared", action);
    EXPECT_NE(before, once);

    int steps = 1;
    for (;; ++steps) {
        SCOPED_TRACE(fmt::format("ended after step {}", steps));
        const fs::path data = m_folder / std::to_string(steps);
        const int status = Claim(data, action, steps);
        ASSERT_TRUE(status == kEndedAtStep || status == 0) << status;
        if (status == 0) break;
        ASSERT_EQ(Relaunch(data, action), 0);
        const auto found = Read(data, action);
        if (!action.mayBeUndone || found != before) {
            EXPECT_EQ(found, once);
        }
        EXPECT_FALSE(fs::exists(data / "Record" / "Batch.journal"));
        fs::remove_all(data);
    }
    EXPECT_GT(steps, 3) << "the claim made no saves";
}

INSTANTIATE_TEST_SUITE_P(, KilledActions, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });

} // namespace
} // namespace game
