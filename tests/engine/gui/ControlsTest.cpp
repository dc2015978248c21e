/*
 * Drives gui controls as a player would: a test shows a canvas, pushes taps, drags, typed text or
 * keys into Input, lets frames run, and then reads the control or the inspection lists. Positions
 * are screen pixels with y upward, and the numbers rest on a screen of 720 x 1280, whose middle is
 * (360, 640). Steps within a test build on each other, since scroll positions, typed text and
 * focus carry over from one to the next.
 */
#include "engine/gui/Dropdown.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Joystick.h"
#include "engine/gui/Screen.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Toggle.h"

#include <gmock/gmock.h>
#include <map>

namespace engine {
namespace {

using namespace screen;

void ShowSample() {
    Show(R"(<include path="Sample/Interface"/>)");
}

TEST(GuiPointer, OnlyControlsAndBlockersTakeTouches) {
    // The cover spans x 410 to 460, over the right part of the button, which spans 260 to 460. The
    // plain image is drawn over the button yet lets touches through.
    Show(R"(<button name="button" size="200"><text text="好"/></button>
            <image color="#FFF"/>
            <box name="cover" at="75 0" size="50" blocks="true"/>)");
    int clicks = 0;
    Named<Button>("button").clicked.Add([&] { ++clicks; });

    Tap(Middle("cover"));
    // The finger goes down on the button but is lifted at (10, 10), outside it, so this press is
    // no click.
    Drag(Middle("button"), {10, 10});
    EXPECT_EQ(clicks, 0);
    Tap(Middle("button"));
    EXPECT_EQ(clicks, 1);
    // The two hits are the cover and the button beneath it; the image at the same spot does not
    // count.
    EXPECT_EQ(Pointer::RayCast(Middle("cover")).size(), 2u);
    EXPECT_THAT(Inspect::Controls().at(0).texts, testing::ElementsAre("好"));
}

// Both veils block touches, so opacity alone decides: alpha D8 is 216/255, about 0.85, and hides
// its label, while 30 is 48/255, about 0.19, and does not.
TEST(GuiInspect, ALabelUnderADimOrAControlDrawnOverItIsCovered) {
    // Texts, then a button over the second, then a dim over the third, which a faint veil does not hide.
    Show(R"(<text name="free" at="-200 200" text="看得见"/>
            <text name="under" at="0 200" text="按钮下"/>
            <text name="dimmed" at="0 -200" text="暗幕下"/>
            <text name="veiled" at="200 0" text="薄纱下"/>
            <button at="0 200" size="200"><text text="按钮"/></button>
            <image at="0 -200" size="200" color="#0E1426D8" blocks="true"/>
            <image at="200 0" size="200" color="#FFFFFF30" blocks="true"/>)");
    std::map<std::string, bool> covered;
    for (const VisibleLabel& label : Inspect::Labels()) covered[label.text] = label.covered;
    EXPECT_EQ(covered, (std::map<std::string, bool>{
                           {"看得见", false}, {"按钮下", true}, {"暗幕下", true}, {"薄纱下", false}, {"按钮", false}}));
}

TEST(GuiScroll, DragCancelsTheClickThenCoastsAndSpringsBack) {
    // The view shows y 440 to 840 and its content is 1000 tall, which leaves 600 to scroll.
    // Position 1 is the top and 0 the bottom.
    Show(R"(<scroll name="view" size="300 400">
              <column><button name="first" height="500"/><text height="500" text="下面"/></column>
            </scroll>)");
    ScrollView& view = Named<ScrollView>("view");
    int clicks = 0;
    Named<Button>("first").clicked.Add([&] { ++clicks; });
    // The first button alone overfills the view, so the text below it is out of sight. The point
    // (360, 400) lies on that button, which reaches down to 340, but outside the view.
    EXPECT_TRUE(Inspect::Texts().empty());
    EXPECT_EQ(Pointer::PressTarget({360, 400}), nullptr) << "clipped away";

    Drag({360, 500}, {360, 600});
    // Read right after the release, when 100 of 600 px have moved the view to about 0.83. The next
    // 240 frames, 4 s, let it coast further.
    const float lifted = view.VerticalPosition();
    Frames(240);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(lifted, 0.9f);
    EXPECT_LT(view.VerticalPosition(), lifted - 0.1f);

    view.SetVerticalPosition(1);
    // Pulls the content down past its top end. The finger stays down so that the overshoot can be
    // read before the release lets it spring back.
    Pull({360, 800}, {360, 500});
    EXPECT_GT(view.VerticalPosition(), 1.1f);
    Up({360, 500});
    Frames(120);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);

    // The wheel stops at the end of the content: one frame later the position is 0, with no
    // overshoot left to settle.
    Input::Push(PointerInput{PointerInput::Kind::Wheel, {360, 640}, 0, {0, -100}});
    Frames();
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0);
}

TEST(GuiScroll, TheBarAndTheViewMoveEachOther) {
    Show(R"(<scroll name="view" size="300 400"><box height="800"/>
              <scrollbar name="bar" bind="scrollbar" free="true" direction="vertical" anchor="right-fill" width="20">
                <image name="handle" bind="scrollHandle" color="#FFF"/>
              </scrollbar>
            </scroll>)");
    // Half of the 800 tall content is visible, so the handle takes half of the 400 track and
    // starts at its top, from 640 to 840. That leaves 200 to travel, so 100 down means 0.5.
    EXPECT_NEAR(RectOf("handle").y, 640, 0.01);
    EXPECT_NEAR(RectOf("handle").height, 200, 0.01);
    Drag(Middle("handle"), Middle("handle") - Vec2(0, 100));
    EXPECT_NEAR(Named<ScrollView>("view").VerticalPosition(), 0.5f, 0.001f);
}

TEST(GuiControls, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(<row class="ToggleGroup"><toggle name="a" size="80" on="true"/><toggle name="b" size="80"/></row>)");
    Tap(Middle("b"));
    // A second tap on the toggle that is already on must not switch it off, or the group would
    // have none on.
    Tap(Middle("b"));
    EXPECT_FALSE(Named<Toggle>("a").IsOn());
    EXPECT_TRUE(Named<Toggle>("b").IsOn());
}

TEST(GuiControls, SliderAndDropdownFollowTheFinger) {
    ShowSample();
    // The finger ends at the left edge of the screen, and the value stops at 0. The tap after it
    // shows that a press without a drag also moves the slider.
    Drag(Middle("Volume"), {0, Middle("Volume").y});
    EXPECT_EQ(Named<Slider>("Volume").Value(), 0);
    Tap(Middle("Volume"));
    EXPECT_NEAR(Named<Slider>("Volume").Value(), 0.5f, 0.001f);

    Tap(Middle("Map"));
    for (const VisibleText& text : Inspect::Texts())
        if (text.text == "冰原") Tap(text.rect.Center());
    EXPECT_EQ(Named<Dropdown>("Map").Value(), 2);
}

TEST(GuiControls, InputFieldComposesLimitsAndLetsGo) {
    ShowSample();
    InputField& field = Named<InputField>("Name");
    const auto type = [](TextInput input) {
        Input::Push(input);
        Frames();
    };
    Tap(Middle("Name"));
    // Text that is still being composed does not count as the field's text until it is committed.
    type({TextInput::Kind::Compose, "zhao"});
    EXPECT_EQ(field.GetText(), "");
    // The ten characters are cut to eight, 赵子龙12345, and Backspace then takes the 5. The limit
    // counts characters, not bytes: the three Chinese ones alone take nine bytes in UTF-8.
    type({TextInput::Kind::Commit, "赵子龙1234567"});
    type({TextInput::Kind::Edit, "", Key::Backspace});
    EXPECT_EQ(field.GetText(), "赵子龙1234");

    Tap(Middle("Confirm"));
    EXPECT_FALSE(Input::TypingField());
    field.integer = true;
    // An integer field drops the letter and keeps a minus only at the front.
    field.SetText("-1a-2");
    EXPECT_EQ(field.GetText(), "-12");
}

TEST(GuiControls, JoystickReportsThumbKeysAndRest) {
    ShowSample();
    std::optional<Vec2> value;
    Named<Joystick>("Stick").valueChanged.Add([&](Vec2 now) { value = now; });
    // A pull of 40 px gives 0.5.
    Pull({100, 100}, {140, 100});
    EXPECT_LT(Distance(*value, Vec2(0.5f, 0)), 0.001f);
    Up({140, 100});
    EXPECT_EQ(value, Vec2(0));

    Input::PushKey(Key::W, true);
    Input::PushKey(Key::Left, true);
    Frames();
    // Up and left together would have length 1.41, so the keys' direction is normalized to about
    // (-0.71, 0.71).
    EXPECT_LT(Distance(*value, Normalized(Vec2(-1, 1))), 0.001f);
}

} // namespace
} // namespace engine
