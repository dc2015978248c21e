// The player's team-skill buttons, the hero-skill button and the flag's hero-skill icon.

#include "data/profile/UserData.h"
#include "engine/gui/Gui.h"
#include "skills/SkillFixture.h"

namespace game {
namespace {

// Builds one of each skill widget from a small markup canvas and presses it in a staged fight. The
// constructor finds the three widgets, makes the player's team 1 and an enemy team 3 ahead of it,
// and listens to the static skillUsed event. Each test then binds a widget to a skill, lets frames
// run so that the cooldown counts down, presses, and reads the outcome from the widget's text and
// images, from GameData or from the hero's running skills.
class SkillButtons : public SkillFixture {
protected:
    SkillButtons() {
        m_markup = Markup::FromText(R"(
<canvas name="Display">
  <box name="Team" class="SkillBtn" size="120">
    <image bind="skillBg"/>
    <image name="Grey" bind="skillCD"><text bind="skillCDText"/></image>
  </box>
  <box name="Hero" class="HeroSkillBtn" size="120">
    <image bind="skillIcon"/>
    <image name="Cooling" bind="cdObj"><image bind="cdIcon"/><text bind="cdText"/></image>
  </box>
  <image name="Flag" class="TeamSkill">
    <image bind="skillIcon"/>
    <image name="Cooling" bind="cdObj"><text bind="cdText"/></image>
  </image>
</canvas>)",
                                    "display");
        Object& display = Builder::BuildTemplate(m_markup->root, nullptr);
        teamButton = &display.FindChild("Team")->Require<SkillBtn>();
        heroButton = &display.FindChild("Hero")->Require<HeroSkillBtn>();
        flagIcon = &display.FindChild("Flag")->Require<TeamSkill>();
        // Stored before MakeTeam, because the hero must hold its active skill as soon as the team
        // exists; the hero tests dereference it.
        UserData::Instance().SetHeroStage(CharacterProfession::DW, 1); // The active skill unlocks at stage 1.
        player = &MakeTeam(1, Vec3(0), 1, kLevel);
        EXPECT_TRUE(player->heroCharacter->GetHeroSkill());
        enemy = &Side(3, Vec3(0, 0, 4));
        TutorialHooks::exists = [] { return true; };
        SkillBtn::skillUsed.Add(this, [this] { ++tutorialHeard; });
    }
    // The event is static and outlives the fixture, while the handler captures this. Left
    // registered, it would count a later click into a destroyed object.
    ~SkillButtons() override { SkillBtn::skillUsed.Remove(this); }

    static std::string Shown(const Text& text) { return text.GetText(); }
    static bool Shows(const Ref<Image>& image) { return image->Owner().IsActiveSelf(); }

    SkillBtn* teamButton = nullptr;
    HeroSkillBtn* heroButton = nullptr;
    TeamSkill* flagIcon = nullptr;
    TeamManager* player = nullptr;
    TeamManager* enemy = nullptr;
    int tutorialHeard = 0;

private:
    std::shared_ptr<Markup> m_markup;
};

TEST_F(SkillButtons, ATeamSkillIsFirstReadyAfterTenSecondsThenCoolsForItsOwnTime) {
    teamButton->InitSkill(SkillType::Skill_ZL, false); // 30 s
    // Fatal on failure, since entry 0 of this list is read further down.
    ASSERT_EQ(GameData::Instance().skillList.size(), 1u);
    // Read before any frame has run, so InitSkill itself must set the text and the first wait of
    // 10 s, whatever the skill's own 30 s.
    EXPECT_EQ(Shown(*teamButton->skillCDText), "10.0");
    Step(5);
    EXPECT_TRUE(Shows(teamButton->skillCD));
    EXPECT_EQ(Shown(*teamButton->skillCDText), "5.0");
    teamButton->OnClickUseSkill();
    EXPECT_EQ(manager->Running(), 0u);
    EXPECT_EQ(tutorialHeard, 0) << "a click while cooling down does not reach the tutorial";
    Step(5.1f);
    EXPECT_FALSE(Shows(teamButton->skillCD));
    teamButton->OnClickUseSkill();
    EXPECT_EQ(manager->Running(), 1u);
    EXPECT_EQ(tutorialHeard, 1);
    EXPECT_FLOAT_EQ(GameData::Instance().skillList[0].startTime, Time::Now()) << "stored back";
    Step(kFrame);
    EXPECT_TRUE(Shows(teamButton->skillCD));
    EXPECT_EQ(Shown(*teamButton->skillCDText), "30.0");
}

TEST_F(SkillButtons, ASkillThatNeedsATargetWaitsForOne) {
    teamButton->InitSkill(SkillType::Skill_TL, false);
    EXPECT_TRUE(teamButton->needTarget);
    Step(10.1f);
    teamButton->OnClickUseSkill();
    EXPECT_EQ(manager->Running(), 0u);
    EXPECT_FALSE(Shows(teamButton->skillCD)) << "the cooldown did not start";
    player->attackTarget = enemy;
    const std::size_t before = Soldiers(*enemy).size();
    // No time passes between the refused click and this one, so it can only work if the refusal
    // left the button ready.
    teamButton->OnClickUseSkill();
    Step(kFrame);
    // Side gave the enemy four Warriors, so 4 becomes 3. The hero is not in this count, and its
    // fall would not pass for a hit.
    EXPECT_EQ(Soldiers(*enemy).size(), before - 1);
}

TEST_F(SkillButtons, TheHeroButtonIgnoresPressesWhileItsSkillCoolsDown) {
    Character& hero = *player->heroCharacter;
    heroButton->UseSkill();
    Step(kFrame);
    EXPECT_TRUE(hero.m_CurSkills.empty()) << "unbound, it does nothing";
    CharacterSkill& slot = *hero.GetHeroSkill();
    heroButton->InitSkill(hero, slot);
    // Icon and button share one slot, so a single cooldown must show and hide on both together.
    flagIcon->InitTeamSkill(slot);
    Step(kFrame);
    EXPECT_TRUE(heroButton->cdObj->IsActiveSelf());
    EXPECT_EQ(Shown(*heroButton->cdText), fmt::format("{:.1f}", slot.GetCD()));
    EXPECT_TRUE(flagIcon->cdObj->IsActiveSelf());
    const float started = slot.startTime;
    heroButton->UseSkill();
    EXPECT_TRUE(hero.m_CurSkills.empty());
    EXPECT_EQ(slot.startTime, started) << "the cooldown did not restart";
    // The slot has been cooling since the hero was set up, some frames before this, so stepping
    // its full length is sure to pass the end.
    Step(static_cast<float>(slot.CD));
    EXPECT_FALSE(heroButton->cdObj->IsActiveSelf());
    EXPECT_FALSE(flagIcon->cdObj->IsActiveSelf());
    heroButton->UseSkill();
    EXPECT_EQ(hero.m_CurSkills.size(), 1u);
    EXPECT_FLOAT_EQ(slot.GetCD(), static_cast<float>(slot.CD));
}

TEST_F(SkillButtons, TheFlagIconLetsGoOfAHeroThatIsGone) {
    Character& hero = *player->heroCharacter;
    flagIcon->InitTeamSkill(*hero.GetHeroSkill());
    Step(kFrame);
    EXPECT_NE(flagIcon->skill, nullptr);
    hero.Owner().Destroy();
    Step(2 * kFrame);
    EXPECT_EQ(flagIcon->skill, nullptr);
}

} // namespace
} // namespace game
