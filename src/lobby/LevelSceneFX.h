#pragma once

// The lobby's way of paying gold and diamonds: the whole amount is saved at once, with the claim that pays it, so that
// no end of the game can lose it. Then the amount is split into ten parts, ten icons pop up, drop a little and fly to
// the counter in the top bar, and the counter and analytics count each part as its icon arrives. Whatever has not
// arrived when the lobby goes away is counted then.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

class LevelSceneFX : public Component {
public:
    static void Describe(Description<LevelSceneFX>& description);
    static LevelSceneFX* Instance() { return s_instance.Get(); }

    /// Nine parts of `amount / 10` and a last part of the rest; diamonds divide as whole numbers.
    static std::pair<double, double> SplitGold(double gold);
    static std::pair<int, int> SplitDiamond(int diamonds);

    /// Flies the currency in when the lobby shows, and credits it at once otherwise.
    static void FlyGold(double gold, OutputWay way);
    static void FlyDiamonds(int diamonds, OutputWay way);

    void AddGold(double gold, OutputWay way);
    void AddDiamond(int gold, OutputWay way);
    /// Flies in gold that the claim has saved already.
    void ShowGold(double gold, OutputWay way);

    /// What is saved but still on its way to the counter.
    static double Unshown(bool gold);
    /// The balance less what is still on its way, never below 0.
    static double ShownBalance(bool gold);
    /// True while icons of a fly-in are still on their way to the top bar. Its touch mask goes before the last lands.
    static bool Flying();
    /// Runs `step` once the last icon of every fly-in has landed, at once if none is flying. While a step with the same
    /// `key` waits, asking again adds nothing. A lobby that goes away forgets the steps.
    static void WhenLanded(std::function<void()> step, const std::string& key);

    Ref<Object> fxParent;
    Ref<Object> goldStarParent;
    Ref<Object> goldTrs;
    Ref<Object> diamondTrs;

    /// What one fly-in has still to show.
    struct FlyIn {
        bool gold = true;
        double unshown = 0;
        int iconsLeft = 0;
    };

protected:
    void OnAlive() override { s_instance = this; }
    void OnDestroy() override { ShowUnarrived(); }
    void OnQuit() override { ShowUnarrived(); }

private:
    void Show(bool gold, int num, double addNum, double endNum);
    Routine CreateIcon(std::shared_ptr<FlyIn> flyIn, int index, int count, double part, Vec3 offset);
    Routine CloseMaskWindow();
    void PlayScale(Object& counter);
    void Arrive(FlyIn& flyIn, double part);
    void ShowUnarrived();

    void RunLanded();

    std::vector<std::shared_ptr<FlyIn>> m_flyIns;
    std::vector<std::pair<std::string, std::function<void()>>> m_whenLanded;
    static inline Ref<LevelSceneFX> s_instance;
};

} // namespace game
