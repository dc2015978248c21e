// The display, the flags, the camera rig, the hit tints and the fog, on a bare match scene.

#include "core/ApplicationManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/DebugSwitches.h"
#include "data/profile/UserData.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Inspect.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Skin.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "match/CameraMovement.h"
#include "match/FlageImage.h"
#include "match/FogOfWar.h"
#include "match/GameView.h"
#include "match/MatEffects.h"
#include "match/MatchComponents.h"
#include "skills/SkillManager.h"
#include "ui/UiComponents.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

// Time moves only when a test steps it: the tests load the match stage, change a unit, flag,
// banner, camera target or effect, step the world with World::RunFrame or kit::Run, and read the
// resulting fields and boxes back. Frames are a thirtieth of a second, so a count of frames
// converts to seconds, as 90 frames to 3 s. The tests reach the scene through shared instances
// such as GameView, CameraMovement and DataManage, so the fixture loads the stage again for each
// test and clears the world after it.
constexpr float kFrame = 1.f / 30;

class MatchView : public testing::Test {
protected:
    // Objects a test creates are never destroyed by the test itself. They go with the stage here,
    // so no reference taken from the scene may be used after this.
    ~MatchView() override { World::Clear(); }

    // The initialiser does the whole set-up, so the stage is loaded while the fixture is being
    // constructed and the test body starts on a running scene.
    GameView& view = Loaded();

private:
    // The order counts: component kinds are registered first, then the application is initialised,
    // then the stage is loaded. The one frame run afterwards gives the loaded components their
    // start. GameView::Instance is dereferenced without a check, so the stage has to hold a
    // GameView that has set it by then.
    static GameView& Loaded() {
        RegisterCoreComponents();
        RegisterUiComponents();
        RegisterMatchComponents();
        RegisterSkillComponents();
        ApplicationManager::Init();
        Scenes::LoadNow("Match/Stage");
        World::RunFrame(kFrame);
        return *GameView::Instance;
    }
};

// Goes there and back: a viewport point is cast onto the ground, and GetCanvasPos turns that
// ground point into canvas units. Viewport (0.5, 0.5) has to come back as (0, 0) and viewport (1,
// 1) as half the canvas size, so the canvas origin is its centre and not a corner. Half a unit is
// allowed for rounding in the two projections.
TEST_F(MatchView, CanvasPositionIsMeasuredFromTheCentre) {
    Camera& camera = *view.worldCamera;
    const Vec3 centre = camera.ViewportToGround({0.5f, 0.5f});
    EXPECT_NEAR(glm::length(view.GetCanvasPos(centre)), 0, 0.5f);
    const Vec2 corner = view.GetCanvasPos(camera.ViewportToGround({1, 1}));
    const Vec2 half = view.rectCanvas->Size() / 2.f;
    EXPECT_NEAR(corner.x, half.x, 0.5f);
    EXPECT_NEAR(corner.y, half.y, 0.5f);
}

// The stored ranking is one below the place passed in, so place 12 is kept as 11. A second loss at
// place 3 would store 2 and a win would set isGameWin, so the unchanged values show that both
// later calls were ignored.
TEST_F(MatchView, TheFirstRecordedEndStands) {
    view.GameLose(12, true);
    EXPECT_TRUE(DataManage::Instance().isGameOver);
    EXPECT_EQ(DataManage::Instance().iRanking, 11);
    EXPECT_FALSE(view.Owner().IsActiveSelf());
    view.GameLose(3, true);
    view.GameWin();
    EXPECT_EQ(DataManage::Instance().iRanking, 11);
    EXPECT_TRUE(view.isLose);
    EXPECT_FALSE(view.isGameWin);
}

// The mirror of the loss case: once the win is recorded, GameLose may not set isLose. gameOverObj
// has to be set before GameWin, which takes the camera's new target from it.
TEST_F(MatchView, AWinTurnsTheCameraToTheLastFallenUnit) {
    Object& fallen = Object::Create("Fallen");
    view.gameOverObj = &fallen;
    view.GameWin();
    view.GameLose(4, true);
    EXPECT_TRUE(view.isGameWin);
    EXPECT_FALSE(view.isLose);
    EXPECT_EQ(CameraMovement::instance->camTarget.Get(), &fallen);
}

TEST_F(MatchView, OnlyAnAndroidPhoneWithVibrationOnShakes) {
    std::vector<std::string> shaken;
    // The listener holds a reference to the local `shaken` and is keyed by the fixture, so it has
    // to be removed under the same key before this function returns.
    OutsideCalls::Recorded().Add(this, [&](const OutsideCall& call) { shaken.push_back(call.ToJson()); });
    // Each pair fails just one way: the desktop and the iOS device have vibration on but are not
    // Android, and the Android phone has it off. None may send a call.
    for (const auto& [platform, on] :
         {std::pair{Platform::Desktop, true}, std::pair{Platform::Android, false}, std::pair{Platform::IOS, true}}) {
        Device::SetIdentity(platform);
        UserData::Instance().SetZhenDong(on);
        view.PlayHaptic(3);
    }
    EXPECT_THAT(shaken, testing::IsEmpty());
    Device::SetIdentity(Platform::Android);
    UserData::Instance().SetZhenDong(true);
    // Types 3, 2 and 1 run from the strongest and longest pulse to the weakest. 7 is no known type
    // and falls back to the pulse of type 1, which is why the last two expected entries are equal.
    for (const int type : {3, 2, 1, 7}) view.PlayHaptic(type);
    // One continuous pulse of the event's intensity, sharpness and length, with the light impact to fall back on.
    const auto pulse = [](const char* parameters) {
        return fmt::format(
            R"({{"target":"haptics","name":"Continuous","arguments":[{}],"properties":{{"fallback":"Light"}}}})",
            parameters);
    };
    EXPECT_EQ(shaken, (std::vector<std::string>{pulse("1.0,0.6,0.15"), pulse("0.7,0.4,0.1"), pulse("0.4,0.1,0.08"),
                                                pulse("0.4,0.1,0.08")}));
    OutsideCalls::Recorded().Remove(this);
}

// Shows that the timer isn't restarted by a second call. After 1 s and then 2.4 s the first call
// is 3.4 s old and the second only 2.4 s, yet the banner is already closed. With a restarted timer
// it would still be open at this point.
TEST_F(MatchView, BannerShrinksThreeSecondsAfterEachCall) {
    Object& banner = *view.battleInfoObj;
    EXPECT_NEAR(banner.LocalScale().y, 0, 1e-4f);
    view.ShowBattleInfo("第一条");
    kit::Run(1);
    EXPECT_NEAR(banner.LocalScale().y, 1, 1e-4f);
    view.ShowBattleInfo("第二条");
    EXPECT_EQ(view.battleInfoText->GetText(), "第二条");
    // The first call's shrink comes at 3.2 s although the second banner was shown at 1 s.
    kit::Run(2.4f);
    EXPECT_NEAR(banner.LocalScale().y, 0, 1e-4f);
}

TEST_F(MatchView, FloatingNumbersShowTheirSignAndReturnToThePool) {
    // The flags stand at the top, out of the numbers' way.
    for (const Ref<FlageImage>& flag : view.flags) flag->SetPos({0, 5000}, *view.rectCanvas, 1);
    // Lets the flags take their new places before the first number looks for room.
    World::RunFrame(kFrame);
    Object& unit = Object::Create("Unit");
    unit.SetPosition({3, 0, 4});
    // Large amounts are shortened to two decimals and a unit letter, 1234567 becoming "1.23 M".
    // The sign comes from the kind of number, as both amounts are passed in as positive.
    view.ShowDamage(unit, 1234567);
    view.ShowAddLife(unit, 25);
    std::vector<std::string> texts;
    for (const WorldText* text : view.fxParent->GetAllInChildren<WorldText>()) texts.push_back(text->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"-1.23 M", "+25"}));
    const Object& number = view.fxParent->Child(0);
    // The unit stands at height 0, so the number starts 0.8 above it.
    EXPECT_NEAR(number.Position().y, 0.8f, 1e-4f);
    kit::Run(0.3f);
    // The pop is played on the number's child, so the scale is read there and not on the number
    // itself. Above 1 at 0.3 s means that it grows past its full size.
    EXPECT_GT(number.Child(0).LocalScale().x, 1);
    kit::Run(1);
    EXPECT_TRUE(GameObjectManager::IsExist_New("DamageUI"));
    EXPECT_TRUE(GameObjectManager::IsExist_New("AddLifeUI"));
}

TEST_F(MatchView, HitsOnOneSpotSpreadOutAndAddUpWhereNoRoomIsLeft) {
    Object& unit = Object::Create("Unit");
    unit.SetPosition(view.worldCamera->ViewportToGround({0.5f, 0.5f}));
    // Thirty hits of 7 make 210. The labels may be fewer than the hits, since a hit without room
    // is added to a number already showing, but their sum must stay 210.
    for (int hit = 0; hit < 30; ++hit) view.ShowDamage(unit, 7);
    view.ShowAddLife(unit, 5);
    kit::Run(0.3f);
    std::vector<Rect> numbers;
    int damage = 0, healing = 0;
    // The first character decides which sum a label goes to and the rest is read as a whole
    // number, "-14" adding 14 to the damage. This works only while amounts are written out in
    // full: std::stoi would read a shortened "1.23 M" as 1. Labels outside the world, such as
    // those of the flags, are skipped.
    for (const VisibleLabel& label : Inspect::Labels()) {
        if (!label.inWorld) continue;
        numbers.push_back(label.rect);
        (label.text[0] == '-' ? damage : healing) += std::stoi(label.text.substr(1));
    }
    // Every hit is told, none twice, and no number covers another.
    EXPECT_EQ(damage, 210);
    EXPECT_EQ(healing, 5);
    // Keeps the test from passing on one label that has swallowed all the hits: they have to
    // spread out first.
    EXPECT_GT(numbers.size(), 4u);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(numbers[i].Intersect(numbers[j]).IsEmpty()) << i << " " << j;
}

bool Apart(const Rect& a, const Rect& b) {
    return a.Intersect(b).IsEmpty();
}

TEST_F(MatchView, NumbersKeepOffPlatesAndControlsAndStepAsideWhenAPlateComes) {
    const Box& canvas = *view.rectCanvas;
    FlageImage& flag = *view.flags.at(0);
    // Positions are handed in anew before each of the two frames. The inner loop sends every flag
    // to the top edge, `flag` included, so the SetPos after it has to come last to bring that one
    // back to `at`.
    const auto layOut = [&](Vec2 at) {
        for (int frame = 0; frame < 2; ++frame) {
            for (const Ref<FlageImage>& other : view.flags) other->SetPos({0, 5000}, canvas, 1);
            flag.SetPos(at, canvas, 1234);
            World::RunFrame(kFrame);
        }
    };
    // Collects the areas the view keeps clear, adds the plate of the flag under test, and checks
    // each number in the world against all of them. `when` names the phase in a failure message.
    // The count at the end keeps the check from passing because no number was showing.
    const auto expectClear = [&](const char* when) {
        std::vector<Rect> keepOff = view.KeepClear();
        keepOff.push_back(flag.Spot().plate);
        int numbers = 0;
        for (const VisibleLabel& label : Inspect::Labels()) {
            if (!label.inWorld) continue;
            ++numbers;
            for (const Rect& piece : keepOff) EXPECT_TRUE(Apart(label.rect, piece)) << when << " " << label.text;
        }
        EXPECT_GT(numbers, 0) << when;
    };
    layOut({0, -200});
    // Hits on a unit right under the plate, whose numbers would stand on it.
    const Rect plate = flag.Spot().plate;
    Object& unit = Object::Create("Unit");
    // The plate is in screen pixels while ViewportToGround takes fractions of the screen, hence
    // the division: a plate centred on the screen gives (0.5, 0.5). The unit then stands on the
    // ground point seen behind the plate.
    unit.SetPosition(view.worldCamera->ViewportToGround(plate.Center() / Vec2(Device::ScreenSize())));
    // The amounts run from 100 to 150 in steps of 10, so the label text in a failure message helps
    // to tell which number is meant.
    for (int hit = 0; hit < 6; ++hit) view.ShowDamage(unit, 100 + 10 * hit);
    World::RunFrame(kFrame);
    expectClear("popping up");
    // The team walks on, and its plate comes over the numbers showing.
    const Object& number = view.fxParent->Child(0);
    // A flag stands 96 units above the point given for its team. Subtracting 96 first puts the
    // flag itself on the number: for a number at (0, 50) the team goes to (0, -46) and the flag
    // back to (0, 50).
    layOut(view.GetCanvasPos(number.Position()) - Vec2(0, 96));
    expectClear("covered");
}

TEST_F(MatchView, FlagsStayInsideTheCanvas) {
    FlageImage& flag = *view.flags.at(0);
    const Box& canvas = *view.rectCanvas;
    const Vec2 half = canvas.Size() / 2.f;
    struct Case {
        Vec2 team, flag;
    };
    // The 96 units of lift are added before the position is limited to the canvas, with margins of
    // 35 at the sides and 15 at the top and bottom. A team at y = half.y would have its flag at
    // half.y + 96 and is held at half.y - 15. At x = -5000 only x is limited, and the lift stays
    // 96.
    const std::vector<Case> cases{
        {{0, 0}, {0, 96}},
        {{-5000, 0}, {-half.x + 35, 96}},
        {{5000, 0}, {half.x - 35, 96}},
        {{0, half.y}, {0, half.y - 15}},
        {{0, -5000}, {0, -half.y + 15}},
    };
    for (const Case& c : cases) {
        flag.SetPos(c.team, canvas, 1500);
        EXPECT_EQ(flag.image->Owner().Require<Box>().AnchoredPosition(), c.flag);
    }
    EXPECT_EQ(flag.rankText->GetText(), "1.50 K");
}

/// Where the flag's plate, pennant and skill icon stand on the screen.
Rect WholeFlag(const FlageImage& flag) {
    return flag.Spot().plate;
}

// Goes by the scale and not by the active state: a flag folded into the marker is shrunk to
// nothing.
bool Drawn(const FlageImage& flag) {
    return flag.image->Owner().LocalScale().x > 0;
}

// With six teams at the right edge and two pills, flags 0 and 1 keep compact plates, flag 2
// becomes the marker reading "+4" and flags 3 to 5 vanish, which leaves three drawn. Twelve at the
// bottom give "+10". Three at one side, or four on one spot in mid-screen, keep their full flags
// and only move apart.
TEST_F(MatchView, FlagsOfOnePlaceSpreadOffEachOtherAndTheControls) {
    const Box& canvas = *view.rectCanvas;
    struct Case {
        Vec2 team;
        int count;
        int pills; ///< Compact plates of their own; then one marker counts the rest.
    };
    // Teams off the screen at one side, at the bottom behind the buttons, and a crowd on one spot in the middle.
    const std::vector<Case> cases{
        {{5000, 200}, 3, 0}, {{5000, 200}, 6, 2}, {{0, -5000}, 4, 2}, {{0, -5000}, 12, 2}, {{0, 0}, 4, 0}};
    for (const Case& c : cases) {
        for (int frame = 0; frame < 2; ++frame) {
            for (int team = 0; team < c.count; ++team) {
                view.flags.at(team)->SetName("电脑" + std::to_string(team + 1));
                view.flags.at(team)->SetPos(c.team, canvas, 1);
            }
            World::RunFrame(kFrame);
        }
        const std::vector<Rect> controls = view.KeepClear();
        int drawn = 0;
        for (int team = 0; team < c.count; ++team) {
            const FlageImage& flag = *view.flags.at(team);
            // The marker is the first flag after the pills, so with two pills it is index 2.
            // Without pills there is no marker.
            const bool marker = c.pills > 0 && team == c.pills;
            // Beyond a few on one edge, the flags fold into one marker that counts them.
            EXPECT_EQ(Drawn(flag), c.pills == 0 || team <= c.pills) << c.count << " " << team;
            if (!Drawn(flag)) continue;
            ++drawn;
            const Rect plate = WholeFlag(flag);
            EXPECT_FALSE(plate.IsEmpty());
            // Flags vanish from the highest index down, so every lower index is drawn too and has
            // a real plate to compare with. Each pair is met once.
            for (int other = 0; other < team; ++other)
                EXPECT_TRUE(Apart(plate, WholeFlag(*view.flags.at(other))))
                    << c.team.x << " " << team << " " << other << " " << plate.x << "," << plate.y << " " << plate.width
                    << "x" << plate.height << " vs " << WholeFlag(*view.flags.at(other)).x << ","
                    << WholeFlag(*view.flags.at(other)).y << " " << WholeFlag(*view.flags.at(other)).width;
            for (const Rect& control : controls) EXPECT_TRUE(Apart(plate, control)) << c.team.y << " " << team;
            // Pinned flags beside others fold into a plate of their team's colour.
            EXPECT_EQ(flag.teamColor->Owner().LocalScale().x == 0, c.pills > 0) << c.team.x << " " << team;
            // The marker stands for several teams and is checked by its count. A pill has lost its
            // pennant, so its plate has to carry the team's colour instead.
            if (marker) {
                EXPECT_EQ(flag.rankText->GetText(), "+" + std::to_string(c.count - c.pills)) << c.count;
            } else if (c.pills > 0) {
                EXPECT_EQ(flag.image->color, flag.teamColor->color);
            }
        }
        EXPECT_EQ(drawn, c.pills > 0 ? c.pills + 1 : c.count);
        // Sends all flags to the top edge before the next case. Otherwise the twelve teams of one
        // case would still crowd the place where the following one puts its four.
        for (const Ref<FlageImage>& flag : view.flags) flag->SetPos({0, 5000}, canvas, 1);
    }
}

/// What of a flag's caption and bubble shows, each with the room it takes; the bubble's tail counts.
std::vector<Rect> Notes(const FlageImage& flag) {
    std::vector<Rect> notes;
    // Being active isn't enough: a caption or bubble can be active and scaled to zero, and then it
    // takes no room and is left out.
    if (flag.skillZiti->IsActiveSelf() && flag.skillZiti->LocalScale().x > 0)
        notes.push_back(ScreenRectOf(*flag.skillZiti));
    if (flag.talkObj->IsActiveSelf() && flag.talkObj->LocalScale().x > 0) {
        Rect bubble = ScreenRectOf(*flag.talkObj);
        for (const Object* part : flag.talkObj->Children())
            if (part->Get<Box>()) {
                const Rect tail = ScreenRectOf(*part);
                // Grows the rectangle to hold both. A bubble from (0, 0) to (100, 40) with a tail
                // reaching down to y = -10 becomes (0, -10) to (100, 40).
                bubble = Rect::FromCorners(glm::min(bubble.Min(), tail.Min()), glm::max(bubble.Max(), tail.Max()));
            }
        notes.push_back(bubble);
    }
    return notes;
}

TEST_F(MatchView, CaptionsAndBubblesKeepOffEveryPlateAndOnTheScreen) {
    const Box& canvas = *view.rectCanvas;
    const Rect screen = canvas.ScreenRect();
    for (const Ref<FlageImage>& flag : view.flags) flag->SetPos({0, 5000}, canvas, 1);
    // Takes the left edge, the middle and the right edge in turn. The three teams stand only 30
    // units apart in height, so their plates, captions and bubbles compete for the same space.
    // Each team casts a different skill, because equal captions would wait for one another.
    for (const float side : {-5000.f, 0.f, 5000.f}) {
        for (int team = 0; team < 3; ++team) {
            FlageImage& flag = *view.flags.at(team);
            flag.SetName("电脑" + std::to_string(team + 1));
            flag.ShowSkillZiti(1000 * (team + 1));
            flag.ShowTalk("在座的各位都是辣鸡！");
        }
        for (int frame = 0; frame < 2; ++frame) {
            for (int team = 0; team < 3; ++team) view.flags.at(team)->SetPos({side, -100.f + 30 * team}, canvas, 1);
            World::RunFrame(kFrame);
        }
        std::vector<Rect> plates, notes;
        for (const Ref<FlageImage>& flag : view.flags)
            if (Drawn(*flag)) plates.push_back(WholeFlag(*flag));
        // Three teams with a caption and a bubble each make six notes at the most, of which at
        // least four have to be showing.
        for (int team = 0; team < 3; ++team) std::ranges::copy(Notes(*view.flags.at(team)), std::back_inserter(notes));
        // Some may wait for room, but most find it.
        EXPECT_GE(notes.size(), 4u) << side;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_GE(notes[i].x, screen.x - 0.5f) << side;
            EXPECT_LE(notes[i].Max().x, screen.Max().x + 0.5f) << side;
            for (const Rect& plate : plates) EXPECT_TRUE(Apart(notes[i], plate)) << side << " " << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(Apart(notes[i], notes[j])) << side << " " << i;
        }
    }
}

TEST_F(MatchView, CaptionsTakeTurnsAtMostFourAtOnceEachBesideItsOwnPlate) {
    // Seven casts at frame 0 meet two limits: four captions at a time, and no skill named twice at
    // once. Teams 0, 2, 3 and 5 go first. Teams 1 and 4 wait because they repeat skill 1000, and
    // team 6 with skill 1001 waits for a free place.
    const Box& canvas = *view.rectCanvas;
    // Seven heroes across the screen cast at once, three of them the same skill.
    const std::vector<int> skills{1000, 1000, 2000, 3000, 1000, 4000, 1001};
    for (int frame = 0; frame < 90; ++frame) {
        for (std::size_t team = 0; team < view.flags.size(); ++team) {
            const bool casting = team < skills.size();
            const std::size_t rowOf = team / 4;
            const auto column = static_cast<float>(team % 4), row = static_cast<float>(rowOf);
            // The casting teams stand in rows of four, 200 apart across and 250 apart in height.
            // The row comes from an integer division made before the cast to float: team 5 is row
            // 1, column 1, at (-100, -150). The remaining flags go to the top edge.
            view.flags[team]->SetPos(casting ? Vec2(-300 + 200 * column, -400 + 250 * row) : Vec2(0, 5000), canvas, 1);
        }
        if (frame == 0)
            for (std::size_t team = 0; team < skills.size(); ++team) view.flags[team]->ShowSkillZiti(skills[team]);
        World::RunFrame(kFrame);
        std::vector<int> named;
        for (std::size_t team = 0; team < skills.size(); ++team) {
            const FlageImage& flag = *view.flags[team];
            if (!flag.skillZiti->IsActiveSelf() || flag.skillZiti->LocalScale().x == 0) continue;
            named.push_back(skills[team]);
            // Beside its plate, not somewhere it could be taken for another's.
            const Rect plate = WholeFlag(flag), caption = *flag.Spot().caption;
            // The gap between two rectangles, taken per axis and zero on an axis where they
            // overlap. A caption 6 units to the right of its plate and 8 above it is 10 away and
            // passes the limit of 12.
            const Vec2 apart = glm::max(Vec2(0), glm::max(plate.Min() - caption.Max(), caption.Min() - plate.Max()));
            EXPECT_LE(glm::length(apart), 12) << frame << " " << team;
        }
        EXPECT_LE(named.size(), 4u) << frame;
        // std::ranges::adjacent_find compares neighbours only, so the list has to be sorted for
        // equal skills to meet. The exact lists below rely on the order as well.
        std::ranges::sort(named);
        EXPECT_EQ(std::ranges::adjacent_find(named), named.end()) << frame;
        // Every skill named gets its turn; the third cast of one skill comes too late and gives up.
        if (frame == 0) {
            EXPECT_EQ(named, (std::vector<int>{1000, 2000, 3000, 4000}));
        } else if (frame == 40) {
            // About 1.3 s in, the first four are gone. The second cast of skill 1000 and the
            // waiting 1001 have taken their turn.
            EXPECT_EQ(named, (std::vector<int>{1000, 1001}));
        } else if (frame == 75) {
            EXPECT_TRUE(named.empty());
        }
    }
}

TEST_F(MatchView, PowerSwitchHidesOnlyThePlateAndThePower) {
    // Flags count from 0 but the skins from 1, so this third flag is compared with the colour of
    // warrior_3 at the end.
    FlageImage& flag = *view.flags.at(2);
    flag.SetName("张飞");
    DebugSwitches::ZHANLIShow = false;
    // No frame is run before the checks, so SetPos itself has to apply the switch. The plate is
    // hidden through its alpha and the power text by switching its object off, while the name
    // stays.
    flag.SetPos({0, 0}, *view.rectCanvas, 10);
    EXPECT_EQ(flag.image->color.a, 0);
    EXPECT_FALSE(flag.rankText->Owner().IsActiveSelf());
    // The power icon goes with the power text.
    std::vector<std::string> shown;
    for (const Image* picture : flag.Owner().GetAllInChildren<Image>())
        if (picture->GetPicture()) shown.push_back(picture->GetPicture()->Path());
    EXPECT_THAT(shown, testing::Not(testing::Contains("Icons/power")));
    EXPECT_TRUE(flag.nameText->Owner().IsActive());
    EXPECT_EQ(flag.GetNname(), "张飞");
    // A name is free text, so markup in it has to appear as typed and must not colour the label.
    flag.SetName("<color=#FF0000>红</color>");
    EXPECT_EQ(flag.nameText->PlainText(), "<color=#FF0000>红</color>");
    // Each flag wears its team's colour.
    EXPECT_EQ(flag.teamColor->color, Skin::Load("CharactersModeColor/warrior/warrior_3")->team);
}

TEST_F(MatchView, TalkOnAHiddenFlagShowsButNeverHides) {
    FlageImage& shown = *view.flags.at(0);
    FlageImage& hidden = *view.flags.at(1);
    // Has to come before ShowTalk: the bubble's timer doesn't run on an inactive flag. The bubble
    // therefore keeps its own active state after the 2.1 s that close the other one, although
    // nobody can see it under its inactive parent.
    hidden.Owner().SetActive(false);
    shown.ShowTalk("来战！");
    hidden.ShowTalk("快跑");
    EXPECT_TRUE(hidden.talkObj->IsActiveSelf());
    EXPECT_EQ(hidden.talkText->GetText(), "快跑");
    kit::Run(2.1f);
    EXPECT_FALSE(shown.talkObj->IsActiveSelf());
    EXPECT_TRUE(hidden.talkObj->IsActiveSelf());
}

TEST_F(MatchView, AFlagAtTheSideIsDrawnWhole) {
    FlageImage& flag = *view.flags.at(4);
    flag.SetName("电脑12");
    const Box& canvas = *view.rectCanvas;
    for (const float team : {-5000.f, 0.f, 5000.f}) {
        flag.SetPos({team, 0}, canvas, 123456);
        World::RunFrame(kFrame);
        // Keeping the flag's anchor inside the canvas wouldn't be enough, as the plate and the
        // pennant both extend sideways from it. Their real screen edges are measured at the left,
        // in the middle and at the right.
        for (const Box* part : {&flag.Owner().Require<Box>(), &flag.teamColor->Owner().Require<Box>()}) {
            EXPECT_GE(part->ScreenRect().x, -0.5f) << team;
            EXPECT_LE(part->ScreenRect().Max().x, canvas.ScreenRect().Max().x + 0.5f) << team;
        }
    }
}

TEST_F(MatchView, ALongNameWidensItsPennantInsteadOfShrinking) {
    FlageImage& flag = *view.flags.at(3);
    // The names run from one character to ten. The font may lose a tenth of its nominal size at
    // most, 20 going no lower than 18, so the pennant has to take up the length, but never more
    // than half the canvas width.
    for (const char* name : {"我", "电脑4", "天下无敌小霸王", "一二三四五六七八九十"}) {
        flag.SetName(name);
        flag.SetPos({0, 0}, *view.rectCanvas, 10);
        World::RunFrame(kFrame);
        EXPECT_GE(flag.nameText->Layout().fontSize, flag.nameText->FontSize() * 0.9f) << name;
        const Rect pennant = ScreenRectOf(flag.teamColor->Owner());
        EXPECT_LE(pennant.width, view.rectCanvas->ScreenRect().width / 2) << name;
    }
}

TEST_F(MatchView, CaptionWithoutPictureShowsNothing) {
    FlageImage& flag = *view.flags.at(0);
    flag.ShowSkillZiti(999);
    EXPECT_FALSE(flag.skillZiti->IsActiveSelf());
}

TEST_F(MatchView, CameraReachesItsTargetAtOnceThenSmooths) {
    CameraMovement& rig = *CameraMovement::instance;
    rig.rotationForce = 1.5f;
    Object& target = Object::Create("Target");
    target.SetPosition({10, 0, 0});
    rig.camTarget = &target;
    kit::Run(0.2f);
    // The target at (10, 0, 0) puts the rig at (10, 21, -30), an offset of (0, 21, -30). The yaw
    // of 15 degrees matches the target's x times rotationForce, 10 * 1.5.
    EXPECT_NEAR(glm::distance(rig.Owner().Position(), Vec3(10, 21, -30)), 0, 0.01f);
    EXPECT_NEAR(rig.Owner().Euler().y, 15, 0.01f);
    EXPECT_NEAR(rig.Owner().Euler().x, 35, 0.01f);
    kit::Run(0.5f);
    target.SetPosition({-10, 0, 0});
    World::RunFrame(kFrame);
    // The target has jumped from x = 10 to -10. After one frame the rig must have left 10 but
    // still be on the near side of 0, short of half the way, which rules out a snap.
    const float x = rig.Owner().Position().x;
    EXPECT_LT(x, 10);
    EXPECT_GT(x, 0);
}

// With isSetRotation on, positionx and rotationy replace what would follow from the target: x
// stays at -3 although the target is at 10, and the yaw is 20. Only the pitch takes time, climbing
// from 10 to about 37 degrees within 1.2 s.
TEST_F(MatchView, FixedRotationHoldsTheYawAndRaisesThePitch) {
    CameraMovement& rig = *CameraMovement::instance;
    rig.isSetRotation = true;
    rig.rotationy = 20;
    rig.positionx = -3;
    rig.Owner().SetLocalEuler({10, 0, 0});
    Object& target = Object::Create("Target");
    target.SetPosition({10, 0, 5});
    rig.camTarget = &target;
    kit::Run(0.2f);
    EXPECT_NEAR(rig.Owner().Position().x, -3, 1e-4f);
    EXPECT_NEAR(rig.Owner().Euler().y, 20, 0.01f);
    EXPECT_GT(rig.Owner().Euler().x, 10);
    kit::Run(1);
    EXPECT_NEAR(rig.Owner().Euler().x, 37, 1.5f);
}

TEST_F(MatchView, ASwitchedTargetIsFollowedForItsTimeThenGivenBack) {
    CameraMovement& rig = *CameraMovement::instance;
    Object& team = Object::Create("Team");
    Object& overview = Object::Create("Overview");
    // Target and smoothness are set before the switch because these are the values it has to give
    // back.
    rig.camTarget = &team;
    rig.smoothness = 0.5f;
    rig.SwitchTargetTemp(overview, 1, 0.01f);
    EXPECT_EQ(rig.camTarget.Get(), &overview);
    EXPECT_EQ(rig.smoothness, 0.01f);
    kit::Run(1.1f);
    EXPECT_EQ(rig.camTarget.Get(), &team);
    // The two values return at different times. At 1.1 s the target is the team again but the
    // temporary smoothness still holds, so the way back uses it too, and by 2.1 s the old 0.5 is
    // restored.
    EXPECT_EQ(rig.smoothness, 0.01f);
    kit::Run(1);
    EXPECT_EQ(rig.smoothness, 0.5f);
}

TEST_F(MatchView, MarkersFaceTheCameraAndBuildingsRemoveOnlyNeutrals) {
    CameraMovement& rig = *CameraMovement::instance;
    rig.Owner().SetPosition({0, 21, -30});
    Object& marker = Object::Create("Marker");
    marker.Add<CameraFacingCtrl>();
    Object& text = Object::Create("Text");
    text.SetPosition({0, 1, 0});
    text.Add<LookAtCameraTextDamage>();
    World::RunFrame(kFrame);
    const Quat camera = rig.mainCamera->Rotation();
    // The two components face differently. The marker takes the camera's own viewing direction
    // wherever it stands, while the damage text turns its forward axis from its own place toward
    // the rig.
    EXPECT_NEAR(glm::distance(marker.Forward(), camera * kForward), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(text.Forward(), glm::normalize(rig.Owner().Position() - text.Position())), 0, 1e-3f);

    // None of the three objects is given a position, so their colliders overlap the building's
    // trigger. The tag alone decides: "Character" is removed and "Team3" stays.
    Object& building = Object::Create("Building");
    building.Add<Collider>().SetTrigger(true);
    building.Add<Building>();
    Object& neutral = Object::Create("Neutral");
    neutral.SetTag("Character");
    neutral.Add<Collider>();
    Object& soldier = Object::Create("Soldier");
    soldier.SetTag("Team3");
    soldier.Add<Collider>();
    kit::Run(0.1f);
    EXPECT_EQ(Object::Find("Neutral"), nullptr);
    EXPECT_NE(Object::Find("Soldier"), nullptr);
}

TEST_F(MatchView, SmoothDampNeverOvershoots) {
    Vec3 velocity(0);
    Vec3 position(0);
    // 200 frames are about 6.7 s, over thirteen times the smoothing time of 0.5 s, so the value
    // has settled. `velocity` is carried from call to call by reference and has to start at zero.
    for (int i = 0; i < 200; ++i) {
        position = SmoothDamp(position, {10, 0, 0}, velocity, 0.5f, kFrame);
        EXPECT_LE(position.x, 10);
    }
    EXPECT_NEAR(position.x, 10, 1e-3f);
}

TEST_F(MatchView, ASecondHitRestartsTheFlashWithoutASecondOverlay) {
    Object& unit = Object::Create("Unit");
    Model& body = Object::Create("Body", &unit).Add<Model>();
    Model& horse = Object::Create("Horse", &unit).Add<Model>();
    HittedMatEffect& flash = unit.Add<HittedMatEffect>();
    flash.Active();
    flash.SetColor({1, 0, 0, 1});
    EXPECT_EQ(body.Overlays().size(), 1u);
    EXPECT_EQ(horse.Overlays().size(), 1u);
    EXPECT_NEAR(flash.mMat->allPower, 0.9f, 1e-6f);
    kit::Run(0.1f);
    flash.Active();
    // 0.1 s of the flash has passed, so a remaining life of 0.2 s again means that the second hit
    // refilled it. The 0.3 s run below then outlasts it.
    EXPECT_NEAR(flash.mLife, 0.2f, 1e-6f);
    EXPECT_EQ(body.Overlays().size(), 1u);
    kit::Run(0.3f);
    EXPECT_FALSE(flash.mbActive);
    EXPECT_EQ(flash.mMat->allPower, 0);

    // A slowed unit that is hidden ends its tint at once.
    JiansuMatEffect& slow = unit.Add<JiansuMatEffect>();
    slow.Active();
    slow.SetLifeTime(5);
    World::RunFrame(kFrame);
    EXPECT_EQ(slow.mMat->alphaPower, 1);
    slow.mLife = 0;
    slow.Step();
    EXPECT_FALSE(slow.mbActive);
    // Ended effects leave their overlays on the model and only turn their power down: one from the
    // flash and one from the slowing, although both are over.
    EXPECT_EQ(body.Overlays().size(), 2u);
}

TEST_F(MatchView, FogClearsInsideTheBoxAndReturnsPartlyOutside) {
    FogOfWarTeam& grid = *FogOfWarTeam::GetTeam(0);
    kit::Run(0.5f);
    EXPECT_EQ(grid.GetFogValue({0, 0, 0}), 0);
    EXPECT_EQ(grid.GetFogValue({55, 0, 55}), 0);
    EXPECT_EQ(grid.GetFogValue({500, 0, 0}), 255);
    view.fogOfWarUnit->boxSize = Vec2(40);
    kit::Run(0.5f);
    EXPECT_EQ(grid.GetFogValue({0, 0, 0}), 0);
    EXPECT_EQ(grid.GetFogValue({19, 0, -19}), 0);
    // The first box cleared this spot, as it reached past (55, 55). The new box of 40 reaches 20
    // to each side, so 30 is outside and the fog comes back to about half of 255, while a spot
    // never seen stays at 255.
    EXPECT_NEAR(grid.GetFogValue({30, 0, 0}), 127, 1);
}

} // namespace
} // namespace game
