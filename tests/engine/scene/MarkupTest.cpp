/*
 * Builds objects from small pieces of markup and checks repeated and included pieces, the links
 * between components, and the errors for bad input. Knob and Panel describe their fields and
 * handlers by name, and the markup refers to them by those names once the fixture has registered
 * both classes.
 */
#include "engine/scene/Builder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Knob : Component {
    static void Describe(Description<Knob>& d) {
        // Required, unlike the panel's knobs: a Knob whose label is left out fails to build with
        // "is not bound".
        d.Field("label", &Knob::label);
        d.Field("turn", &Knob::turn);
    }
    Ref<Object> label;
    Action turn;
};

struct Panel : Component {
    static void Describe(Description<Panel>& d) {
        d.Optional("knobs", &Panel::knobs);
        d.Handler("OnTurn", &Panel::OnTurn);
    }
    void OnTurn(int amount) { total += amount; }
    std::vector<Ref<Knob>> knobs;
    int total = 0;
};

class MarkupTest : public testing::Test {
protected:
    MarkupTest() {
        RegisterComponent<Knob>("Knob");
        RegisterComponent<Panel>("Panel");
    }
    Object& Build(std::string_view xml) {
        // The fixture holds the parsed tree until the next successful parse or the end of the
        // test, so it outlives this call.
        m_markup = Markup::FromText(xml, "test.xml");
        return Builder::BuildTemplate(m_markup->root, nullptr);
    }

private:
    std::shared_ptr<Markup> m_markup;
};

TEST_F(MarkupTest, PiecesTakeParametersAndChildren) {
    // i takes the values 4 and 5, in the attributes as well as in the name of the guest, which
    // lands under the piece's "inside". Of the two widths only 5 brings out "wide".
    const Object& root = Build(R"(<object><repeat count="2" from="4">
        <include path="Markup/Frame" title="frame{i}" width="{i}"><object name="guest{i}"/></include>
    </repeat></object>)");
    EXPECT_EQ(root.FindChild("frame5")->LocalPosition().x, 11);
    EXPECT_TRUE(root.FindChild("frame4/inside/guest4"));
    EXPECT_FALSE(root.FindChild("frame4/wide"));
    EXPECT_TRUE(root.FindChild("frame5/wide"));
}

TEST_F(MarkupTest, ACopyKeepsOutsideLinksAndGetsItsOwnInsideOnes) {
    // The first OnTurn passes on the amount of the turn, the second gets a fixed 10. Turning the
    // copy by 3 therefore adds 3 + 10 = 13 to the original panel, although the copy is not entered
    // in the panel's knobs.
    Object& root = Build(R"xml(<object class="Panel">
        <object name="knob" class="Knob" bind="knobs" turn="OnTurn; OnTurn(10)"><object bind="label"/></object>
    </object>)xml");
    const auto& panel = root.Require<Panel>();
    const Object& copy = Instantiate(root.Child(0));
    EXPECT_EQ(copy.Name(), "knob(Clone)");
    EXPECT_EQ(copy.Require<Knob>().label->Parent(), &copy);
    EXPECT_EQ(panel.knobs.size(), 1u);
    copy.Require<Knob>().turn(3);
    EXPECT_EQ(panel.total, 13);
}

TEST_F(MarkupTest, MistakesNameFileAndLineAndLeaveNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"<nonsense/>", "unknown element"},
        {R"(<object colour="red"/>)", "no attribute"},
        {R"(<object class="Nobody"/>)", "unknown component"},
        {R"(<object class="Knob"/>)", "is not bound"},
        {R"(<object bind="label"/>)", "no enclosing component"},
        {R"(<object class="Knob" label="#" turn="OnNothing"/>)", "no enclosing component"},
        {R"(<object position="1 x 3"/>)", "not a number"},
        {R"(<include path="Markup/Absent"/>)", "no resource"},
        {R"(<include path="Markup/Frame"/>)", "needs \"title\""},
        {"<object></thing>", "mismatch"},
    };
    for (const auto& [line, complaint] : cases) {
        const std::string xml = "<object>\n" + line + "</object>";
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<MarkupError>(testing::AllOf(
                                             testing::StartsWith("test.xml:2: "), testing::HasSubstr(complaint))));
        // The outer object is well formed in each case, so it must be gone again after the throw.
        EXPECT_TRUE(Object::TopLevel().empty()) << line;
    }
}

} // namespace
} // namespace engine
