// The soldier windows that no flow opens, opened by hand, and the pointer drag tool in a match.

#include "progression/DormantSoldierWindows.h"
#include "app/Launch.h"
#include "battle/Character.h"
#include "battle/PlayerManager.h"
#include "core/ApplicationManager.h"
#include "engine/gui/Box.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kFrame = 1.f / 30;

// The constructor loads no scene, because the tests need different ones: the card and panel tests
// use the showroom, the drag test a match. Each test must therefore load its scene before it opens
// a window or looks for a unit.
class DormantSoldierWindows : public testing::Test {
protected:
    DormantSoldierWindows() {
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
    }
    ~DormantSoldierWindows() override { World::Clear(); }

    template <class Window>
    static Window& Open(const std::string& name) {
        return dynamic_cast<Window&>(*UIManager::OpenUIWindow(name));
    }
    /// Whether a real tap turns the card.
    static bool TapTurns(BuySoldierCard& card) {
        // The point is taken from the card's box as it is laid out now, so a newly opened window
        // needs a moment to run before its cards can be tapped.
        const Vec2 centre = card.Owner().Require<Box>().ScreenRect().Center();
        Press(PointerInput::Kind::Down, centre);
        Press(PointerInput::Kind::Up, centre);
        kit::Run(0.3f);
        // This reads the card's flag, not the change in it, so a card that was open before the tap
        // would also give true.
        return card.isOpen;
    }
    // Each event gets a frame of its own, so a Down and an Up are never handled in the same frame.
    static void Press(PointerInput::Kind kind, Vec2 point) {
        Input::Push(PointerInput{kind, point});
        World::RunFrame(kFrame);
    }
};

TEST_F(DormantSoldierWindows, TheRepickGreysTheFirstCardAndLetsOneMoreTurn) {
    Scenes::LoadNow("Showroom");
    auto& window = Open<BuySoldierWindow>("BuySoldierWindow");
    kit::Run(0.1f);
    ASSERT_EQ(window.card.size(), 5u);
    EXPECT_EQ(window.titleText->GetText(), "选择一张卡片");
    EXPECT_FALSE(window.videoBtn->IsActiveSelf());

    BuySoldierCard& first = *window.card[0];
    first.OnClickOpenCard();
    kit::Run(1);
    EXPECT_TRUE(first.gameInfo->IsActiveSelf());
    EXPECT_EQ(window.oldCard.Get(), &first);
    EXPECT_TRUE(window.videoBtn->IsActiveSelf());
    EXPECT_TRUE(window.rewardBtn->IsActiveSelf());
    // With one card turned, the others refuse a tap until the video button grants the second pick.
    EXPECT_FALSE(TapTurns(*window.card[2]));

    window.OnClickVideo();
    EXPECT_EQ(window.titleText->GetText(), "重选一张卡片");
    EXPECT_TRUE(first.gameGrey->IsActiveSelf());
    EXPECT_FALSE(first.gameInfo->IsActiveSelf());
    // The flag is cleared by hand so that a true result from the next tap could only come from the
    // card turning again.
    first.isOpen = false;
    EXPECT_FALSE(TapTurns(first));

    // A second turn moves the last card, not the first.
    EXPECT_TRUE(TapTurns(*window.card[3]));
    kit::Run(1);
    EXPECT_EQ(window.oldCard.Get(), &first);
    EXPECT_EQ(window.nowCard.Get(), window.card[3].Get());
    EXPECT_FALSE(window.videoBtn->IsActiveSelf());
    EXPECT_TRUE(window.rewardBtn->IsActiveSelf());

    // Opening again deals five fresh cards.
    UIManager::CloseUIWindow(window, false);
    kit::Run(0.1f);
    Open<BuySoldierWindow>("BuySoldierWindow");
    kit::Run(0.1f);
    // The reference from the first opening is read again here, so the test relies on the window
    // object being kept and reused. Five cards, not ten, show that the old ones were removed.
    EXPECT_EQ(window.card.size(), 5u);
    EXPECT_FALSE(window.oldCard);
}

TEST_F(DormantSoldierWindows, PanelsShowTheKindsLevelsAndPictures) {
    Scenes::LoadNow("Showroom");
    auto& free = Open<FreeUpSoldierWindow>("FreeUpSoldierWindow");
    free.InitSoldier(7, CharacterProfession::Knight);
    EXPECT_EQ(free.text1->GetText(), "7级");
    EXPECT_EQ(free.text2->GetText(), "9级");
    EXPECT_EQ(free.icon1->GetPicture(), free.icon2->GetPicture());
    // Two missing pictures would also count as equal, so one of them has to be checked as present.
    EXPECT_NE(free.icon1->GetPicture(), nullptr);

    auto& info = Open<SoldierInfoWindow>("SoldierInfoWindow");
    info.InitData(1);
    EXPECT_EQ(info.Name->GetText(), "弓箭手");
    EXPECT_EQ(info.level->GetText(), "1");
    EXPECT_NE(info.fightingNum->GetText(), "0");
}

TEST_F(DormantSoldierWindows, ADragMovesTheUnitUnderThePointerOnly) {
    Scenes::LoadNow("Match/Game");
    kit::Run(0.5f);
    Object& tool = Object::Create("Drag");
    tool.Add<SoldiersSelect>();
    Object& hero = PlayerManager::Instance()->characters.front()->Owner();
    const Camera& camera = *Camera::Main();
    const Vec2 screen(Device::ScreenSize());
    // The viewport runs from 0 to 1 on each axis, so multiplying by the screen size gives pixels:
    // 0.5 on a screen 1000 wide is 500.
    const Vec2 onHero = Vec2(camera.WorldToViewport(hero.Position())) * screen;
    const Vec2 empty = onHero + Vec2(0, 300);

    // A press on empty ground drags nothing, even when it moves over a unit.
    const Vec3 before = hero.Position();
    Press(PointerInput::Kind::Down, empty);
    Press(PointerInput::Kind::Move, onHero);
    Press(PointerInput::Kind::Move, onHero + Vec2(40, 0));
    // The match is running and the unit may shift a little on its own during these frames, so half
    // a unit of movement is allowed.
    EXPECT_NEAR(glm::distance(hero.Position(), before), 0, 0.5f);
    Press(PointerInput::Kind::Up, onHero);

    Press(PointerInput::Kind::Down, onHero);
    Press(PointerInput::Kind::Move, onHero + Vec2(100, 0));
    EXPECT_GT(hero.Position().x - before.x, 1);
    // The drag moves the unit across the ground only and leaves its height at zero.
    EXPECT_EQ(hero.Position().y, 0);
    Press(PointerInput::Kind::Up, onHero + Vec2(100, 0));
}

} // namespace
} // namespace game
