#pragma once

// The boot object: the one component that lives for the whole process. It starts the services, counts online seconds,
// turns the day, keeps the server-corrected clock and the time away, reacts to going to the background and coming
// back, and is the way from one scene to the next.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <utility>

namespace game::SkillCore {
class SkillPhysicsTrigger;
}

namespace game {

class GameEntry : public Component {
public:
    /// Seconds away above which a return to the lobby pays the offline reward.
    static constexpr double kOfflinePayDue = 300;
    /// Seconds away above which a return loses the running match.
    static constexpr double kMatchAbandoned = 20;

    static void Describe(Description<GameEntry>& description);

    /// Creates the boot object once the first scene has loaded.
    static void Init();
    static GameEntry* Instance() { return s_instance.Get(); }
    /// Goes to a scene through the loading scene.
    static void ChangeScene(const std::string& sceneName);

    /// The tall-screen test: height over width above 1.86.
    static bool GetFullWindow();
    static PicturePtr GetDebrisIcon(CharacterProfession hero);
    static PicturePtr GetSoldierIcon(CharacterProfession hero);
    static PicturePtr GetBattleBG(int stage);
    static PicturePtr GetBattleHeroBG(int stage);
    static PicturePtr GetStarBG(int starID);
    static PicturePtr GetStar(int starID);
    static std::string DebrisIconPath(CharacterProfession hero);
    static std::string SoldierIconPath(CharacterProfession hero);

    /// The time service's address for the current settings.
    static std::string TimeAddress();
    /// Reads the server's milliseconds from an answer; throws when it has another shape.
    static double ParseServerMilliseconds(const std::string& answer);

    /// The offline gold has been paid: the absence starts again from now, and none is kept for the pay.
    static void OfflineTimePaid();

    void UpdatePerSecond();
    void InitGDT();
    Routine GetTime(bool isrecover);
    Routine GameRecover();
    Routine CheckAdState();
    Routine RequestTrackingData(std::string deviceId);
    void TrackingRegist();

    int OnlineTime() const { return onlineTime; }
    void SetOnlineTime(int seconds) { onlineTime = seconds; }
    Routine LoadAD();
    /// Starts the attribution query; nothing calls it.
    void GetTrackingData(const std::string& deviceId) { StartRoutine(RequestTrackingData(deviceId)); }
    /// Stops the game's time while it is hidden.
    void OnGameShown(bool shown);
    /// Takes a skill's trigger volume off its object.
    static void DestroyPhysicsTrigger(SkillCore::SkillPhysicsTrigger& trigger);
    static bool GetMusic();
    static bool GetSFX();
    static void SetMusic();
    static void SetSFX();
    void GoToCommnet() {}
    void PlayMusic() {}
    void PauseMusic() {}
    void InitSDK() {}
    void OnInitComplete() {}

    static inline PicturePtr loadingBG;
    bool isInitADSDK = false;
    bool initAD = false;
    bool initLoadinAD = false;
    int onlineTime = 0;
    float currentTime = 0;
    /// Seconds of an absence that a focus loss on the way could not let the offline pay see; kept for that pay only.
    double pendingOfflineTime = 0;
    /// With a time host, the absence before the launch waits for the first answer, since the device clock may be set
    /// anywhere: the stored moment the player left, and the device clock's seconds at the launch.
    std::optional<std::pair<std::int64_t, std::int64_t>> launchAbsence;

protected:
    void OnAlive() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnFrame() override;

private:
    void MeasureLaunchAbsence();
    /// Takes the absence before the launch into `GameData::OfflineTime` once the time is known; returns whether it did.
    bool TakeLaunchAbsence();
    void ChangeOfDay();
    void ResumeChecks();

    static inline Ref<GameEntry> s_instance;
};

} // namespace game
