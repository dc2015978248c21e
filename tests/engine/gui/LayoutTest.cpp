/*
 * Checks where boxes land, how text breaks into lines and what ends up in the drawn pixels, each
 * from a small piece of markup. Rectangles are given as left, bottom, width and height in screen
 * pixels with y upward, while points in a captured bitmap count y from the top. Several tests
 * change an object and measure it again without running a frame, so layout has to be brought up to
 * date when it is read, not only once per frame.
 */
#include "engine/gui/Screen.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace screen;

// Adds the distances between both pairs of corners, so a wrong place and a wrong size both show,
// within 0.01 px in total.
void ExpectRect(std::string_view name, Rect expected) {
    const Rect rect = RectOf(name);
    EXPECT_LT(Distance(rect.Min(), expected.Min()) + Distance(rect.Max(), expected.Max()), 0.01f)
        << name << " is at " << rect.x << ' ' << rect.y << ", " << rect.width << " x " << rect.height;
}

// Rebuilds each line from the laid-out characters, with the end index exclusive. Spaces and line
// breaks at a line's end stay in the result, which is why the tests expect them there.
std::vector<std::string> Lines(const Text& text) {
    std::vector<std::string> lines;
    for (const TextLine& line : text.Layout().lines) {
        std::u32string codes;
        for (int i = line.begin; i < line.end; ++i) codes += text.Layout().characters[i].code;
        lines.push_back(EncodeUtf8(codes));
    }
    return lines;
}

TEST(GuiLayout, AnchorsFollowTheScreen) {
    Show(R"(<box name="corner" anchor="top-right" margin="10 20" at="-5 0" size="100 50"/>
            <box name="bar" anchor="bottom-fill" margin="8" height="40"/>)");
    // Two margin numbers are vertical, then horizontal: the right edge is 720 - 20 - 5 = 695 and
    // the top is 1280 - 10 = 1270.
    ExpectRect("corner", {595, 1220, 100, 50});
    ExpectRect("bar", {8, 8, 704, 40});
    // The object's position is its top edge, 630 px above the middle of the screen, at 128 px to a
    // world unit.
    EXPECT_NEAR(Object::Find("corner")->Position().y, 630 / 128.f, 1e-4);

    // The width shrinks to 2/3 and the height to 1/2. The smaller ratio scales everything, so the
    // 100 x 50 corner becomes 50 x 25, while the anchors still reach the new edges.
    Device::SetScreenSize({480, 640});
    Frames();
    ExpectRect("corner", {417.5f, 610, 50, 25});
    ExpectRect("bar", {4, 4, 472, 20});
}

TEST(GuiLayout, AHiddenBoxCanBePlacedBeforeItIsEverShown) {
    Object& bubble = Show(R"(<box anchor="top" size="10" active="false"/>)").Child(0);
    // Placed while inactive, before any layout has shown it; activating it must not reset the
    // position to its anchor.
    bubble.SetLocalPosition({0, 290, 0});
    bubble.SetActive(true);
    EXPECT_FLOAT_EQ(bubble.LocalPosition().y, 290);
}

TEST(GuiLayout, RowsFitShareAndCloseUpAtOnce) {
    Show(R"(<column name="column" anchor="bottom-left" width="300" padding="10" gap="5">
              <row name="row" anchor="middle-fill" gap="10">
                <box name="a" size="50 40"/><box name="b" height="20" grow="1"/><box name="c" size="30"/>
              </row>
              <grid name="grid" cell="100 20" gap="10"><box/><box/><box name="third"/></grid>
            </column>)");
    // Height is 10 + 40 for the row + 5 + 50 for two grid lines + 10 = 115. In the row, b gets
    // what is left of 280: 280 - 50 - 30 - 2 * 10 = 180. Two cells fill 210 of the grid's 280, so
    // the block is centred from 45 and the third cell starts its second line.
    ExpectRect("column", {0, 0, 300, 115});
    ExpectRect("b", {70, 75, 180, 20});
    ExpectRect("third", {45, 10, 100, 20});

    Object::Find("a")->Destroy();
    Object::Find("third")->SetActive(false);
    // No frame has run since the changes. The row is now 30 high and the grid has one line, so 10
    // + 30 + 5 + 20 + 10 = 75, and b grows to 280 - 30 - 10 = 240.
    ExpectRect("column", {0, 0, 300, 75});
    ExpectRect("b", {10, 40, 240, 20});
}

TEST(GuiText, WrapsBetweenCharactersButNotInWordsOrBeforePunctuation) {
    Show(R"(<text name="t" width="84" font-size="20" text="一二三四，五 hello"/>)");
    // Four characters of 20 px would fit into 84, but the comma may not begin a line, so 四 moves
    // down with it.
    EXPECT_THAT(Lines(Named<Text>("t")), testing::ElementsAre("一二三", "四，五 ", "hello"));
    EXPECT_NEAR(RectOf("t").height, 3 * 20 * Font::kLineHeight, 0.01);
}

TEST(GuiText, SpreadsAParagraphRatherThanLeaveACharacterAlone) {
    Show(R"(<text name="t" width="100" font-size="20" text="一二三四五六"/>)");
    Text& text = Named<Text>("t");
    // Five characters fit into 100 px, which would leave the sixth alone, so the lines are evened
    // out to three and three.
    EXPECT_THAT(Lines(text), testing::ElementsAre("一二三", "四五六"));
    // Lines that the text breaks itself are kept as written.
    text.SetText("一二三四五六\n七");
    EXPECT_THAT(Lines(text), testing::ElementsAre("一二三四五", "六\n", "七"));
}

TEST(GuiText, ShrinksRatherThanCutANumber) {
    Show(R"(<text name="t" size="80 200" font-size="30" text="1234567"/>)");
    EXPECT_THAT(Lines(Named<Text>("t")), testing::ElementsAre("1234567"));
    // Half a pixel over the width of 80 is allowed for rounding.
    EXPECT_LE(Named<Text>("t").Layout().size.x, 80.5f);
}

TEST(GuiText, SurvivesMalformedTags) {
    Show(R"(<text name="t"/>)");
    Text& text = Named<Text>("t");
    // Whole tags vanish even with a bad colour or no partner, while a bare < or an unfinished tag
    // stays as text.
    const std::pair<const char*, const char*> cases[] = {{"a<color=red>b</color>c", "abc"},
                                                         {"<color=#12>a</color></color>", "a"},
                                                         {"<color=red>open", "open"},
                                                         {"1<2 <color=", "1<2 <color="}};
    for (const auto& [source, plain] : cases) {
        text.SetText(source);
        EXPECT_EQ(text.PlainText(), plain);
    }
    text.SetText("a<color=#00FF00>b</color>c");
    EXPECT_EQ(text.Layout().characters.at(1).color, (Color{0, 1, 0, 1}));
    // A character after the closing tag has no colour of its own.
    EXPECT_FALSE(text.Layout().characters.at(2).color);
}

TEST(GuiDrawing, HonoursOrderClipFillAndOpacity) {
    // The first canvas is drawn last because of its order, so its green shows at (10, 10) over the
    // red.
    Show(R"(<canvas order="1" anchor="top-left" size="20"><image color="#00FF00"/></canvas>
            <image color="#0000FF"/>
            <box anchor="top-left" size="100" clip="true"><image anchor="top-left" size="200" color="#FF0000"/></box>
            <image anchor="top-right" size="100" color="#FFFFFF" fill="clockwise" amount="0.25" opacity="0.5"/>)");
    const Bitmap shot = Renderer::Capture();
    EXPECT_EQ(shot.At(10, 10), (Color{0, 1, 0, 1}));
    EXPECT_EQ(shot.At(90, 90), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shot.At(110, 90), (Color{0, 0, 1, 1}));
    // The quarter filled clockwise from the top is the upper right one of the image, whose middle
    // is (670, 50). Half-opaque white over blue gives red 0.5 there, and the lower right stays
    // pure blue.
    EXPECT_NEAR(shot.At(700, 20).r, 0.5f, 0.02f);
    EXPECT_EQ(shot.At(700, 80).r, 0);
}

} // namespace
} // namespace engine
