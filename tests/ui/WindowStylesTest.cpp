// Each window of the game opens with the animation style that its kind of window has always had (a dialog bounces
// in; a page or popup that must stay in view beneath another opens at once), on the layer that decides what it pauses.

#include "engine/scene/Markup.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

struct Style {
    const char* name;
    std::vector<const char*> windows;
};

const Style kStyles[] = {
    {"default",
     {"EquipInfoWindow", "ExitGameWindow", "FailWindow", "FreeUpSoldierWindow", "GuidRewardSkillWindow",
      "OfflineRewardWindow", "PlayerNameWindow", "RewardWindow", "SettingWindow", "SigninWindow", "SkillInfoWindow",
      "UnLockHeroWindow", "WinWindow"}},
    {"base-then-wait",
     {"AddLifeWindow", "AtlineWindow", "BattleLoseWindow", "BattleWinWindow", "DangradingWindow", "DaytastWindow",
      "DebugWindow", "DuihuanWindow", "EarnShowWindow", "EatWindow", "EquipWearWindow", "EquipWindow",
      "EquipmentWindow", "SoldierInfoWindow", "TipWindow", "UnLockSoldierWindow", "UnlockFunctionWindow",
      "UpStageWindow", "YinsiWindow"}},
    {"immediate",
     {"ActivityWinWindow", "ActivityWindow", "AwakenWindow", "BattleWindow", "BuySoldierWindow", "DayTaskTipsWindow",
      "GameEndWindow", "HeroWindow", "LevelRewardWindow", "MatchingWindow", "SelectMapWindow", "TreasureChestWindow",
      "UIMaskWindow", "UpSoldierStageWindow", "UpSoldierWindow", "UpStarWindow"}},
};

/// Toasts and tips sit above everything and pause nothing; the mask and the offline pay cover the top bar.
std::string LayerOf(std::string_view window) {
    if (window == "TipWindow" || window == "DayTaskTipsWindow") return "PopUp";
    if (window == "UIMaskWindow" || window == "OfflineRewardWindow") return "TopBar";
    return "Normal";
}

TEST(WindowStyles, EveryWindowOpensInTheStyleOfItsKind) {
    std::size_t count = 0;
    for (const Style& style : kStyles) {
        for (const char* window : style.windows) {
            const auto markup = Resources::Require<Markup>(fmt::format("UI/{0}/{0}", window));
            EXPECT_EQ(markup->root.tag, "window") << window;
            EXPECT_EQ(markup->root.Get<std::string>("animation", "default"), style.name) << window;
            EXPECT_EQ(markup->root.Get<std::string>("layer", ""), LayerOf(window)) << window;
            ++count;
        }
    }
    EXPECT_EQ(count, 48u);
}

} // namespace
} // namespace engine
