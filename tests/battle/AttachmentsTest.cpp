/*
 * Checks the head bar, star marks and team colours that a character carries. The first test calls
 * the bar's setters directly and runs no frames. The second puts neutral units beside a team and
 * plays frames until they have joined, then compares their look with that team's.
 */
#include "battle/BattleFixture.h"
#include "battle/CharacterAttachments.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

using enum CharacterProfession;

class Attachments : public BattleFixture {};

TEST_F(Attachments, TheHeadBarHidesAtFullLifeAndShowsOneStarMark) {
    Character& unit = MakeUnit(Warrior, Vec3(0));
    CharacterUI& bar = *unit.characterUI;
    const struct {
        float progress;
        bool shown;
        float width;
    } lives[] = {{1.5f, false, 0}, {0.995f, false, 0}, {0.99f, true, 1.188f}, {0.5f, true, 0.6f}, {-1, true, 0}};
    // The full width is 1.2, so 0.99 gives 1.188 and 0.5 gives 0.6. At 0.995 the bar is already
    // hidden, and -1 must clamp to an empty bar, not a negative width. A hidden bar's width is not
    // checked.
    for (const auto& [progress, shown, width] : lives) {
        bar.SetLifeProgress(progress);
        EXPECT_EQ(bar.livesSpriteBG->Owner().IsActiveSelf(), shown) << progress;
        if (shown) {
            EXPECT_FLOAT_EQ(bar.livesSprite->size.x, width) << progress;
        }
    }
    // Marks replace one another rather than add up; 4 and even -1 show the third.
    const struct {
        int star;
        bool one, two, three;
    } stars[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
                 {3, false, false, true},  {4, false, false, true}, {-1, false, false, true}};
    for (const auto& [star, one, two, three] : stars) {
        bar.SetStar(star);
        EXPECT_EQ(bar.start1->IsActiveSelf(), one) << star;
        EXPECT_EQ(bar.start2->IsActiveSelf(), two) << star;
        EXPECT_EQ(bar.start3->IsActiveSelf(), three) << star;
    }
}

TEST_F(Attachments, ARecruitTakesItsTeamsSkinBarColourAndHeight) {
    MakeTeam(1, Vec3(-20, 0, 0));
    // Relies on the MakeTeam call for index 1 above, which builds the player's team.
    TeamManager& player = *PlayerManager::Instance();
    TeamManager& rival = MakeTeam(5, Vec3(20, 0, 0));
    const struct {
        TeamManager* team;
        CharacterProfession kind;
        int skin;
        Color bar;
        float height;
    } cases[] = {{&player, Archer, 0, Color{0.3f, 1, 0.15f, 1}, 1.2f},
                 {&rival, Knight, 4, Color{1, 0.15f, 0.15f, 1}, 2.4f},
                 {&rival, Giant, 4, Color{1, 0.15f, 0.15f, 1}, 3}};
    for (const auto& [team, kind, skin, colour, height] : cases) {
        // The team's position is read afresh for each case, since earlier cases have already
        // played frames.
        Character& unit = MakeUnit(kind, team->Owner().Position() + Vec3(1, 0, 0));
        const Color straw = Skin::Load("CharactersModeColor/archer/archer_13")->team;
        for (Model* model : unit.Owner().GetAllInChildren<Model>(true)) {
            ASSERT_NE(model->GetSkin(), nullptr);
            EXPECT_EQ(model->GetSkin()->team, straw) << "a neutral unit wears straw grey";
        }
        Play(0.3f);
        ASSERT_EQ(unit.Team(), team);
        EXPECT_EQ(unit.characterUI->livesSprite->color, colour);
        EXPECT_FLOAT_EQ(unit.characterUI->Owner().LocalPosition().y, height);
        // Skin files count from 1, so skin 4 of team 5 is archer_5. Knights and giants are
        // compared by team colour alone, so the archer's sheet serves for them too.
        const Color worn = Skin::Load("CharactersModeColor/archer/archer_" + std::to_string(skin + 1))->team;
        for (Model* model : unit.Owner().GetAllInChildren<Model>(true)) {
            EXPECT_EQ(model->GetSkin()->team, worn) << EnumName(kind);
        }
    }
}

} // namespace
} // namespace game
