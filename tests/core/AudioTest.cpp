#include "core/CoreFixture.h"
#include "core/audio/AudioPlayManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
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

TEST_F(Audio, OfOneFramesAttacksTheOneNearestTheMiddleOfTheScreenIsHeard) {
    engine::AudioDevice::SetListener({10, 0, 10}, kRight);
    std::vector<Object*> units;
    const auto attack = [&](float x, float z, const char* clip = "Attack_WJ") {
        Object& unit = *units.emplace_back(&Object::Create("Unit"));
        unit.SetPosition({x, 0, z});
        AudioPlayManager::PlaySFX3D(unit, clip);
    };
    const auto heard = [&] {
        std::vector<std::size_t> playing;
        for (std::size_t i = 0; i < units.size(); ++i)
            if (units[i]->Require<AudioSource>().IsPlaying()) playing.push_back(i);
        return playing;
    };
    attack(-40, 10);
    attack(14, 10);
    attack(10, 12);
    attack(40, 40);
    attack(-40, 10, "Attack_Mage");
    EXPECT_THAT(heard(), testing::ElementsAre(2, 4)) << "the nearest, and another clip in a slot of its own";

    // Later frames wait for the end of the 150 ms, however near their units are.
    RunSeconds(0.125f);
    attack(10, 10);
    EXPECT_THAT(heard(), testing::ElementsAre(2, 4));
    RunSeconds(0.125f);
    attack(30, 10);
    attack(10, 10);
    EXPECT_THAT(heard(), testing::ElementsAre(2, 4, 7));
}

} // namespace
} // namespace game
