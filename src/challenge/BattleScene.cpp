/*
 * Stages the fight from start to result. OnStart publishes Instance, settles both line-ups, places
 * the heroes and starts PlayBattle, whose loop calls UpState on each living hero. The heroes reach
 * back through Instance: RemoveHero shortens the two lists, and ShowNumber puts up damage. An
 * empty list ends the loop, after which the result window opens and the outcome is logged. Apart
 * from that loop, OnFrame glides the camera in and OnGui keeps the numbers off the interface.
 */
#include "challenge/BattleScene.h"

#include "challenge/BattleObj.h"
#include "challenge/BattleResultWindows.h"
#include "challenge/ChallengeRules.h"
#include "core/ApplicationManager.h"
#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "data/SoldierMgr.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "lobby/GameEntry.h"
#include "match/CameraMovement.h"
#include "match/FlageImage.h"
#include "services/AliyunLog.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

/// The camera glides in by this much a frame until it reaches its resting place.
constexpr float kGlideStep = 0.1f;
constexpr float kRestDistance = 14;
constexpr float kRestSide = 18;
constexpr float kRestHeight = 18;

} // namespace

// Centres a row of n on its anchor. For n = 3 the offsets are minus one spacing, 0 and plus one
// spacing; for n = 4 they start at minus one and a half; a lone hero stands at 0.
float RowOffset(int i, int n) {
    return static_cast<float>(1 - n) * BattleScene::kRowSpacing / 2 + static_cast<float>(i) * BattleScene::kRowSpacing;
}

void BattleScene::Describe(Description<BattleScene>& d) {
    d.Field("mainCamera", &BattleScene::mainCamera);
    d.Field("cameraMovement", &BattleScene::cameraMovement);
    d.Field("battleObj", &BattleScene::battleObj);
    d.Field("myTeamParent", &BattleScene::myTeamParent);
    d.Field("battleTeamParent", &BattleScene::battleTeamParent);
    d.Field("myTeamNameText", &BattleScene::myTeamNameText);
    d.Field("battleTeamNameText", &BattleScene::battleTeamNameText);
    d.Field("myTeamFCText", &BattleScene::myTeamFCText);
    d.Field("battleTeamFCText", &BattleScene::battleTeamFCText);
    d.Field("pauseObj", &BattleScene::pauseObj);
    d.Field("canvas", &BattleScene::canvas);
    d.Handler("OnClickPause", &BattleScene::OnClickPause);
    d.Handler("OnClickContinue", &BattleScene::OnClickContinue);
    d.Handler("OnClickExitGame", &BattleScene::OnClickExitGame);
}

void BattleScene::OnStart() {
    Instance = this;
    Device::Requests().frameRate = 60;
    AudioPlayManager::PlayMusic2D("music", 1, 1, true, 0.5f, 0);
    AudioPlayManager::PlaySFX2D("GameStart", true, 1);
    myTeamNameText->SetText("");
    battleTeamNameText->SetText("");
    myHero = UnlockedHeroes();
    // Without an opponent the scene is left before any hero is placed, and PlayBattle never
    // starts.
    if (!TakeOpponent()) {
        GameEntry::ChangeScene(ApplicationManager::LevelScene);
        return;
    }
    myTeamNameText->SetText(UserData::Instance().GetUserName());
    battleTeamNameText->SetText(battleTeam.name);
    std::vector<int> levels;
    // Built in the order of myHero, because PlaceRow pairs heroes and levels by index.
    for (const CharacterProfession hero : myHero) levels.push_back(UserData::Instance().GetSoldierLevel(hero, false));
    PlaceRow(*myTeamParent, myHero, levels, true);
    PlaceRow(*battleTeamParent, battleTeam.professions, battleTeam.level, false);
    StartRoutine(PlayBattle());
}

void BattleScene::OnDestroy() {
    // A newer scene may already have put itself in Instance, and that entry must survive the end
    // of this one.
    if (Instance == this) Instance = nullptr;
}

bool BattleScene::TakeOpponent() {
    if (GameData::Instance().battleTeam) {
        battleTeam = *GameData::Instance().battleTeam;
        return true;
    }
    // Entered without the window, as after a restart: the middle opponent of the stored roster.
    try {
        // A failure to load arrives as an exception and becomes false here, which sends OnStart
        // back to the level scene.
        battleTeam = LoadOpponent(1);
        return true;
    } catch (const std::exception& error) {
        Console::Warning(std::string("the challenge has no opponent: ") + error.what());
        return false;
    }
}

// levels needs at least one entry for each hero, or at() throws. InitHero runs before the fighter
// joins its list, so every listed hero already has the life that InitFc reads.
void BattleScene::PlaceRow(Object& anchor, const std::vector<CharacterProfession>& heroes,
                           const std::vector<int>& levels, bool mine) {
    const int count = static_cast<int>(heroes.size());
    for (int i = 0; i < count; ++i) {
        const CharacterProfession hero = heroes[static_cast<std::size_t>(i)];
        Object& made = Instantiate(battleObj, &anchor);
        made.SetLocalPosition(Vec3(RowOffset(i, count), 0, 0));
        BattleObj& fighter = made.Require<BattleObj>();
        fighter.InitHero(hero, levels.at(static_cast<std::size_t>(i)), mine);
        (mine ? myTeamHero : battleTeamHero).emplace_back(&fighter);
        (mine ? myHeroName : battleHeroName) += SoldierMgr::Instance().GetName(hero) + " ";
    }
}

// Looks through both sides, so the caller need not say which one it is on. A hero that is in
// neither list changes nothing.
void BattleScene::RemoveHero(const BattleObj& hero) {
    for (auto* side : {&myTeamHero, &battleTeamHero})
        std::erase_if(*side, [&hero](const Ref<BattleObj>& one) { return one.Get() == &hero; });
}

// Runs again on each pass with the life that is left, so the shown power sinks as heroes are hurt,
// and fallen heroes no longer count.
void BattleScene::InitFc() {
    const UserData& user = UserData::Instance();
    std::vector<HeroPower> mine, theirs;
    for (const Ref<BattleObj>& hero : myTeamHero)
        if (hero) mine.push_back({hero->profession, user.GetSoldierLevel(hero->profession, false), hero->heroLife});
    for (const Ref<BattleObj>& hero : battleTeamHero)
        if (hero) theirs.push_back({hero->profession, hero->level, hero->heroLife});
    fc = FightingPower(mine);
    fc2 = FightingPower(theirs);
    myTeamFCText->SetText(NumberHelper::ToStringScientific(fc));
    battleTeamFCText->SetText(NumberHelper::ToStringScientific(fc2));
}

Routine BattleScene::PlayBattle() {
    InitFc();
    // The starting powers are kept aside because the loop overwrites fc and fc2. The last report
    // sends these, while the closing log sends the texts as they stand at the end.
    myFightinf = fc;
    enemyfighting = fc2;
    AliyunLog::Instance().FKlog(EFkstate::enter, myTeamFCText->GetText(), battleTeamFCText->GetText());
    co_await Seconds(1);
    while (!myTeamHero.empty() && !battleTeamHero.empty()) {
        // Heroes that fall in this pass leave their list at once and do not act in it.
        for (const auto* side : {&myTeamHero, &battleTeamHero}) {
            // Walks a copy, so RemoveHero can erase from the lists during the pass without
            // upsetting this loop.
            const std::vector<Ref<BattleObj>> acting = *side;
            for (const Ref<BattleObj>& hero : acting)
                if (hero && !hero->isDeath) hero->UpState();
        }
        InitFc();
        co_await Seconds(0.01f);
    }
    co_await Seconds(1);
    canvas->SetActive(false);
    // Read after the wait, so a charm that lands in that second still counts. If it fells the last
    // of my heroes the fight is lost, even with no enemy standing.
    isWin = !myTeamHero.empty();
    isOver = true;
    if (isWin) {
        UIManager::OpenUIWindow<BattleWinWindow>();
    } else if (auto* lose = UIManager::OpenUIWindow<BattleLoseWindow>()) {
        // The window opens without knowing what it follows; 1 selects the hero challenge's button
        // and advice.
        lose->InitType(1);
    }
    AliyunLog::Instance().FKlog(isWin ? EFkstate::win : EFkstate::lose, myTeamFCText->GetText(),
                                battleTeamFCText->GetText());
    SensorsManager::Get().PvPBattle(myFightinf, enemyfighting, isWin, myHeroName, battleHeroName);
}

void BattleScene::OnFrame() {
    CameraMovement* rig = cameraMovement.Get();
    if (!rig) return;
    // Each value stops by itself once it is no longer above its limit, and may end up to one step
    // below it: 14.05 becomes 13.95 and stays there.
    if (rig->distance > kRestDistance) rig->distance -= kGlideStep;
    if (rig->positionx > kRestSide) rig->positionx -= kGlideStep;
    if (rig->height > kRestHeight) rig->height -= kGlideStep;
}

// Rebuilds the screen areas that numbers must avoid. Once PlayBattle has switched the canvas off
// the list stays empty, and pieces that are hidden or have no Box are passed over.
void BattleScene::KeepClear() {
    m_clear.clear();
    if (!canvas || !canvas->IsActive()) return;
    for (const char* name : {"Sides", "Pause"})
        if (const Object* piece = canvas->FindDescendant(name); piece && piece->IsActive() && piece->Get<Box>())
            m_clear.push_back(ScreenRectOf(*piece));
}

void BattleScene::ShowNumber(const std::string& path, Object* parent, Vec3 at, float amount) {
    const Camera* camera = mainCamera ? mainCamera->Get<Camera>() : nullptr;
    if (!camera) return;
    // Refreshed before placing, since the interface may have changed since the last call.
    KeepClear();
    m_numbers.Show(path, parent, at, '-', amount, *camera, m_clear);
}

// Repeated while numbers are on screen, because the camera's glide can carry one over the
// interface after it was placed clear of it.
void BattleScene::OnGui() {
    if (const Camera* camera = mainCamera ? mainCamera->Get<Camera>() : nullptr) {
        KeepClear();
        m_numbers.KeepOff(m_clear, *camera);
    }
}

void BattleScene::OnClickPause() {
    // A scale of 0 halts game time, which the heroes' strike timing is measured in.
    Time::SetScale(0);
    pauseObj->SetActive(true);
}

void BattleScene::OnClickContinue() {
    Time::SetScale(1);
    pauseObj->SetActive(false);
}

void BattleScene::OnClickExitGame() {
    // The scale is shared by all scenes, so leaving from the pause without restoring it would
    // start the next scene frozen.
    Time::SetScale(1);
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

} // namespace game
