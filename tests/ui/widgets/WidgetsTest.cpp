/*
 * Shows small markup screens, plays touches on them and checks how the widgets answer after a
 * number of frames. The fixture registers the widget classes first, because the markup names them
 * in its class attributes. Effects such as springs, snapping and fades need time, so most cases
 * let frames pass before they look, and some look early to prove that nothing has happened yet.
 * Expected positions follow from the sizes written in the markup.
 */
#include "ui/widgets/Widgets.h"
#include "core/ApplicationManager.h"
#include "engine/base/Console.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Toggle.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "ui/widgets/ButtonAnimation.h"
#include "ui/widgets/CameraWidgets.h"
#include "ui/widgets/CenterOnChild.h"
#include "ui/widgets/ListViewDelegates.h"
#include "ui/widgets/NestedScrolling.h"
#include "ui/widgets/TextPro.h"
#include "ui/widgets/TransitionManager.h"
#include "ui/widgets/UIModelShowTool.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine::screen;

// Replaces the paging reactions with counters, so a test sees which drag notifications reach the
// pager and no page snaps into place.
struct CountingPager : PageScroller {
    void OnBeginDrag(const PointerEvent&) override { ++begun; }
    void OnEndDrag(const PointerEvent&) override { ++ended; }

    int begun = 0;
    int ended = 0;
};

class Widgets : public testing::Test {
protected:
    void SetUp() override {
        RegisterWidgets();
        RegisterComponent<CountingPager>("CountingPager");
    }

    // The extra markup comes after the buttons and so lies above them, as the mask test needs.
    // Each click appends the button's name, so the string shows both order and number.
    void ShowButtons(const std::string& over = "") {
        Show(R"(<box name="a" class="ButtonAnimation" at="-200 0" size="100"/>
                <box name="b" class="ButtonAnimation" at="200 0" size="100" btntype="breathe"/>)" +
             over);
        for (const char* name : {"a", "b"}) Named<ButtonAnimation>(name).clicked.Add([this, name] { clicks += name; });
    }

    // The given attributes go into the tag of the inner list. Its 4000-pixel content leaves it
    // room to scroll vertically, while the pager around it scrolls horizontally.
    void ShowNestedList(const std::string& sharing) {
        Show(R"(<scroll name="pages" class="CountingPager" direction="horizontal" pages="3"><row>
                  <scroll name="list" grow="1" )" +
             sharing + R"(><box height="4000"/></scroll><box/><box/>
                </row></scroll>)");
    }

    std::string clicks;
};

TEST_F(Widgets, AnimatedButtonShrinksAndClicksAfterItsSpring) {
    ShowButtons();
    Down(Middle("a"));
    Frames(10);
    EXPECT_FLOAT_EQ(Object::Find("a")->LocalScale().x, 0.9f);
    Up(Middle("a"));
    Tap(Middle("a"));
    // The click waits for the spring back, so neither the release nor the quick second tap has
    // produced one yet.
    EXPECT_EQ(clicks, "");
    Frames(20);
    EXPECT_EQ(clicks, "a") << "the second tap came before the release had ended";

    Named<ButtonAnimation>("a").ChangeStates(BtnState::Disabled);
    Tap(Middle("a"));
    Tap(Middle("b"));
    Frames(120);
    EXPECT_EQ(clicks, "ab");
    EXPECT_FLOAT_EQ(Object::Find("b")->LocalScale().x, 0.97f) << "at rest after one breath";
}

TEST_F(Widgets, AQuickTapLeavesTheButtonAtFullSize) {
    // With a skeleton the spring back is shorter than the shrink, so a quick tap releases it mid-press.
    Show(
        R"(<box name="a" class="ButtonAnimation" Animation="#figure" size="100"><box name="figure" class="Skeleton"/></box>)");
    Named<ButtonAnimation>("a").SetType(BtnType::ANIM, "");
    Tap(Middle("a"));
    Frames(30);
    // If the shrink went on after the release, the scale would end below 1.
    EXPECT_FLOAT_EQ(Object::Find("a")->LocalScale().x, 1);
}

TEST_F(Widgets, OneAnimatedButtonIsHeldAtATime) {
    ShowButtons();
    Down(Middle("a"));
    // The last argument is the pointer: a second finger presses and releases b while the first
    // still holds a, and b must stay silent.
    Down(Middle("b"), 1);
    Up(Middle("b"), 1);
    Up(Middle("a"));
    Frames(20);
    EXPECT_EQ(clicks, "a");
}

// The finger lifts elsewhere while the button is hidden, so the button sees no release of its own.
// Hiding it has to end the hold, or the rule that one button is held at a time would block the
// next tap.
TEST_F(Widgets, AButtonHiddenUnderTheFingerLocksNothing) {
    ShowButtons();
    Object& button = *Object::Find("a");
    Down(Middle("a"));
    button.SetActive(false);
    Up({0, 0});
    button.SetActive(true);
    Tap(Middle("a"));
    Frames(20);
    EXPECT_EQ(clicks, "a");
}

TEST_F(Widgets, MaskLetsOneClickThroughToItsTargetOnly) {
    ShowButtons(R"(<box class="EventPermeate" target="#a"/>)");
    Tap(Middle("b"));
    // Starts on the target but ends off it, so it is no click and nothing may pass through the
    // mask.
    Drag(Middle("a"), Middle("b"));
    Frames(20);
    EXPECT_EQ(clicks, "");
    Tap(Middle("a"));
    Frames(20);
    EXPECT_EQ(clicks, "a");
}

TEST_F(Widgets, NestedScrollRectSplitsDragsByAngle) {
    ShowNestedList(R"(class="NestedScrollRect" anotherScrollRect="#pages" anotherLevelScrollView="#pages")");
    ScrollView& pages = Named<ScrollView>("pages");
    ScrollView& list = Named<ScrollView>("list");
    // Moves 100 pixels across and 173 along the vertical, about 60 degrees from the horizontal, so
    // the list takes it. Pull leaves the finger down, and the positions are read before the
    // release.
    Pull({500, 300}, {400, 473});
    EXPECT_EQ(pages.HorizontalPosition(), 0);
    EXPECT_LT(list.VerticalPosition(), 0.96f);
    Up({400, 473});
    // Puts the list back to its start, so the next check can ask for exactly 1 and notice any
    // movement.
    list.SetVerticalPosition(1);

    // The mirrored case, 173 across and 100 along the vertical, is about 30 degrees, so now the
    // pager moves and the list must not.
    Drag({500, 300}, {327, 400});
    EXPECT_GT(pages.HorizontalPosition(), 0.1f);
    EXPECT_EQ(list.VerticalPosition(), 1);
    // Neither scroll view nor the pager may be left disabled once the drags are over.
    EXPECT_TRUE(pages.IsEnabled() && list.IsEnabled() && Named<CountingPager>("pages").IsEnabled());
}

// The direction is not yet known when a drag begins, so the begin goes by the earlier state. The
// horizontal drag gives the pager an end without a begin. The vertical one that follows gives it
// both, and the running totals go from 0 and 1 to 1 and 2.
TEST_F(Widgets, ScrollViewLayersDecidesAFrameIntoEachDrag) {
    ShowNestedList(R"(class="ScrollViewLayers" parentScrollRect="#pages")");
    const CountingPager& pager = Named<CountingPager>("pages");
    Drag({600, 300}, {400, 300});
    EXPECT_GT(Named<ScrollView>("pages").HorizontalPosition(), 0.05f);
    EXPECT_EQ(std::pair(pager.begun, pager.ended), std::pair(0, 1));

    Drag({100, 300}, {100, 700});
    EXPECT_LT(Named<ScrollView>("list").VerticalPosition(), 0.95f);
    EXPECT_EQ(std::pair(pager.begun, pager.ended), std::pair(1, 2));
}

TEST_F(Widgets, CenterOnChildGlidesToTheNearest) {
    Show(R"(<scroll name="view" class="CenterOnChild" direction="horizontal" size="600 200">
              <row name="row" gap="20"><repeat count="5"><box size="200"/></repeat></row>
            </scroll>)");
    Drag({500, 640}, {390, 640});
    Frames(40);
    const Object& row = *Object::Find("row");
    // Child 1 has its middle at 200 + 20 + 100 = 320 in the row, and the view's middle is at 300,
    // so centring it needs an offset of -20. The drag of 110 pixels to the left still leaves this
    // child the nearest.
    EXPECT_FLOAT_EQ(row.Offset().x, -20);
    EXPECT_EQ(Named<CenterOnChild>("view").CurCenterChildItem(), &row.Child(1));
    // Children away from the centre are shown at nine tenths of their size.
    EXPECT_FLOAT_EQ(row.Child(0).LocalScale().x, 0.9f);
}

TEST_F(Widgets, CenterOnChildWithoutALayoutCentresNothing) {
    std::vector<std::string> errors;
    // Attached before Show, because both errors are logged while the view is being set up, ahead
    // of any drag.
    Console::Logged().Add([&](Severity severity, const std::string& text) {
        if (severity == Severity::Error) errors.push_back(text);
    });
    Show(R"(<scroll name="view" class="CenterOnChild" direction="horizontal" size="600 200">
              <box name="content" size="1200 200"><box size="200"/><box size="200"/></box>
            </scroll>)");
    EXPECT_THAT(errors, testing::ElementsAre("LayoutGroup component is null",
                                             "Horizontal ScrollView is using VerticalLayoutGroup"));
    Drag({500, 640}, {390, 640});
    Frames(40);
    const Object& content = *Object::Find("content");
    // The 110-pixel drag leaves no lasting shift: without a layout there is no child to glide to,
    // none becomes current and all keep the reduced size.
    EXPECT_EQ(content.Offset().x, 0);
    EXPECT_EQ(Named<CenterOnChild>("view").CurCenterChildItem(), nullptr);
    for (const Object* child : content.Children()) EXPECT_FLOAT_EQ(child->LocalScale().x, 0.9f);
}

// Cells of 100 in a view of 500 make five to a page, so 15 cells fill three pages, one for each
// toggle.
TEST_F(Widgets, PagedListRecyclesCellsAndKeepsItsTogglesInStep) {
    Show(R"(<scroll name="list" class="ListView ListViewSimpleDelegate ListViewPageScroll" direction="horizontal"
                    size="500 100" cellPrefab="#cell" pageToggles="#p0 #p1 #p2"><box name="content"/></scroll>
            <text name="cell" class="ListViewCell" size="100" active="false"/>
            <row class="ToggleGroup" anchor="top"><repeat count="3"><toggle name="p{i}" size="80"/></repeat></row>)");
    auto& source = Named<ListViewSimpleDelegate>("list");
    source.NumberOfCellsDel = [] { return 15; };
    // Writes the index into the cell's text, so the texts on screen tell which cells are shown
    // even after a cell has been used again for another index.
    source.CellRefreshDel = [](ListViewCell& cell, int index, int) {
        cell.Owner().Require<Text>().SetText(std::to_string(index));
    };
    Named<ListView>("list").ReloadData();
    const auto shownAfterSettling = [] {
        Frames(30);
        std::vector<int> shown;
        for (const VisibleText& text : Inspect::Texts()) shown.push_back(Parse<int>(text.text));
        return shown;
    };

    // This drag and the next cover the same 80 pixels, one in 120 steps and the other in 5. The
    // quick one alone turns the page, so speed decides, not distance.
    Drag({500, 640}, {420, 640}, 120);
    // The order is left open because recycled cells need not stand in index order among the
    // children.
    EXPECT_THAT(shownAfterSettling(), testing::UnorderedElementsAre(0, 1, 2, 3, 4)) << "too slow to turn the page";
    Drag({500, 640}, {420, 640}, 5);
    EXPECT_THAT(shownAfterSettling(), testing::UnorderedElementsAre(5, 6, 7, 8, 9));
    EXPECT_TRUE(Named<Toggle>("p1").IsOn());
    Tap(Middle("p2"));
    EXPECT_THAT(shownAfterSettling(), testing::UnorderedElementsAre(10, 11, 12, 13, 14));
    // Five cells fill the view and a sixth covers a partly scrolled position, so more than six
    // would mean that cells are not being reused.
    EXPECT_LE(Object::Find("content")->ChildCount(), 6);
}

TEST_F(Widgets, TextProAlignsALineByItsFirstTag) {
    Show(R"(<box name="t" class="TextPro" size="400 200" align="left"/>)");
    Text& text = Named<Text>("t");
    text.SetText("ab<align=\"right\">cd<align=\"left\">\nef");
    const auto& characters = text.Layout().characters;
    EXPECT_EQ(text.PlainText(), "abcd\nef");
    // The box is 400 wide with its origin in the middle, so its edges are at -200 and 200.
    // Character 3 is the "d"; its right end touches the right edge because the first tag of the
    // line wins over the later one.
    EXPECT_NEAR(characters.at(3).x + characters.at(3).advance, 200, 0.01);
    // The line break counts as character 4, so 5 is the "e" that starts the second line.
    EXPECT_NEAR(characters.at(5).x, -200, 0.01);

    text.SetRich(false);
    EXPECT_EQ(text.PlainText(), text.GetText());
    EXPECT_NEAR(text.Layout().characters.at(0).x, -200, 0.01) << "without rich text a tag is only text";
}

// A tag at the very end stays in the text, and so does the second of two adjoining tags. Positions
// count characters of the text without its tags: in the last case the second tag is at 2, although
// the two characters before it take more than two bytes.
TEST_F(Widgets, TextProFindsTagsThatSomethingFollows) {
    const struct {
        std::string content;
        std::string shown;
        std::vector<std::pair<AlignType, int>> tags;
    } cases[] = {
        {"ab<align=\"right\">cd", "abcd", {{AlignType::Right, 2}}},
        {"ab<align=\"center\">", "ab<align=\"center\">", {}},
        {"<align=\"left\"><align=\"right\">x", "<align=\"right\">x", {{AlignType::Left, 0}}},
        {"甲<align=\"center\">乙<align=\"left\">丙", "甲乙丙", {{AlignType::Center, 1}, {AlignType::Left, 2}}},
    };
    for (const auto& [content, shown, tags] : cases) {
        std::vector<AlignData> found;
        EXPECT_EQ(TextPro::DealWithTextContent(content, found), shown) << content;
        std::vector<std::pair<AlignType, int>> kinds;
        for (const AlignData& data : found) kinds.emplace_back(data.alignType, data.startCharIndex);
        EXPECT_EQ(kinds, tags) << content;
    }
}

TEST_F(Widgets, MirrorFoldsThePictureAtTheMiddle) {
    Show(R"(<image name="i" class="UIImageMirror" mirrorMode="quad" color="#FFF" size="100 60"/>)");
    const std::vector<Vertex2D> mesh = Named<Image>("i").BuildMesh();
    // Four quarters of two triangles with three vertices each make 24.
    EXPECT_EQ(mesh.size(), 24u);
    // The uv is 1 at the centre and 0 at the outer edges on each side: a corner at (-50, 30) has
    // uv (0, 0), and the middle has (1, 1).
    for (const Vertex2D& vertex : mesh) EXPECT_EQ(glm::abs(vertex.position), (1.f - vertex.uv) * Vec2(50, 30));
}

TEST_F(Widgets, AShownModelTurnsByHorizontalDrags) {
    PicturePtr picture;
    Object& model = UIModelShowTool::Create("Render/Shown", picture);
    EXPECT_EQ(picture->Size(), Vec2(512));
    EXPECT_EQ(model.Parent()->Path(), "UIModelShow/Camera/Root");
    for (const Model* part : model.GetAllInChildren<Model>()) {
        EXPECT_FALSE(part->castsShadow) << part->Owner().Name();
        EXPECT_EQ(part->Owner().Layer(), 5);
    }

    Show(
        R"(<box name="portrait" at="-150 0" size="200"/><box name="turner" class="ModelRotate" at="150 0" size="200"/>)");
    UIModelShowTool::AddDrag(*Object::Find("portrait"), model);
    // How far the object is from a turn of the given degrees about the vertical axis.
    const auto offBy = [](const Object& object, float degrees) {
        // Undoes the expected turn and measures the angle that is left, which is 0 when the object
        // stands exactly as expected.
        return glm::degrees(glm::angle(glm::inverse(FromEuler({0, degrees, 0})) * object.LocalRotation()));
    };
    for (Object* turned : {&model, Object::Find("turner")}) {
        // The model is turned by dragging on the portrait, the other object by dragging on itself.
        const Vec2 start = Middle(turned == &model ? "portrait" : "turner");
        // The drag begins 10 pixels out, and measures from there.
        Drag(start, start + Vec2(0, 60), 6);
        EXPECT_NEAR(offBy(*turned, 0), 0, 0.01) << turned->Name();
        Drag(start, start + Vec2(50, 0), 5);
        // Of the 50 pixels the first 10 go into starting the drag. The remaining 40 turn the
        // object by 40 degrees, one per pixel, against the direction of the drag.
        EXPECT_NEAR(offBy(*turned, -40), 0, 0.01) << turned->Name();
    }
}

TEST_F(Widgets, TransitionFadeReachesItsEnd) {
    auto& manager = Object::Create("Transition").Add<TransitionManager>();
    manager.InScene(nullptr);
    const Image& overlay = Named<Image>("Transition Image");
    EXPECT_EQ(overlay.color.a, 1);
    Frames(5);
    // Compared exactly, because the fade has to finish at 0 and not merely close to it.
    EXPECT_EQ(overlay.color.a, 0);
    EXPECT_EQ(overlay.FillAmount(), 0);
}

// The overlay is still found, fully opaque, once the new scene is active. It stays closed over
// that scene until InScene is called to reveal it.
TEST_F(Widgets, TransitionCoversASceneChangeAndRevealsTheNext) {
    Object::Create("Transition").Add<TransitionManager>().LoadSceneIn("Plain", nullptr);
    TransitionManager::Instance()->LoadSceneIn("Probes", nullptr);
    Frames(5);
    EXPECT_EQ(Scenes::ActiveName(), "Plain") << "the second request came while the first faded";
    const Image& overlay = Named<Image>("Transition Image");
    const Image& logo = Named<Image>("Transition Image Logo");
    EXPECT_EQ(overlay.color.a, 1);
    EXPECT_FLOAT_EQ(logo.color.a, 0.95f);

    TransitionManager::Instance()->InScene(nullptr);
    Frames(5);
    EXPECT_EQ(overlay.color.a, 0);
    EXPECT_EQ(logo.color.a, 0);
}

TEST_F(Widgets, AShakeDuringAShakeStillEndsAtRest) {
    ApplicationManager::Init();
    Object& target = Object::Create("Target");
    CameraTool::shake(target, 0.5f, 2);
    Frames(10);
    EXPECT_NE(target.Position(), Vec3(0));
    // Starts while the target is displaced by the first shake. If it took that position for the
    // place of rest, the target would not come back to the origin.
    CameraTool::shake(target, 0.5f, 1);
    Frames(60);
    EXPECT_EQ(target.Position(), Vec3(0));
}

} // namespace
} // namespace game
