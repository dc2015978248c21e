#pragma once

// The lobby's way of paying gold and diamonds: the amount is split into ten parts, ten icons pop up, drop a little and
// fly to the counter in the top bar, and each part is credited as its icon arrives. Whatever has not arrived when the
// lobby goes away is credited then, so that no part is lost.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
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

    Ref<Object> fxParent;
    Ref<Object> goldStarParent;
    Ref<Object> goldTrs;
    Ref<Object> diamondTrs;

    /// What one fly-in still owes.
    struct FlyIn {
        bool gold = true;
        double unpaid = 0;
    };

protected:
    void OnAlive() override { s_instance = this; }
    void OnDestroy() override { PayUnpaid(); }
    void OnQuit() override { PayUnpaid(); }

private:
    void Show(bool gold, int num, double addNum, double endNum);
    Routine CreateIcon(std::shared_ptr<FlyIn> flyIn, int index, int count, double part, Vec3 offset);
    Routine CloseMaskWindow();
    void PlayScale(Object& counter);
    void PayUnpaid();

    std::vector<std::shared_ptr<FlyIn>> m_flyIns;
    static inline Ref<LevelSceneFX> s_instance;
};

} // namespace game
