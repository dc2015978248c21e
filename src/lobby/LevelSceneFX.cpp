/*
 * Pays gold and diamonds into the lobby's counters as icons in flight. AddGold and AddDiamond
 * store the amount first, then Show records a FlyIn with what is still to be shown and starts a
 * CreateIcon routine per icon. When an icon lands, Arrive lowers that record, Announce passes on
 * the part with the balance to display, and RunLanded starts the waiting steps once m_flyIns is
 * empty. Until then the stored balance runs ahead of the displayed one by Unshown.
 */
#include "lobby/LevelSceneFX.h"

#include "core/audio/AudioPlayManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/profile/ProfileEvents.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiTweens.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "ui/LogFailure.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

// Tied to the tenths in SplitGold and SplitDiamond: nine equal parts and a rest make up the amount
// only with ten icons. With 8, a gain of 100 gold would count 7 * 10 + 10 = 80.
constexpr int kIcons = 10;
constexpr float kUnit = Canvas::kUnitsPerWorldUnit;
constexpr const char* kMask = "UIMaskWindow";

/// What the analytics and the counter hear of one part that has arrived.
void Announce(bool gold, double part) {
    UserData& user = UserData::Instance();
    // Callers lower FlyIn::unshown before they come here, since ShownBalance subtracts it;
    // otherwise the counter would stay one part behind.
    const double shown = LevelSceneFX::ShownBalance(gold);
    if (gold)
        user.AnnounceCoinGain(part, shown, OutputWay::Default);
    else
        user.AnnounceDiamondGain(static_cast<int>(part), static_cast<int>(shown), OutputWay::Default);
}

} // namespace

void LevelSceneFX::Describe(Description<LevelSceneFX>& d) {
    d.Field("fxParent", &LevelSceneFX::fxParent);
    d.Field("goldStarParent", &LevelSceneFX::goldStarParent);
    d.Field("goldTrs", &LevelSceneFX::goldTrs);
    d.Field("diamondTrs", &LevelSceneFX::diamondTrs);
}

std::pair<double, double> LevelSceneFX::SplitGold(double gold) {
    return {gold / 10, gold - 9 * (gold / 10)};
}

// The integer division drops the remainder and the last part picks it up: 25 gives 2 and 25 - 18 =
// 7, while 7 gives 0 and 7.
std::pair<int, int> LevelSceneFX::SplitDiamond(int diamonds) {
    return {diamonds / 10, diamonds - 9 * (diamonds / 10)};
}

void LevelSceneFX::FlyGold(double gold, OutputWay way) {
    if (LevelSceneFX* fx = Instance())
        fx->AddGold(gold, way);
    else
        UserData::Instance().AddCoin(gold, way);
}

void LevelSceneFX::FlyDiamonds(int diamonds, OutputWay way) {
    if (LevelSceneFX* fx = Instance())
        fx->AddDiamond(diamonds, way);
    else
        UserData::Instance().AddDiamond(diamonds, way);
}

double LevelSceneFX::Unshown(bool gold) {
    double sum = 0;
    if (const LevelSceneFX* fx = Instance())
        for (const auto& flyIn : fx->m_flyIns)
            if (flyIn->gold == gold) sum += flyIn->unshown;
    return sum;
}

double LevelSceneFX::ShownBalance(bool gold) {
    const UserData& user = UserData::Instance();
    // The balance can be smaller than what is in flight, for instance 20 with 50 on its way; the
    // result is then 0 rather than -30.
    return std::max(0.0, (gold ? user.GetCoin() : user.GetDiamond()) - Unshown(gold));
}

bool LevelSceneFX::Flying() {
    const LevelSceneFX* fx = Instance();
    return fx && !fx->m_flyIns.empty();
}

void LevelSceneFX::WhenLanded(std::function<void()> step, const std::string& key) {
    LevelSceneFX* fx = Instance();
    if (!fx || fx->m_flyIns.empty()) return step();
    if (std::ranges::none_of(fx->m_whenLanded, [&](const auto& waiting) { return waiting.first == key; }))
        fx->m_whenLanded.emplace_back(key, std::move(step));
}

void LevelSceneFX::RunLanded() {
    // A step may start a fly-in of its own: what it asks for then waits for that one.
    while (m_flyIns.empty() && !m_whenLanded.empty()) {
        // Taken out of the list before it runs, because the step may call WhenLanded itself: that
        // can grow the vector, and its key must be free again by then.
        const std::function<void()> step = std::move(m_whenLanded.front().second);
        m_whenLanded.erase(m_whenLanded.begin());
        LogFailure("WhenLanded Exception: ", step);
    }
}

void LevelSceneFX::AddGold(double gold, OutputWay way) {
    UserData::Instance().StoreCoinGain(gold);
    ShowGold(gold, way);
}

void LevelSceneFX::ShowGold(double gold, OutputWay way) {
    const auto [part, last] = SplitGold(gold);
    Console::Info(fmt::format("addNum == {}     endNum == {}  gold == {}", part, last, gold));
    Show(true, kIcons, part, last);
    ProfileEvents::obtainMoney(way, static_cast<int>(gold), "金币");
}

void LevelSceneFX::AddDiamond(int gold, OutputWay way) {
    UserData::Instance().StoreDiamondGain(gold);
    const auto [part, last] = SplitDiamond(gold);
    Console::Info(fmt::format("addNum == {}     endNum == {}  gold == {}", part, last, gold));
    Show(false, kIcons, part, last);
    ProfileEvents::obtainMoney(way, gold, "钻石");
}

void LevelSceneFX::Show(bool gold, int num, double addNum, double endNum) {
    UIManager::OpenUIWindow(kMask);
    static constexpr std::array kX{-0.4f, -0.25f, -0.1f, 0.0f, 0.1f, 0.25f, 0.4f};
    static constexpr std::array kY{-0.1f, -0.06f, -0.02f, 0.0f, 0.02f, 0.06f, 0.1f};
    // The icons of one fly-in share this record. For 25 diamonds unshown starts at 2 * 9 + 7 = 25,
    // the sum of the parts that Arrive will take off.
    auto flyIn = std::make_shared<FlyIn>(FlyIn{gold, addNum * (num - 1) + endNum, num});
    m_flyIns.push_back(flyIn);
    for (int index = 0; index < num; ++index) {
        float x = kX[static_cast<std::size_t>(Random::Range(0, 7000) / 1000)];
        x += static_cast<float>(Random::Range(0, 5)) / 100 - static_cast<float>(Random::Range(0, 5)) / 100;
        float y = kY[static_cast<std::size_t>(Random::Range(0, 3000) / 1000)];
        y += static_cast<float>(Random::Range(0, 2)) / 100 - static_cast<float>(Random::Range(0, 2)) / 100;
        StartRoutine(CreateIcon(flyIn, index, num, index + 1 == num ? endNum : addNum, {x, y, 0}));
    }
    StartRoutine(CloseMaskWindow());
}

Routine LevelSceneFX::CreateIcon(std::shared_ptr<FlyIn> flyIn, int index, int count, double part, Vec3 offset) {
    co_await Seconds(0.08f * static_cast<float>(index + 1));
    AudioPlayManager::PlaySFX2D("ui_coin_out");
    Object& icon =
        GameObjectManager::CreateGameObject(flyIn->gold ? "FX/UI/FXGoldObj" : "FX/UI/FXDiamondObj", fxParent.Get());
    // Positions are in the canvas units of the icons' parent; the offsets are in world units.
    const Vec3 source = fxParent->InverseTransformPoint(goldStarParent->Position());
    const Vec3 start = Vec3(0, source.y, 0) + (Vec3(0, 1.8f, 0) + offset) * kUnit;
    icon.SetLocalPosition(start);
    icon.SetLocalScale(0);
    Tweens::Scale(icon, 1, 0.4f);
    if (Graphic* graphic = icon.GetInChildren<Graphic>()) {
        graphic->color.a = 0;
        Tweens::Fade(*graphic, 1, 0.04f);
    }
    Object& counter = flyIn->gold ? *goldTrs : *diamondTrs;
    const Vec3 end = fxParent->InverseTransformPoint(counter.Position());
    // Later icons drop longer, so with the 0.08 s stagger they set off for the counter 0.12 s
    // apart: of ten, the first at 0.08 + 0.15 + 0.6 = 0.83 s and the last at 0.8 + 0.15 + 0.96 =
    // 1.91 s.
    const float drop = 0.6f + 0.04f * static_cast<float>(index);
    const float wait = 0.05f + 0.01f * static_cast<float>(count);
    Tweens::LocalMove(icon, start - Vec3(0, 0.6f * kUnit, 0), drop).SetDelay(wait).SetEase(Ease::OutQuad);
    // Nine world units a second, measured from the start point: 4.5 units take 0.5 s.
    const float flight = glm::length(end - start) / kUnit / 9;
    Tweens::LocalMove(icon, end, flight)
        .SetDelay(drop + wait)
        .SetEase(Ease::InCubic)
        .OnComplete([this, flyIn, part, &icon, &counter] {
            PlayScale(counter.Parent() ? *counter.Parent() : counter);
            Arrive(*flyIn, part);
            icon.Destroy();
            AudioPlayManager::PlaySFX2D("ui_coin_reward");
        });
}

Routine LevelSceneFX::CloseMaskWindow() {
    co_await Seconds(1.5f);
    // With its animation, so that a window it paused on its layer resumes.
    UIManager::CloseUIWindow(kMask);
}

// Each delay is the sum of the durations before it, so the four tweens follow one another, 0.11 s
// in all, and end at scale 1. A changed duration needs the later delays changed too.
void LevelSceneFX::PlayScale(Object& counter) {
    Tweens::Scale(counter, 0.8f, 0.02f);
    Tweens::Scale(counter, 1.04f, 0.02f).SetDelay(0.02f);
    Tweens::Scale(counter, 0.92f, 0.02f).SetDelay(0.04f);
    Tweens::Scale(counter, 1, 0.05f).SetDelay(0.06f);
}

void LevelSceneFX::Arrive(FlyIn& flyIn, double part) {
    // ShowUnarrived sets iconsLeft to 0 for amounts it has counted itself; an icon that lands
    // afterwards must not count its part again.
    if (flyIn.iconsLeft <= 0) return;
    // The last icon shows the whole rest, so that the counter ends exactly at the balance.
    flyIn.unshown = --flyIn.iconsLeft == 0 ? 0 : flyIn.unshown - part;
    Announce(flyIn.gold, part);
    // Goes before RunLanded, which runs steps only while m_flyIns is empty. The landing icon's
    // callback still holds the record, so flyIn stays valid here.
    std::erase_if(m_flyIns, [](const auto& each) { return each->iconsLeft == 0; });
    RunLanded();
}

void LevelSceneFX::ShowUnarrived() {
    for (const auto& flyIn : m_flyIns)
        if (flyIn->iconsLeft > 0 && flyIn->unshown > 1e-9) {
            // Set to 0 before Announce, so that the balance it reads already includes the rest.
            const double rest = std::exchange(flyIn->unshown, 0);
            flyIn->iconsLeft = 0;
            Announce(flyIn->gold, rest);
        }
    // OnDestroy and OnQuit both come here; with the list empty a second call counts nothing.
    m_flyIns.clear();
    m_whenLanded.clear();
}

} // namespace game
