/*
 * Sets up a match and then drives it frame by frame. OnStart builds the battlefield, resets the
 * shared match state, runs the fog, team and view steps in that order, and starts routines for the
 * mesh bake and the network watch. The fog step also starts a routine that sets the clock's zero
 * point and then isInit; until that flag is set, both frame methods return at once. From then on
 * OnFrame moves the box, the waves, the clock and the teams, and OnLateFrame gives the teams a
 * second pass. Once isGameOver is set, OnFrame does nothing and OnLateFrame runs the closing
 * sequence instead.
 */
#include "match/GameManager.h"

#include "battle/AIManager.h"
#include "battle/Character.h"
#include "battle/PlayerManager.h"
#include "battle/TeamManager.h"
#include "core/audio/AudioPlayManager.h"
#include "data/DataManage.h"
#include "data/DebugSwitches.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/nav/Navigation.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/GameEntry.h"
#include "match/CameraMovement.h"
#include "match/GameTeamPoint.h"
#include "match/GameView.h"
#include "match/MatchHooks.h"
#include "match/MatchRules.h"
#include "services/AliyunLog.h"
#include "services/DataPlayer.h"
#include "services/SensorsManager.h"
#include "ui/widgets/CameraWidgets.h"

namespace game {

namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kBakeDelay = 0.01f;
// The first shrink warning comes this many seconds before the first shrink; later ones follow at
// the shrink interval, so the lead stays the same.
constexpr float kFirstWarningLead = 5;
constexpr int kMatchFrameRate = 30;

DataConfigLevel::RowType LevelRow(int level) {
    return DataConfigLevel::Row(level);
}

} // namespace

void GameManager::Describe(Description<GameManager>& d) {
    d.Optional("effectGrey", &GameManager::effectGrey);
    d.Field("mapObj", &GameManager::mapObj);
    d.Field("mapParent", &GameManager::mapParent);
    d.Field("navMeshSurface", &GameManager::navMeshSurface);
    d.Field("poisonBoxX1", &GameManager::poisonBoxX1);
    d.Field("poisonBoxX2", &GameManager::poisonBoxX2);
    d.Field("poisonBoxY1", &GameManager::poisonBoxY1);
    d.Field("poisonBoxY2", &GameManager::poisonBoxY2);
    d.Field("playerControllerObj", &GameManager::playerControllerObj);
    d.Field("teamControllerObj", &GameManager::teamControllerObj);
}

void GameManager::OnAlive() {
    Instance = this;
}

void GameManager::OnDestroy() {
    // Another controller may have taken the slot since, so it is cleared only while it still
    // points here.
    if (Instance == this) Instance = nullptr;
    // A scene left during the closing zoom must not keep the slow motion.
    if (isMoveCamera && !isOpen) Time::SetScale(1);
}

void GameManager::OnStart() {
    AudioPlayManager::PlayMusic2D("music", 1, 1, true, 0.5f, 0);
    AudioPlayManager::PlaySFX2D("GameStart", true, 1);
    if (GameEntry* entry = GameEntry::Instance()) entry->StartRoutine(entry->CheckAdState());

    // Whatever the scene holds under the parent goes first, so that the chosen map is the one the
    // mesh is baked from.
    mapParent->DestroyChildren();
    const Battlefield battlefield = BattlefieldOf(UserData::Instance().GetLevel());
    Object& map = Instantiate(mapObj.at(static_cast<std::size_t>(battlefield.index)), mapParent.Get());
    map.SetActive(true);
    mapTitle = battlefield.title;

    // Must come before InitFog and InitTeam, which write the box width and the team list into this
    // same object.
    GameData::Instance().InitGameData();
    setDesignContentScale();
    ScreenRequests& screen = Device::Requests();
    screen.multiTouch = true;
    screen.verticalSync = 2;
    screen.frameRate = kMatchFrameRate;
    // The flag lives in a shared object and outlasts a match. Left set, it would stop OnFrame and
    // send OnLateFrame straight to the closing sequence.
    DataManage::Instance().isGameOver = false;
    gameTime = static_cast<float>(DataGameData::Get(GameDataType::GameTime).Int());

    MatchHooks::resetSkills();
    MatchHooks::initSkills();
    InitFog();
    InitTeam();
    InitView();
    // Used for the reported duration only. The match clock counts from GameData's own startTime,
    // which StartChangeBoxSize sets a little later.
    startTime = Time::Now();

    DataPlayer::Get().StartPlayEventWithName("MainGame_" + std::to_string(UserData::Instance().GetLevel()));
    // InitTeam has to run first, as it fills `level`. The reported id repeats every ten levels:
    // level 1 gives 0, level 10 gives 9, level 11 gives 0 again.
    SensorsManager::Get().StartPlay(mapTitle, (level - 1) % 10);
    StartRoutine(buildNavmesh());
    AliyunLog::Instance().Fightlog(EFightstate::enter, UserData::Instance().GetLevel(), 0,
                                   UserData::Instance().GetScore());
    StartRoutine(CheckNetwork());
}

Routine GameManager::buildNavmesh() {
    co_await Seconds(kBakeDelay);
    navMeshSurface->Bake();
}

// The size is worked out once and kept, so later calls from OnFocus only ask for the same one
// again. If DesignResolution gives nothing, both sides stay 0, no request is made and the next
// call tries again.
void GameManager::setDesignContentScale() {
    if (scaleWidth == 0 || scaleHeight == 0)
        if (const auto design = DesignResolution(Device::ScreenSize())) {
            scaleWidth = design->x;
            scaleHeight = design->y;
        }
    if (scaleWidth > 0 && scaleHeight > 0) Device::Requests().resolution = {scaleWidth, scaleHeight};
}

void GameManager::OnFocus(bool focused) {
    if (!focused) return;
    try {
        setDesignContentScale();
    } catch (const std::exception&) {
        // A failed resolution change keeps the one in use.
    }
}

void GameManager::InitTeam() {
    UserData& user = UserData::Instance();
    GameData& data = GameData::Instance();
    level = user.GetLevel();
    const auto row = LevelRow(level);

    soldierInterval = row[ConfigLevelType::SoldierInterval].Float();
    startSoldierNum = row[ConfigLevelType::SoldierNum].Int();
    randomSoldierMinNum = row[ConfigLevelType::RandomSoldierNum].Piece(0).Int();
    randomSoldierMaxNum = row[ConfigLevelType::RandomSoldierNum].Piece(1).Int();
    soldierProportion = row[ConfigLevelType::SoldierProportion].Ints();

    const std::vector<int> aiWeights = row[ConfigLevelType::AI].Ints();
    // The draw gives an index from 0 while the rows are looked up from 1, so index 0 reads row 1.
    const int aiRow = DrawWeighted(aiWeights, static_cast<int>(aiWeights.size()) - 1) + 1;

    auto offsetRow = row;
    // From a failCount of 3 the level offset is drawn from an earlier row: level 12 with 4 fails
    // uses row 8, and level 2 with 3 fails stops at row 1. The heroes, skills and weights still
    // come from the player's own row.
    if (data.failCount >= 3) offsetRow = LevelRow(std::max(1, level - data.failCount));
    const int offset =
        Random::Range(offsetRow[ConfigLevelType::AIMinLvel].Int(), offsetRow[ConfigLevelType::AIMaxLevel].Int());
    const std::vector<int> aiLevels = OffsetLevels(DataAI_Level::Row(aiRow)[AI_LevelType::AI].Ints(), offset);
    const std::vector<int> heroes = row[ConfigLevelType::HeroID].Ints();
    const std::vector<Cell> skills = row[ConfigLevelType::Skill].Pieces();

    std::vector<Object*> points = GameTeamPoint::Instance->Owner().Children();
    // The player's team takes the first point, so shuffling the points is what varies its starting
    // place.
    points = RandomSort(points);
    const int teams = DebugSwitches::getTeamNum(static_cast<int>(points.size()));
    Object* parent = GameView::Instance->teamParent.Get();
    for (int F = 0; F < teams; ++F) {
        const Vec3 position = points.at(static_cast<std::size_t>(F))->Position();
        TeamManager* team = nullptr;
        if (F == 0) {
            const int heroLevel = user.GetSoldierLevel(user.GetSelectHero(), true);
            Object& object = Instantiate(playerControllerObj, parent);
            object.SetName("PlayerController_lv" + std::to_string(heroLevel));
            object.SetPosition(position);
            if (CameraMovement::instance) CameraMovement::instance->camTarget = &object;
            team = &object.Require<TeamManager>();
            team->InitTeam(1, level, "");
            // InitHero takes the hero as an offset from Giant, so Giant itself is passed as 0.
            // Computer teams pass the table's HeroID as it is.
            Character* hero = team->InitHero(
                heroLevel, static_cast<int>(user.GetSelectHero()) - static_cast<int>(CharacterProfession::Giant),
                position);
            if (team->heroSkill && hero) {
                if (Object* button = GameView::Instance->heroSkillBtn.Get(); button && DebugSwitches::HeroSkillShow) {
                    button->SetActive(true);
                    MatchHooks::initHeroSkillButton(*button, *hero, *team->heroSkill);
                }
            }
        } else {
            // Computer teams start at F = 1, so the lists are read one lower: the second point
            // uses entry 0. Levels, heroes and skills each need at least teams - 1 entries, as
            // `at` throws past the end.
            const std::size_t k = static_cast<std::size_t>(F - 1);
            const int teamLevel = aiLevels.at(k);
            Object& object = Instantiate(teamControllerObj, parent);
            object.SetName("Team" + std::to_string(F + 1) + "_lv" + std::to_string(teamLevel));
            object.SetPosition(position);
            team = &object.Require<TeamManager>();
            team->InitTeam(F + 1, teamLevel, skills.at(k).Text());
            team->InitHero(teamLevel, heroes.at(k), position);
        }
        team->Owner().SetActive(true);
        data.allTeam.emplace_back(team);
    }
    // RandomProfessionIndex draws an index from soldierProportion that is used here, so the
    // weights must follow the order of this list and not outnumber it.
    characterList.assign(kSoldierKinds.begin(), kSoldierKinds.end());
}

void GameManager::InitView() {
    InitGameSkill();
    // With a ScaleTime of 30 the first warning is due at 25 s.
    nextShowTip = DataGameData::Get(GameDataType::ScaleTime).Float() - kFirstWarningLead;
}

void GameManager::InitGameSkill() {
    const std::vector<int> skills = UserData::Instance().GetUserSkills();
    const std::vector<Vec2> places = SkillButtonPositions(static_cast<int>(skills.size()));
    Object& templateButton = *GameView::Instance->skillObj;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        Object& button = Instantiate(templateButton, GameView::Instance->skillObjParent.Get());
        button.SetOffset({places.at(i), 0});
        MatchHooks::initSkillButton(button, static_cast<SkillType>(skills[i]), false);
        button.SetActive(true);
    }
    // The template is hidden after the copies are made, so it doesn't show as an extra button;
    // with no skills it is still hidden.
    templateButton.SetActive(false);
}

Routine GameManager::StartChangeBoxSize() {
    co_await Seconds(kStartDelay);
    GameData& data = GameData::Instance();
    data.startBoxWidth = data.boxWidth = 100;
    data.startTime = Time::Now();
    // Set last, so that the first frame let through already finds the box width and the clock's
    // start in place.
    isInit = true;
}

void GameManager::OnFrame() {
    if (!isInit || DataManage::Instance().isGameOver) return;
    // The box moves first, so a wave dropped in the same frame is placed within the new width.
    FogUpdate();
    CharacterUpdate();
    ViewUpdate();
    // A team can be wiped out, and leave the list, while another steps.
    std::vector<Ref<TeamManager>>& teams = GameData::Instance().allTeam;
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i]) teams[i]->TeamUpdate();
}

void GameManager::OnLateFrame() {
    if (!isInit) return;
    if (DataManage::Instance().isGameOver) return EndSequence();
    std::vector<Ref<TeamManager>>& teams = GameData::Instance().allTeam;
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i]) teams[i]->TeamLateUpdate();
}

} // namespace game
