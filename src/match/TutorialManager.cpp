/*
 * Sets up and steps the tutorial match. OnStart resets the shared data, requests the screen
 * settings, prepares skills and places the teams; a saved record chooses between two layouts. In
 * the first tutorial TutoriaView calls the Init methods as its steps advance, while in the skill
 * tutorial the teams stand there from the start and OnFrame adds waves of soldiers. Both kinds of
 * team enter GameData's allTeam, which the frame methods walk. Once the match is over, OnLateFrame
 * turns to the end sequence, which closes the camera in and opens the result.
 */
#include "match/TutorialManager.h"

#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/base/Random.h"
#include "engine/nav/Navigation.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/LevelSceneGuid.h"
#include "lobby/SettingWindows.h"
#include "match/CameraMovement.h"
#include "match/FlageImage.h"
#include "match/FogOfWar.h"
#include "match/GameEndWindow.h"
#include "match/GameView.h"
#include "match/MatchHooks.h"
#include "match/MatchRules.h"
#include "services/AndroidManager.h"
#include "services/DataPlayer.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr float kStartDelay = 0.1f;
// Side of the square arena around the origin: waves fall between -50 and 50 on both axes.
constexpr float kBoxSide = 100;
constexpr float kFogSide = 180;
constexpr int kFrameRate = 30;
// The player's hero in the first tutorial; computer heroes, and all heroes of the skill tutorial,
// start at level 1.
constexpr int kPlayerHeroLevel = 5;
/// Hero id 1 is the kind DW.
constexpr int kHeroDW = 1;

// The skill tutorial's neutral waves.
constexpr float kWavePeriod = 5;
// Match time in seconds from which no further wave is created.
constexpr float kLastWave = 150;
constexpr int kFirstWave = 20;
constexpr float kSampleDistance = 2;
// Sampled points above this height are rejected, which keeps soldiers off raised surfaces.
constexpr float kHighestGround = 0.1f;

constexpr const char* kGuidRecord = "Guid";

} // namespace

void TutorialManager::Describe(Description<TutorialManager>& d) {
    d.Field("starPos", &TutorialManager::starPos);
    d.Field("playerControllerObj", &TutorialManager::playerControllerObj);
    d.Field("teamControllerObj", &TutorialManager::teamControllerObj);
    d.Field("gameTeamPos", &TutorialManager::gameTeamPos);
    d.Field("skillBtn", &TutorialManager::skillBtn);
    d.Field("skillArrow", &TutorialManager::skillArrow);
}

namespace {

/// Brings a placed team onto the field with its flag.
void Enlist(TeamManager& team) {
    team.Owner().SetActive(true);
    if (team.canvasFlage) team.canvasFlage->Owner().SetActive(true);
    // From here the frame methods step the team, so InitTeam and InitHero must have run before.
    GameData::Instance().allTeam.emplace_back(&team);
}

} // namespace

void TutorialManager::OnAlive() {
    Instance = this;
}

void TutorialManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // A scene left during the closing zoom must not keep the slow motion.
    if (isMoveCamera && !isOpen) Time::SetScale(1);
}

void TutorialManager::OnStart() {
    startTime = Time::Now();
    AudioPlayManager::PlayMusic2D("music", 1, 1, true, 0.5f, 0);
    AudioPlayManager::PlaySFX2D("GameStart", true, 1);
    GameData& data = GameData::Instance();
    data.InitGameData();
    SetDesignContentScale();
    Device::Requests().multiTouch = true;
    // Left set from an earlier match, it would send OnLateFrame into the end sequence as soon as
    // isInit is set.
    DataManage::Instance().isGameOver = false;
    Device::Requests().verticalSync = 2;
    InitQuality();

    // StartChangeBoxSize writes the same size again after its delay; set here, it already holds
    // for the frames before that.
    data.startBoxWidth = data.boxWidth = kBoxSide;
    if (GameView::Instance->fogOfWarUnit) GameView::Instance->fogOfWarUnit->boxSize = Vec2(kFogSide);
    StartRoutine(StartChangeBoxSize());

    MatchHooks::resetSkills();
    MatchHooks::initSkills();
    // Only the teams on the field show a flag; the others come in with their teams.
    for (const Ref<FlageImage>& flag : GameView::Instance->flags)
        if (flag) flag->Owner().SetActive(false);
    // Comes after the flags are switched off, because Enlist switches on the flag of each team it
    // places.
    InitTeam();
    if (GameView::Instance->skillObj) GameView::Instance->skillObj->SetActive(false);
    DataPlayer::Get().StartPlayEventWithName("GameTutorial");
}

// Works the size out once and keeps it, so that later calls from OnFocus request the same
// resolution again. When DesignResolution gives nothing, both values stay 0, no request is made
// and the next call tries again.
void TutorialManager::SetDesignContentScale() {
    if (scaleWidth == 0 && scaleHeight != 0) return;
    if (scaleWidth == 0 && scaleHeight == 0)
        if (const auto design = DesignResolution(Device::ScreenSize())) {
            scaleWidth = design->x;
            scaleHeight = design->y;
        }
    if (scaleWidth > 0 && scaleHeight > 0) Device::Requests().resolution = {scaleWidth, scaleHeight};
}

void TutorialManager::InitQuality() {
    ScreenRequests& screen = Device::Requests();
    // A stored number without a quality step leaves the level and the sync as they were; the frame
    // rate below is set either way.
    if (const auto step = QualityOf(RecordManager::GetIntRecord("GameSettingData", "GameQuality", 1))) {
        screen.qualityLevel = step->engineLevel;
        screen.verticalSync = 2;
    }
    screen.frameRate = kFrameRate;
}

void TutorialManager::OnFocus(bool focused) {
    if (focused) SetDesignContentScale();
}

// Starts the match clock after the delay. isInit comes last, so late updates and the end sequence
// wait until startTime is set.
Routine TutorialManager::StartChangeBoxSize() {
    co_await Seconds(kStartDelay);
    GameData& data = GameData::Instance();
    data.startBoxWidth = data.boxWidth = kBoxSide;
    data.startTime = Time::Now();
    isInit = true;
}

// World position of a marker; an index outside starPos throws.
Vec3 TutorialManager::PointPosition(int point) const {
    return starPos.at(static_cast<std::size_t>(point))->Position();
}

void TutorialManager::InitTeam() {
    isGuidSkillEnd = RecordManager::GetBoolRecord(kGuidRecord, "isGuidByLevelScen_SkillEnd", false);
    // The skill tutorial places all its teams here and skips the scripted start below.
    if (isGuidSkillEnd) return InitSkillTeams();
    const Vec3 start = PointPosition(0);
    Object& object = Instantiate(playerControllerObj, GameView::Instance->teamParent.Get());
    object.SetPosition(start);
    object.SetName("PlayerController");
    if (CameraMovement::instance) CameraMovement::instance->camTarget = &object;
    TeamManager& team = object.Require<TeamManager>();
    team.InitTeam(1, 1, "");
    team.InitHero(kPlayerHeroLevel, kHeroDW, start);
    Enlist(team);
    // TutoriaView::LetGoHint watches this team to decide when to show its hint.
    playerTeam = &team;
}

// Each child of gameTeamPos is a starting place, and their order matters: the first is the
// player's, the second becomes team 2, named "Team2_lv1", and so on.
void TutorialManager::InitSkillTeams() {
    const std::vector<Object*> points = gameTeamPos->Children();
    Object* parent = GameView::Instance->teamParent.Get();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i]->Position();
        const bool player = i == 0;
        Object& object = Instantiate(player ? playerControllerObj : teamControllerObj, parent);
        object.SetPosition(position);
        TeamManager& team = object.Require<TeamManager>();
        const int index = static_cast<int>(i) + 1;
        if (player) {
            object.SetName("PlayerController_lv");
            if (CameraMovement::instance) CameraMovement::instance->camTarget = &object;
            team.InitTeam(1, 1, "");
            Character* hero = team.InitHero(1, kHeroDW, position);
            // The button needs both a hero and a hero skill; without either it is left as it is.
            if (Object* button = GameView::Instance->heroSkillBtn.Get(); button && hero && team.heroSkill) {
                button->SetActive(true);
                MatchHooks::initHeroSkillButton(*button, *hero, *team.heroSkill);
            }
        } else {
            object.SetName("Team" + std::to_string(index) + "_lv1");
            team.InitTeam(index, 1, "");
            team.InitHero(1, kHeroDW, position);
        }
        Enlist(team);
    }
    // The guide's skill button stands apart from the hidden skill bar and casts team skill A1.
    if (!skillBtn) return;
    skillBtn->Owner().SetActive(true);
    MatchHooks::initSkillButton(skillBtn->Owner(), static_cast<SkillType>(1), true);
}

// Takes a soldier from the pool and places it before InitCharacter runs. The position is local to
// characterParent, and the soldier is given no team here.
void TutorialManager::CreateCharacter(CharacterProfession profession, int level, Vec3 localPosition) {
    Object& unit =
        GameObjectManager::GetPoolObject("Character/Character", GameView::Instance->characterParent.Get()).Owner();
    unit.SetLocalPosition(localPosition);
    _obj = &unit;
    unit.Require<Character>().InitCharacter(level, profession, true);
}

void TutorialManager::CreateCharacterAt(CharacterProfession profession, int point) {
    // Uses the marker's local position, so the markers' parent and characterParent must share one
    // frame for the soldier to stand on its marker.
    CreateCharacter(profession, 1, starPos.at(static_cast<std::size_t>(point))->LocalPosition());
}

void TutorialManager::CreateTeam(int teamIndex, Vec3 position) {
    Object& object = Instantiate(teamControllerObj, GameView::Instance->teamParent.Get());
    object.SetPosition(position);
    object.SetName("Team" + std::to_string(teamIndex));
    TeamManager& team = object.Require<TeamManager>();
    team.InitTeam(teamIndex, 1, "");
    team.InitHero(1, kHeroDW, position);
    Enlist(team);
}

// Uses three markers in a row: the hero's team at `point` and a loose warrior at each of the next
// two. PlaceTeam(2, 4) takes 4, 5 and 6.
void TutorialManager::PlaceTeam(int teamIndex, int point) {
    CreateTeam(teamIndex, PointPosition(point));
    CreateCharacterAt(CharacterProfession::Warrior, point + 1);
    CreateCharacterAt(CharacterProfession::Warrior, point + 2);
}

void TutorialManager::InitCharacter1() {
    CreateCharacterAt(CharacterProfession::Warrior, 1);
}

void TutorialManager::InitCharacter2() {
    CreateCharacterAt(CharacterProfession::Warrior, 2);
    CreateCharacterAt(CharacterProfession::Warrior, 3);
}

// Two warriors and three archers, the five joins that Recruit10 waits for. Point 21 is the highest
// index used, so starPos needs at least 22 entries.
void TutorialManager::InitCharacter3() {
    for (const int point : {17, 18}) CreateCharacterAt(CharacterProfession::Warrior, point);
    for (const int point : {19, 20, 21}) CreateCharacterAt(CharacterProfession::Archer, point);
}

void TutorialManager::InitTeam2() {
    PlaceTeam(2, 4);
}
void TutorialManager::InitTeam3() {
    // Takes points 7 to 9; 10 is left free for the overview camera.
    PlaceTeam(3, 7);
}
void TutorialManager::InitTeam4() {
    // Takes points 11 to 13, and team 5 below takes 14 to 16, just short of the recruits at 17.
    PlaceTeam(4, 11);
}
void TutorialManager::InitTeam5() {
    PlaceTeam(5, 14);
}

void TutorialManager::OnFrame() {
    if (isGuidSkillEnd) WaveCheck();
    // A team can be wiped out, and leave the list, while another steps.
    std::vector<Ref<TeamManager>>& teams = GameData::Instance().allTeam;
    // The size is read again at each turn, since a range loop's iterators would not survive a
    // removal.
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i]) teams[i]->TeamUpdate();
}

// createCharacterTime is the time the next wave is due, and 0 marks the first. That one brings 20
// tries as soon as the clock passes 0; the next is due after 5 s, and the last after 145 s, since
// 150 is shut out. At most one wave is created per frame, so a long pause is caught up over
// several frames.
void TutorialManager::WaveCheck() {
    runTime = Time::Now() - GameData::Instance().startTime;
    if (runTime >= kLastWave || runTime <= createCharacterTime) return;
    const int count = createCharacterTime == 0 ? kFirstWave : Random::Range(4, 6);
    createCharacterTime += kWavePeriod;
    CreateWave(count);
}

// `count` is the number of tries: a point without walkable ground nearby, or too high, is skipped
// and not drawn again, so a wave can be smaller.
void TutorialManager::CreateWave(int count) {
    const float box = GameData::Instance().boxWidth;
    for (int i = 0; i < count; ++i) {
        // With a box of 100, a draw of 30 becomes -20, which centres the square on the origin.
        const Vec3 candidate(Random::Range(0.f, box) - box / 2, 0, Random::Range(0.f, box) - box / 2);
        const std::optional<Vec3> point = Navigation::SamplePosition(candidate, kSampleDistance);
        if (!point || point->y > kHighestGround) continue;
        CreateCharacter(CharacterProfession::Warrior, 1, *point);
    }
}

void TutorialManager::OnLateFrame() {
    // Holds back late updates and the end sequence until StartChangeBoxSize has set the clock.
    if (!isInit) return;
    if (DataManage::Instance().isGameOver) return EndSequence();
    std::vector<Ref<TeamManager>>& teams = GameData::Instance().allTeam;
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i]) teams[i]->TeamLateUpdate();
}

// Called on every late frame after the match ends. While CloseIn returns true the result waits;
// afterwards the exchange on isOpen lets OpenResult through once.
void TutorialManager::EndSequence() {
    if (CameraMovement::CloseIn(isMoveCamera, moveSpeed)) return;
    if (!std::exchange(isOpen, true)) OpenResult();
}

void TutorialManager::OpenResult() {
    const GameView& view = *GameView::Instance;
    // The window and the reports need a decided match; the skill and the record below are saved in
    // any case.
    if (view.isGameWin || view.isLose) {
        // A lost tutorial still counts as first place.
        if (auto* window = dynamic_cast<GameEndWindow*>(UIManager::OpenUIWindow("GameEndWindow")))
            window->InitGameEnd(0);
        // Whole seconds since OnStart, so the start delay is included and a fraction is cut off.
        const int duration = static_cast<int>(Time::Now() - startTime);
        DataPlayer::Get().EndPlayEventWithName("GameTutorial", view.isGameWin ? "success" : "fail", duration);
        DataPlayer::Get().Event("GuidEnd");
        AndroidManager::Get().GuideEvent("GuidEnd");
    }
    UserData& user = UserData::Instance();
    user.SetSkillUnlock(1, 1);
    user.SetSkillByPos(0, 1);
    RecordManager::SaveRecord(kGuidRecord, "isGuidByTutoria_SkillEnd", true);
}

} // namespace game
