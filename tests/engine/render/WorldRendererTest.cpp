/*
 * Covers the path from mesh markup to the finished picture: shapes and their coarse cuts, skins,
 * scattered props, animation, effects, trails, cameras and screen effects. The stage fixture loads
 * one small scene; its tests change an object, let time pass with Play where that matters, and
 * read the colour over a point of the ground with Seen. Seen captures a new picture at each call,
 * so a change shows without running a frame. Quality level, time scale and the see-through focus
 * are set through static calls and do not belong to the fixture's objects.
 */
#include "engine/anim/Animator.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/EffectLayer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>

namespace engine {
namespace {

constexpr int kSide = 100;
constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00, kPlain = 0xFFFFFF;

void Play(int tenths) {
    // Fixed steps of 0.1 s: Play(7) is seven frames and 0.7 s at normal time scale.
    for (int frame = 0; frame < tenths; ++frame) World::RunFrame(0.1f);
}

class Stage : public testing::Test {
protected:
    Stage() { Device::SetScreenSize({kSide, kSide}); }

    /// The pixel of the picture over a point of the ground.
    glm::ivec2 PixelAt(float x, float z) const {
        const Vec2 at = camera.WorldToViewport({x, 0, z});
        // Viewport heights run upwards and picture rows downwards, hence 1 - y: the viewport point
        // (0.25, 0.75) is pixel (25, 25).
        return {static_cast<int>(at.x * kSide), static_cast<int>((1 - at.y) * kSide)};
    }
    /// The colour drawn over a point of the ground, each channel rounded to none or full.
    int Seen(float x, float z) const {
        const glm::ivec2 pixel = PixelAt(x, z);
        const Color color = Renderer::Capture().At(pixel.x, pixel.y);
        // Rounding hides shading, so that a colour can be compared exactly: (0.9, 0.6, 0.1)
        // becomes 0xFFFF00.
        return (color.r > 0.5f ? kRed : 0) | (color.g > 0.5f ? kGreen : 0) | (color.b > 0.5f ? kBlue : 0);
    }

    // The order of these members matters: the model is found under root and the animator on the
    // model's owner, so each must be declared after the one it uses.
    Object& root = Instantiate("Render/Stage");
    Camera& camera = *Camera::Main();
    Model& model = root.FindChild("Figure")->Require<Model>();
    Animator& animator = model.Owner().Require<Animator>();
};

/// Positive where every face looks outwards.
float Volume(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.Vertices().at(mesh.Indices().at(i)).position; };
    float volume = 0;
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
    // Over a closed mesh the parts outside it cancel; a face turned inwards counts with the wrong
    // sign.
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Shapes, EnclosePositiveVolumeWithOutwardFaces) {
    // The volumes follow from the sizes: the cone is a third of π · 1² · 3, the tube π · 1² · 2,
    // and the plate an L of area 3 with depth 2. The mirrored box counts twice; if its copy kept
    // the old winding, the sum would be 0 instead of 2.
    const std::pair<const char*, float> cases[] = {
        {R"(<box size="1 2 3"/>)", 6},
        {R"(<sphere radius="1" sides="64"/>)", 4 * kPi / 3},
        {R"(<cone radius="1" height="3" sides="64"/>)", kPi},
        {R"(<tube path="0 0 0 1, 0 -2 0 1" sides="64"/>)", 2 * kPi},
        {R"(<plate points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" depth="2"/>)", 6},
        {R"(<box size="1" at="2 0 0" mirror="true"/>)", 2},
    };
    for (const auto& [shape, expected] : cases) {
        const Mesh mesh(Markup::FromText("<mesh>" + std::string(shape) + "</mesh>", "shape")->root);
        // The tolerance leaves room for round shapes, whose 64 flat sides enclose slightly less
        // than the true curve.
        EXPECT_NEAR(Volume(mesh), expected, 0.03f) << shape;
    }
}

TEST(Shapes, ACoarseCutKeepsPartsAndMaterialsWithFewerTriangles) {
    const Mesh mesh(Markup::FromText(R"(<mesh material="skin">
        <part name="head" pivot="0 1 0"><sphere radius="1" sides="9" rings="4"/></part>
        <lathe profile="1 0, 1 1" sides="12" material="cloth"/>
        <clip name="idle" length="1"><track part="head" turn="0, 0 10 0"/></clip></mesh>)",
                                     "shape")
                        ->root);
    const Mesh& coarse = mesh.Coarse();
    ASSERT_NE(&coarse, &mesh);
    // In whole numbers: the coarse cut must have less than 80 percent of the indices.
    EXPECT_LT(coarse.Indices().size() * 5, mesh.Indices().size() * 4);
    // Part and material names must agree in content and order, so that the same clips and skins
    // fit both cuts.
    EXPECT_EQ(coarse.PartNames(), mesh.PartNames());
    EXPECT_EQ(coarse.Materials(), mesh.Materials());
    EXPECT_GT(Volume(coarse), 0);

    // Boxes have nothing to cut.
    const Mesh boxes(Markup::FromText(R"(<mesh><box size="1"/><box size="2" at="0 2 0"/></mesh>)", "shape")->root);
    // Compares addresses: with nothing to save, the mesh is its own coarse cut.
    EXPECT_EQ(&boxes.Coarse(), &boxes);
}

TEST(Shapes, RefuseBrokenMarkup) {
    // In turn: an unknown shape, an unknown attribute, a profile of a single point, and a track
    // with two keys but only one time.
    for (const std::string content : {R"(<blob/>)", R"(<box size="1" colour="#fff"/>)", R"(<lathe profile="1 0"/>)",
                                      R"(<clip name="a"><track part="root" move="0, 1" times="0"/></clip>)"})
        EXPECT_THROW(Mesh(Markup::FromText("<mesh>" + content + "</mesh>", "shape")->root), MarkupError) << content;
}

TEST(Skins, ComeFromTheListByFamilyAndNumber) {
    const auto skin = [](const std::string& path) { return Resources::Load<Skin>("CharactersModeColor/" + path); };
    ASSERT_TRUE(skin("archer/archer_13") && skin("diaochan/diaochan_qi_13"));
    // Compares the colours, not the pointers: the same number gives equal skins in different
    // families.
    EXPECT_EQ(*skin("archer/archer_13"), *skin("diaochan/diaochan_qi_13"));
    EXPECT_NE(*skin("archer/archer_1"), *skin("archer/archer_13"));
    // Numbers outside the list, a name that does not match its folder, and a name without a number
    // give no skin.
    for (const char* missing : {"archer/archer_0", "archer/archer_14", "archer/bowman_1", "archer/archer"})
        EXPECT_FALSE(skin(missing)) << missing;
}

TEST(Scenery, KeepsScatteredPropsApartAndOutOfTheHole) {
    const Object& meadow = *Instantiate("Sample/Stage").FindChild("Meadow");
    std::vector<Vec3> trees;
    for (const Scenery::Prop& prop : meadow.Require<Scenery>().Props()) {
        // Comparing pointers works because loading the same path again gives the same mesh.
        if (prop.mesh != Resources::Load<Mesh>("Models/Props/Tree")) continue;
        // The fourth column of the matrix is the position.
        const Vec3 at = prop.placement[3];
        // Being outside along one axis is enough: (7, 0) is clear of the hole, (6, 7) is in it.
        EXPECT_TRUE(std::abs(at.x) >= 6.5f || std::abs(at.z) >= 8);
        for (const Vec3 other : trees) EXPECT_GE(Distance(at, other), 3);
        trees.push_back(at);
    }
    // Without this the loop would pass on a meadow with no trees.
    EXPECT_GT(trees.size(), 10u);
}

TEST_F(Stage, TriggersWaitForAOneOffClipUnlessTheyInterrupt) {
    animator.SetTrigger("run");
    animator.SetTrigger("attack");
    // Only one trigger is taken per frame: run in this one, attack in the next.
    Play(1);
    EXPECT_EQ(animator.State(), "run");
    Play(1);
    EXPECT_EQ(animator.State(), "attack");
    Play(7);
    EXPECT_EQ(animator.State(), "run") << "back to the last loop";

    animator.SetTrigger("attack");
    animator.SetTrigger("idle");
    // With time stopped the attack is still entered but cannot end, so the idle trigger stays set
    // however many frames run.
    Time::SetScale(0);
    Play(20);
    EXPECT_EQ(animator.State(), "attack");
    EXPECT_TRUE(animator.IsTriggerSet("idle"));

    Time::SetScale(1);
    // Death does not wait for the attack to finish, and goes before the idle trigger that was set
    // earlier. Unlike the attack it does not fall back to a loop afterwards.
    animator.SetTrigger("death");
    Play(1);
    EXPECT_EQ(animator.State(), "death");
    Play(20);
    EXPECT_EQ(animator.State(), "death");
    // Rebind also drops waiting triggers; the idle one was still pending from before.
    animator.Rebind();
    EXPECT_EQ(animator.State(), "idle");
    EXPECT_FALSE(animator.IsTriggerSet("idle"));
}

TEST_F(Stage, ClipsCrossFade) {
    animator.SetTrigger("run");
    Play(6);
    std::array<PartPose, 3> poses;
    animator.Sample(poses);
    EXPECT_NEAR(poses[1].move.y, 2, 0.01f);
    EXPECT_EQ(poses[2].move.y, 0);
}

TEST_F(Stage, DrawsGroundThenMarksThenFiguresThenSprites) {
    // From the bottom layer up: nothing beyond the ground, bare ground, a mark on it, and the
    // figure.
    EXPECT_EQ(Seen(4.6f, 0), 0);
    EXPECT_EQ(Seen(0, -3), kGreen);
    EXPECT_EQ(Seen(0, -1), kYellow);
    EXPECT_EQ(Seen(0, 1), kPlain);
    model.Owner().Add<Sprite>().color = Color::FromHex(kBlue);
    EXPECT_EQ(Seen(0, 1), kBlue);
    // Hides the figure and the sprite on the same object together, which uncovers the mark beneath
    // them.
    model.Owner().SetActive(false);
    EXPECT_EQ(Seen(0, 1), kYellow);
}

TEST_F(Stage, AFigureSeenSmallIsDrawnFromItsCoarseCut) {
    // Four sides make a square slab; its coarse cut has three, and leaves this corner of the square bare.
    Model& slab = Object::Create("Slab").Add<Model>();
    slab.SetMesh(std::make_shared<Mesh>(
        Markup::FromText(R"(<mesh><cylinder radius="1" height="0.1" sides="4" color="#FF00FF"/></mesh>)", "slab")
            ->root));
    slab.Owner().SetPosition({0, 0, -3});
    model.Owner().SetActive(false);
    EXPECT_EQ(Seen(0.6f, -3.6f), kGreen);
    // A closer view makes the slab cover more pixels, so the full cut is drawn and its corner
    // hides the ground.
    camera.orthographicSize = 1;
    camera.Owner().SetPosition({0, 20, -3});
    EXPECT_EQ(Seen(0.6f, -3.6f), kRed | kBlue);
    // Some 50 pixels across: coarse at the cheapest quality level, which cuts figures up to 80.
    for (const auto& [level, coarse] : {std::pair{0, true}, std::pair{1, false}}) {
        Device::Requests().qualityLevel = level;
        EXPECT_EQ(Seen(0.6f, -3.6f), coarse ? kGreen : kRed | kBlue) << level;
    }
}

TEST_F(Stage, APropOverTheFocusLetsEveryOtherPixelThrough) {
    const auto plainAround = [&] {
        const Vec2 at = camera.WorldToViewport({0, 0, 1});
        const Bitmap shot = Renderer::Capture();
        // Counts the pixels in a 4 by 4 block that show the white figure. Blue alone tells it
        // apart, as neither the green ground nor the yellow mark has any. Full cover gives 16,
        // every other pixel 8.
        int plain = 0;
        for (int dx = 0; dx < 4; ++dx)
            for (int dy = 0; dy < 4; ++dy)
                plain +=
                    shot.At(static_cast<int>(at.x * kSide) + dx, static_cast<int>((1 - at.y) * kSide) + dy).b > 0.9f;
        return plain;
    };
    ASSERT_EQ(plainAround(), 16);
    SeeThrough::focus = std::pair(Vec3(0, 0, 1), 0.5f);
    // Only a prop fades; figures never do.
    EXPECT_EQ(plainAround(), 16);
    model.fades = true;
    EXPECT_EQ(plainAround(), 8);
    SeeThrough::focus = std::pair(Vec3(30, 0, 30), 0.5f);
    EXPECT_EQ(plainAround(), 16);
    // The focus is static and would outlive this test, fading props in later ones.
    SeeThrough::focus.reset();
}

TEST_F(Stage, EachQualityLevelDrawsTheWorldItsOwnWay) {
    // A small slab with a wide shadow, on the ground away from everything else.
    Model& slab = Object::Create("Slab").Add<Model>();
    slab.SetMesh(std::make_shared<Mesh>(
        Markup::FromText(R"(<mesh shadow="1.5"><box size="0.2" color="#FF00FF"/></mesh>)", "slab")->root));
    slab.Owner().SetPosition({-2, 0, -2});
    struct Look {
        int level;
        bool shadow;
        bool softEdges; ///< the rim of the ground blends into the background
    };
    for (const auto [level, shadow, softEdges] : {Look{0, false, false}, Look{1, true, false}, Look{2, true, true}}) {
        Device::Requests().qualityLevel = level;
        const Bitmap picture = Renderer::Capture();
        const auto green = [&](glm::ivec2 pixel) { return picture.At(pixel.x, pixel.y).g; };
        // The first point lies 0.9 from the slab's middle, well outside the box but under its
        // shadow; the second is open ground. Only with shadows may the first be darker by more
        // than 0.05.
        EXPECT_EQ(green(PixelAt(-2.9f, -2)) < green(PixelAt(2, -2.5f)) - 0.05f, shadow) << level;
        // Across the rim, where it runs aslant, an aliased picture has only the ground's green and black.
        std::set<int> greens;
        // Only the columns of the second point are used; the whole scan stays in the first point's
        // row.
        const glm::ivec2 from = PixelAt(-5, 2.5f), to = PixelAt(-2.2f, 2.5f);
        for (int x = from.x; x <= to.x; ++x) greens.insert(static_cast<int>(std::lround(green({x, from.y}) * 255)));
        EXPECT_EQ(greens.size() > 2, softEdges) << level;
    }
}

TEST(Effects, AThinnedLayerKeepsTheSamePiecesAtEveryMoment) {
    const auto layer = [](int count) {
        return EffectLayer(
            Markup::FromText(fmt::format(R"(<particles image="Render/Blank" count="{}" life="1" loop="true" speed="1 2"
            spread="180" size="0.1"/>)",
                                         count),
                             "sparks")
                ->root);
    };
    const EffectLayer sparks = layer(10);
    // The last age lies beyond the life of 1, so the looping case is covered as well.
    for (const float age : {0.2f, 0.7f, 1.9f}) {
        const auto all = sparks.Pieces({age, 7, kWhite});
        const auto half = sparks.Pieces({age, 7, kWhite, false, 0.5f});
        ASSERT_EQ(all.size(), 10);
        ASSERT_EQ(half.size(), 5);
        // Half density keeps every second piece, picked by index and not by age. Otherwise pieces
        // would jump in and out as the effect plays.
        for (std::size_t i = 0; i < half.size(); ++i) EXPECT_EQ(half[i].position, all[2 * i].position) << age;
    }
    // Thinning never leaves an effect empty: half of one piece is still one.
    EXPECT_EQ(layer(1).Pieces({0.5f, 7, kWhite, false, 0.5f}).size(), 1);
    // Levels below the range count as the lowest.
    EXPECT_EQ(DrawQuality::OfLevel(-1).effectDensity, DrawQuality::OfLevel(0).effectDensity);
}

TEST_F(Stage, SkinsDressChosenMaterialsAndOverlaysCoverAll) {
    model.SetSkin(std::make_shared<Skin>(Skin{Color::FromHex(kBlue), kBlack}),
                  [](const std::string& name) { return name == "rider"; });
    // A copy, because the powers are changed below and the loaded overlay may be shared.
    const auto flash = std::make_shared<Overlay>(*Resources::Require<Overlay>("Material/HittedMatEffect"));
    model.AddOverlay(flash);
    EXPECT_EQ(Seen(0, 1), kBlue);
    EXPECT_EQ(Seen(-1, 1), kPlain);
    // The model keeps the pointer, so changes made after AddOverlay show at once. The overlay
    // covers the skinned and the unskinned material alike.
    flash->allPower = 0.9f;
    flash->alphaPower = 2.5f;
    EXPECT_EQ(Seen(0, 1), kRed);
    EXPECT_EQ(Seen(-1, 1), kRed);
}

TEST_F(Stage, EffectsPlayAgainWheneverTheyBecomeActive) {
    Object& flash = *root.FindChild("Flash");
    // The second round shows that the effect starts over: after 0.2 s it is visible, after 1.2 s
    // it is gone.
    for (int playing = 0; playing < 2; ++playing) {
        flash.SetActive(true);
        Play(2);
        EXPECT_EQ(Seen(3, 0), kRed | kBlue);
        Play(10);
        EXPECT_EQ(Seen(3, 0), kGreen);
        flash.SetActive(false);
    }
}

TEST_F(Stage, EffectsInTheInterfaceAreClipped) {
    Instantiate("Render/ClippedEffect");
    Play(1);
    EXPECT_EQ(Seen(0, -0.5f), kBlue);
    EXPECT_EQ(Seen(0, -3), kGreen);
}

TEST_F(Stage, TrailsFollowTheirObjectUntilCleared) {
    Trail& trail = Object::Create("Shot").Add<Trail>();
    trail.width = 2;
    trail.color = trail.endColor = Color::FromHex(kBlue);
    trail.Owner().SetPosition({-3, 0, -3});
    Play(1);
    // No frame runs between this move and the capture, so the trail must reach the object's
    // present place by itself. The point sampled lies between the two positions.
    trail.Owner().SetPosition({3, 0, -3});
    EXPECT_EQ(Seen(1, -3), kBlue);
    trail.Clear();
    EXPECT_EQ(Seen(1, -3), kGreen);
}

TEST_F(Stage, ScreenEffectsRunInOrderAndKnowTheGround) {
    struct Shade : ScreenEffect {
        void Prepare(ScreenPass& pass) override {
            // One cell of the four is set, so only one quarter of the ground may turn red. The
            // samples in two other quarters catch a grid that is flipped or smoothed.
            pass.SetGrid("uGrid", {2, 2}, std::array<std::uint8_t, 4>{0, 255, 0, 0}, false);
        }
    };
    camera.Owner().Add<Shade>().shader = Resources::Require<ScreenShader>("Render/Shade");
    EXPECT_EQ(Seen(2, -2), kRed);
    EXPECT_EQ(Seen(2, 2), kGreen);
    EXPECT_EQ(Seen(-2, -2), kGreen);
    // Each added effect swaps red and blue in the result of those before it, so the colour
    // alternates. One that was skipped, or that ran ahead of the shade, would break the sequence.
    for (const int expected : {kBlue, kRed, kBlue}) {
        camera.Owner().Add<ScreenEffect>().shader = Resources::Require<ScreenShader>("Render/Swap");
        EXPECT_EQ(Seen(2, -2), expected);
    }
}

TEST_F(Stage, ACameraDrawsItsLayersIntoAPicture) {
    Camera& portrait = Object::Create("Portrait").Add<Camera>();
    portrait.target = std::make_shared<Picture>(glm::ivec2(32));
    portrait.background = Color::FromHex(kRed);
    // Layers are bits: 1 << 5 draws layer 5 alone, which is where the figure is moved below.
    portrait.cullingMask = 1 << 5;
    portrait.orthographicSize = 2;
    portrait.Owner().SetPosition({0, 0, -5});
    model.Owner().SetLayer(5);
    // A second camera with a target of its own must not take over as the main one.
    EXPECT_EQ(Camera::Main(), &camera);

    Sprite& frame = Object::Create("Frame").Add<Sprite>();
    // The sprite shows what the portrait camera drew: the figure in the middle, and the red
    // background towards the edge.
    frame.image = portrait.target;
    frame.size = Vec2(8);
    EXPECT_EQ(Seen(0, 0), kPlain);
    EXPECT_EQ(Seen(0, 3), kRed);
}

} // namespace
} // namespace engine
