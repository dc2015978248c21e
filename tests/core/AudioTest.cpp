#include "core/CoreFixture.h"
#include "core/audio/AudioPlayManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace game {
namespace {

class Audio : public CoreFixture {
protected:
    Audio() { AudioPlayManager::Init(); }
    static std::vector<AudioSource*> Sources() {
        return AudioPlayManager::Instance->Owner().GetAllInChildren<AudioSource>();
    }
    static AudioSource& StartMusic() {
        AudioPlayManager::PlayMusic2D("music", 1);
        RunSeconds(0.125f);
        return *Sources().at(0);
    }
};

TEST_F(Audio, MusicFadesOutAndComesBackTwiceAsFast) {
    const AudioSource& music = StartMusic();
    EXPECT_EQ(music.volume, 1);
    AudioPlayManager::StopMusic2D(1);
    AudioPlayManager::StopMusic2D(2);
    RunSeconds(0.25f);
    EXPECT_EQ(music.volume, 0.5f);
    RunSeconds(0.25f);
    EXPECT_FALSE(music.IsPlaying());

    StartMusic();
    EXPECT_EQ(music.volume, 0.5f);
    RunSeconds(60);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Audio, AnotherClipWaitsForTheFadeOut) {
    const AudioSource& music = StartMusic();
    const auto first = music.clip;
    AudioPlayManager::PlayMusic2D("GameWin", 1);
    RunSeconds(0.375f);
    EXPECT_EQ(music.clip, first);
    RunSeconds(0.125f);
    EXPECT_NE(music.clip, first);
    EXPECT_EQ(music.volume, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(music.volume, 1);
}

TEST_F(Audio, AStopThatIsInterruptedOrMutedStillEndsWell) {
    const AudioSource& music = StartMusic();
    AudioPlayManager::StopMusic2D(1);
    StartMusic();
    AudioPlayManager::StopMusic2D(1);
    RunSeconds(0.125f);
    EXPECT_TRUE(music.IsPlaying());
    AudioPlayManager::SetMusicVolume(0);
    RunSeconds(1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Audio, VolumesMultiplyAndOutliveTheServiceOnlyWhenSaved) {
    AudioPlayManager::SetTotleVolume(0.5f);
    AudioPlayManager::SetMusicVolume(-2);
    AudioPlayManager::SaveVolume();
    AudioPlayManager::SetSFXVolume(0.1f);
    AudioPlayManager::Init();
    AudioPlayManager::PlaySFX2D("button", true, 0.5f);
    EXPECT_EQ(AudioPlayManager::MusicVolume(), 0);
    EXPECT_EQ(Sources().at(0)->volume, 0.25f);
}

TEST_F(Audio, IdleSourcesAreReusedAndTrimmed) {
    for (int i = 0; i < 12; ++i) AudioPlayManager::PlaySFX2D("button");
    RunSeconds(1);
    AudioPlayManager::PlaySFX2D("missing");
    AudioPlayManager::PlaySFX2D("missing");
    EXPECT_EQ(Sources().size(), 12u);
    RunSeconds(4);
    EXPECT_EQ(Sources().size(), 10u);
    EXPECT_THAT(logged, testing::ElementsAre("Can not find AudioClip:missing"));
}

TEST_F(Audio, APositionalClipStartsAtMostEvery151Milliseconds) {
    const std::pair<CalendarTime, bool> starts[] = {
        {{2026, 1, 1, 10, 0, 0, 0}, true},   {{2026, 1, 1, 10, 0, 0, 150}, false},
        {{2026, 1, 1, 10, 0, 0, 151}, true}, {{2026, 1, 1, 12, 59, 59, 950}, true},
        {{2026, 1, 1, 13, 0, 0, 0}, true},
    };
    for (const auto& [time, isHeard] : starts) {
        Clock::Simulate(time);
        Object& unit = Object::Create("Unit");
        AudioPlayManager::PlaySFX3D(unit, "Attack_WJ");
        EXPECT_EQ(unit.Require<AudioSource>().IsPlaying(), isHeard) << time.millisecond;
    }
}

} // namespace
} // namespace game
