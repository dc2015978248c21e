#pragma once

// The scene of a hero challenge fight. The player's heroes stand in one row and the opponent's in another; every
// hero walks to the nearest living enemy and strikes it until one side has nobody left, and then the win or the lose
// window opens. Nobody steers: the player can pause, go on or leave.

#include "data/GameData.h"
#include "engine/scene/Component.h"
#include "match/FloatingNumbers.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class BattleObj;
class CameraMovement;

/// Where hero i of a row of n stands on its anchor: centred, 2.5 apart.
float RowOffset(int i, int n);

class BattleScene : public Component {
public:
    static constexpr float kRowSpacing = 2.5f;

    static void Describe(Description<BattleScene>& description);
    static inline Ref<BattleScene> Instance;

    /// Recomputes both sides' power from their living heroes' life, and shows it.
    void InitFc();
    void OnClickPause();
    void OnClickContinue();
    /// Back to the lobby: nothing is paid and the spent attempt stays spent.
    void OnClickExitGame();
    /// A hero that has fallen leaves its side.
    void RemoveHero(const BattleObj& hero);
    /// A damage number from the pool at `path`, laid out as the match's are, off the display's panels and button.
    void ShowNumber(const std::string& path, Object* parent, Vec3 at, float amount);

    Ref<Object> mainCamera;
    Ref<CameraMovement> cameraMovement;
    std::string battleObj = "BattleScene/BattleHero";
    Ref<Object> myTeamParent, battleTeamParent;
    Ref<Text> myTeamNameText, battleTeamNameText, myTeamFCText, battleTeamFCText;
    Ref<Object> pauseObj;
    Ref<Object> canvas;

    std::vector<CharacterProfession> myHero;
    std::vector<Ref<BattleObj>> myTeamHero, battleTeamHero;
    BattleTeam battleTeam;
    /// Each hero's name followed by a blank, for the report.
    std::string myHeroName, battleHeroName;
    float fc = 0, fc2 = 0;
    /// The powers at the start.
    float myFightinf = 0, enemyfighting = 0;
    /// Set once the result is known.
    bool isOver = false, isWin = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;
    void OnDestroy() override;
    /// The display's pieces that no number may cover, in screen pixels.
    void KeepClear();
    /// False when there is no opponent to fight.
    bool TakeOpponent();
    void PlaceRow(Object& anchor, const std::vector<CharacterProfession>& heroes, const std::vector<int>& levels,
                  bool mine);
    Routine PlayBattle();

    FloatingNumbers m_numbers;
    std::vector<Rect> m_clear;
};

} // namespace game
