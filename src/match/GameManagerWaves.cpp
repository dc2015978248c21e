// The closing box and the neutral waves of the match controller.

#include "battle/Character.h"
#include "core/pool/GameObjectManager.h"
#include "data/DebugSwitches.h"
#include "data/GameData.h"
#include "data/tables/Tables.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "match/FogOfWar.h"
#include "match/GameManager.h"
#include "match/GameView.h"
#include "match/MatchRules.h"

namespace game {

namespace {

constexpr float kFullWidth = 100;
/// Wider than the battlefield, so that no fog shows before the first shrink.
constexpr float kClearFog = 180;
// No wave is dropped from this match time on, in seconds.
constexpr float kLastWave = 150;
constexpr float kSampleDistance = 2;
// Sampled points above this height are refused, which keeps neutral soldiers off raised parts of
// the mesh.
constexpr float kHighestGround = 0.1f;
// In thousandths of a unit, since the draw is made in whole numbers: 2000 stands for 2 units.
constexpr int kHornSpread = 2000;
/// An edge marker's length as built, and the width of its band.
constexpr float kEdgeLength = 124;
constexpr float kEdgeBand = 6;

void FitEdge(Object& marker, float side) {
    // The bands are as long as the side and as wide again at its ends, so that the four meet at the corners as one
    // closed square; the posts along them keep their shape.
    const float stretch = (side + kEdgeBand) / kEdgeLength;
    // Only the local z axis is stretched. A side of 100 gives 106 / 124, about 0.85, and a side of
    // 118 gives exactly 1.
    marker.SetLocalScale({1, 1, stretch});
    for (Object* part : marker.Children()) {
        if (!part->Get<Model>()) continue;
        const glm::mat3 turn = glm::mat3_cast(part->LocalRotation());
        // Expresses the parent's stretch in the part's own axes; the diagonal tells how much each
        // axis is scaled, and its inverse cancels that. At a stretch of 0.5 an unturned part gets
        // z scale 2, while one turned a quarter about y gets x scale 2. The band width keeps the
        // stretch above 0 even for a side of 0, so the divisions hold.
        const glm::mat3 seen = glm::transpose(turn) * glm::mat3(glm::scale(Mat4(1), {1, 1, stretch})) * turn;
        part->SetLocalScale({1 / std::abs(seen[0][0]), 1 / std::abs(seen[1][1]), 1 / std::abs(seen[2][2])});
    }
}

} // namespace

void GameManager::InitFog() {
    GameData& data = GameData::Instance();
    data.startBoxWidth = data.boxWidth = kFullWidth;
    if (GameView::Instance->fogOfWarUnit) GameView::Instance->fogOfWarUnit->boxSize = Vec2(kClearFog);
    nextSceleBoxTime = DataGameData::Get(GameDataType::ScaleTime).Float();
    isScaleBox = DataGameData::Get(GameDataType::GameScaleBox).Flag();
    scaleSize = DataGameData::Get(GameDataType::ScaleSize).Float();
    scaleSpeed = DataGameData::Get(GameDataType::ScaleSpeed).Float();
    StartRoutine(StartChangeBoxSize());
}

void GameManager::FogUpdate() {
    // With shrinking switched off the box keeps its full width, and the edge markers are not
    // moved.
    if (!isScaleBox) return;
    GameData& data = GameData::Instance();
    runTime = Time::Now() - data.startTime;
    const BoxRule rule{DataGameData::Get(GameDataType::ScaleTime).Float(), scaleSize, scaleSpeed, gameTime};
    // The fog is resized only when StepBox reports a change, so the wide clear value from InitFog
    // stays until then. The edge markers below are placed on each call.
    if (StepBox(rule, runTime, nextSceleBoxTime, data.startBoxWidth, data.boxWidth) && GameView::Instance->fogOfWarUnit)
        GameView::Instance->fogOfWarUnit->boxSize = Vec2(data.boxWidth);
    const float half = data.boxWidth / 2;
    poisonBoxX1->SetLocalPosition({half, 0, 0});
    poisonBoxX2->SetLocalPosition({-half, 0, 0});
    poisonBoxY1->SetLocalPosition({0, 0, half});
    poisonBoxY2->SetLocalPosition({0, 0, -half});
    for (Object* marker : {poisonBoxX1.Get(), poisonBoxX2.Get(), poisonBoxY1.Get(), poisonBoxY2.Get()})
        FitEdge(*marker, data.boxWidth);
}

void GameManager::CharacterUpdate() {
    runTime = Time::Now() - GameData::Instance().startTime;
    // A time of 0 marks the first wave, which comes as soon as the clock runs. With an interval of
    // 10, later waves follow after 10, 20 and so on up to 140 s. The interval must be above 0, or
    // each frame would count as the first wave again.
    if (runTime >= kLastWave || runTime <= createCharacterTime) return;
    const int count = createCharacterTime == 0 ? DebugSwitches::getSoldierNum(startSoldierNum)
                                               : Random::Range(randomSoldierMinNum, randomSoldierMaxNum);
    createCharacterTime += soldierInterval;
    for (int i = 0; i < count; ++i) CreateCharacter();
}

int GameManager::RandomProfessionIndex() const {
    return DrawWeighted(soldierProportion, 0);
}

CharacterProfession GameManager::NeutralProfession() const {
    const int index = RandomProfessionIndex();
    // The two activities listed here use a single profession and ignore the drawn index; other
    // types follow the weights.
    switch (GameData::Instance().gameType) {
    case GameType::Activity0: return CharacterProfession::Mage;
    case GameType::Activity2: return CharacterProfession::Giant;
    default: return characterList.at(static_cast<std::size_t>(index));
    }
}

void GameManager::CreateCharacter() {
    const CharacterProfession profession = NeutralProfession();
    const float half = GameData::Instance().boxWidth / 2;
    const Vec3 candidate(Random::Range(-half, half), 0, Random::Range(-half, half));
    const std::optional<Vec3> point = Navigation::SamplePosition(candidate, kSampleDistance);
    // A failed point is not drawn again, so a wave can hold fewer soldiers than its count.
    if (!point || point->y > kHighestGround) return;
    Object& unit =
        GameObjectManager::GetPoolObject("Character/Character", GameView::Instance->characterParent.Get()).Owner();
    unit.SetLocalPosition(*point);
    unit.Require<Character>().InitCharacter(1, profession, true);
}

void GameManager::CreateCharacter(Vec3 position) {
    const CharacterProfession profession = NeutralProfession();
    Object& unit =
        GameObjectManager::GetPoolObject("Character/Character", GameView::Instance->characterParent.Get()).Owner();
    const auto spread = [] { return static_cast<float>(Random::Range(-kHornSpread, kHornSpread)) / 1000; };
    // Drawn in its own statement so that x comes before z: C++ leaves the order of two calls
    // within one argument list open, and the same random sequence could otherwise give different
    // places.
    const float dx = spread();
    unit.SetPosition(position + Vec3(dx, 0, spread()));
    unit.SetName(unit.Name() + "_jhhj");
    unit.Require<Character>().InitCharacter(1, profession, true);
}

} // namespace game
