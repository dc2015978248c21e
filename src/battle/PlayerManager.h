#pragma once

// The team that the player steers with the stick. While the stick is pushed its object is moved directly and turned
// the stick's way; at rest it stands and attacks the nearest team that comes within its warn radius. It also marks
// its target on the field and drives the camera.

#include "battle/TeamManager.h"

namespace game {

class PlayerManager : public TeamManager {
public:
    static void Describe(Description<PlayerManager>& description);
    /// The player's team of the running match, or null.
    static PlayerManager* Instance();

    void PlayerUpdate() override;
    TeamManager* GetAttackTeamManager() override;
    void InitManager() override;

    /// `value` is the stick's offset over its radius: zero at rest.
    void OnJoystick(Vec2 value);
    void PlayerStopUpdate();

    TeamList selectCharacterTeams;
    float distance = std::numeric_limits<float>::max();
    float lastChangeTarget = 0;

private:
    void OnDestroy() override;
};

} // namespace game
