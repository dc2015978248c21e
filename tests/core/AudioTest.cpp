/*
 * Checks the audio service by reading the state of its sources and, in the last test, by measuring
 * the rendered sound. Music and 2D effects play on sources below the service's own object, while a
 * positional clip plays on a source on the unit itself. Fades are followed in frames of 0.125
 * seconds, whose sums are exact, so volumes can be compared for equality.
 */
#include "core/CoreFixture.h"
#include "core/audio/AudioPlayManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Instruments.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace game {
namespace {

class Audio : public CoreFixture {
protected:
    // The base constructor has already registered the components and set the empty data folder
    // that the service starts with.
    Audio() { AudioPlayManager::Init(); }
    static std::vector<AudioSource*> Sources() {
        return AudioPlayManager::Instance->Owner().GetAllInChildren<AudioSource>();
    }
    static AudioSource& StartMusic() {
        AudioPlayManager::PlayMusic2D("music", 1);
        RunSeconds(0.125f);
        // The music holds the first source only because nothing else has been played before it.
        return *Sources().at(0);
    }
};

TEST_F(Audio, MusicFadesOutAndComesBackTwiceAsFast) {
    const AudioSource& music = StartMusic();
    EXPECT_EQ(music.volume, 1);
    AudioPlayManager::StopMusic2D(1);
    // The second stop must not restart the fade. The volume falls from 1 to 0 in half a second, so
    // it is 0.5 after 0.25 seconds.
    AudioPlayManager::StopMusic2D(2);
    RunSeconds(0.25f);
    EXPECT_EQ(music.volume, 0.5f);
    RunSeconds(0.25f);
    EXPECT_FALSE(music.IsPlaying());

    StartMusic();
    // One frame brings back half the volume, where the fade-out needed two.
    EXPECT_EQ(music.volume, 0.5f);
    RunSeconds(60);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Audio, AnotherClipWaitsForTheFadeOut) {
    const AudioSource& music = StartMusic();
    const auto first = music.clip;
    AudioPlayManager::PlayMusic2D("GameWin", 1);
    RunSeconds(0.375f);
    // The old clip stays until its half second of fading is over. Only then is the clip exchanged,
    // at volume 0, and the new one rises from there.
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
    // Starting again in the middle of the fade cancels the stop, so the next stop begins a fade of
    // its own and the music still plays a frame later.
    StartMusic();
    AudioPlayManager::StopMusic2D(1);
    RunSeconds(0.125f);
    EXPECT_TRUE(music.IsPlaying());
    // With the music volume at 0 there is no audible fade left, yet the stop still has to finish.
    AudioPlayManager::SetMusicVolume(0);
    RunSeconds(1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Audio, VolumesMultiplyAndOutliveTheServiceOnlyWhenSaved) {
    AudioPlayManager::SetTotleVolume(0.5f);
    AudioPlayManager::SetMusicVolume(-2);
    AudioPlayManager::SaveVolume();
    // Set after the save, so the second Init drops it. The effect then plays at 0.5 total times
    // 0.5 for the call, which is 0.25; the lost 0.1 would have given 0.025. The music volume of -2
    // was clamped to 0.
    AudioPlayManager::SetSFXVolume(0.1f);
    AudioPlayManager::Init();
    AudioPlayManager::PlaySFX2D("button", true, 0.5f);
    EXPECT_EQ(AudioPlayManager::MusicVolume(), 0);
    EXPECT_EQ(Sources().at(0)->volume, 0.25f);
}

TEST_F(Audio, IdleSourcesAreReusedAndTrimmed) {
    // No source is idle within the same frame, so twelve calls need twelve sources. The missing
    // clip adds none and is logged once for its two calls. Four seconds later the idle ones have
    // been trimmed to ten.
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
    // The second and third entries enclose the limit: a start 150 ms after the first is silent,
    // one at 151 ms is heard.
    const std::pair<CalendarTime, bool> starts[] = {
        {{2026, 1, 1, 10, 0, 0, 0}, true},   {{2026, 1, 1, 10, 0, 0, 150}, false},
        {{2026, 1, 1, 10, 0, 0, 151}, true}, {{2026, 1, 1, 12, 59, 59, 950}, true},
        {{2026, 1, 1, 13, 0, 0, 0}, true},
    };
    for (const auto& [time, isHeard] : starts) {
        Clock::Simulate(time);
        // Each start comes from a new unit, so the silent one shows that the limit belongs to the
        // clip and not to the unit.
        Object& unit = Object::Create("Unit");
        AudioPlayManager::PlaySFX3D(unit, "Attack_WJ");
        EXPECT_EQ(unit.Require<AudioSource>().IsPlaying(), isHeard) << time.millisecond;
    }
}

TEST_F(Audio, OfOneFramesAttacksTheOneNearestTheMiddleOfTheScreenIsHeard) {
    engine::AudioDevice::SetListener({10, 0, 10}, kRight);
    std::vector<Object*> units;
    // A unit's index in the list is the order of its attack, and heard() reports these indices.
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
    // The first four stand 50, 4, 2 and about 42 from the listener. A nearer unit takes the sound
    // over from an earlier one, and the farther one after it does not take it back.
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
    // By now 0.25 seconds have passed, so the clip may start again. Of units 6 and 7 the second
    // stands at the listener and wins, while 2 and 4 are still playing.
    attack(30, 10);
    attack(10, 10);
    EXPECT_THAT(heard(), testing::ElementsAre(2, 4, 7));
}

TEST_F(Audio, ACrowdedFightStaysClearOfFullScaleYetIsHeard) {
    ASSERT_TRUE(engine::AudioDevice::OpenRecorder());
    engine::AudioDevice::SetListener(Vec3(0), kRight);
    // Samples per channel in one frame at 60 frames a second. Rendering this many each frame keeps
    // the sound in step with the game.
    constexpr int kFrame = engine::kSampleRate / 60;
    // Returns the peak and the mean level in decibels. The mean is taken over all samples of both
    // channels, hence the factor 2.
    const auto fight = [](int units, float seconds) {
        std::vector<Object*> army;
        for (int i = 0; i < units; ++i) {
            // All within full level, most of them to one side, where the near ear hears them louder.
            army.push_back(&Object::Create("Unit"));
            army.back()->SetPosition({static_cast<float>(i % 5) + 1, 0, static_cast<float>(i % 3) - 1});
        }
        constexpr const char* kClips[] = {"Attack_WJ", "Attack_Warrior", "Attack_Mage", "Attack_Archer", "Recruit"};
        float peak = 0;
        double energy = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            // A lone unit strikes once; the crowd asks for every battle sound in every frame.
            for (std::size_t i = 0; i < army.size() && (units > 1 || frame == 0); ++i)
                AudioPlayManager::PlaySFX3D(*army[i], kClips[(i + static_cast<std::size_t>(frame)) % 5]);
            World::RunFrame(1 / 60.f);
            Clock::Advance(1 / 60.0);
            for (const float sample : engine::AudioDevice::Render(kFrame)) {
                peak = std::max(peak, std::abs(sample));
                energy += sample * sample;
            }
        }
        for (Object* unit : army) unit->Destroy();
        World::RunFrame(1 / 60.f);
        // Renders one more second and discards it, so that the tail of this fight does not count
        // towards the next.
        engine::AudioDevice::Render(engine::kSampleRate);
        return std::pair(20 * std::log10(peak), 10 * std::log10(energy / (seconds * 60 * kFrame * 2)));
    };
    const auto [lonePeak, loneLevel] = fight(1, 0.4f);
    const auto [crowdPeak, crowdLevel] = fight(40, 3);
    // A peak of -1.5 dB is about 0.84 of full scale.
    EXPECT_LT(crowdPeak, -1.5f) << "the limiter would be at work, and a recording would show clipping";
    // Each sound of the crowd is turned down, but together they are still heard about as loud as a single hit.
    EXPECT_GT(crowdLevel, loneLevel - 3) << lonePeak << " " << crowdPeak;
    engine::AudioDevice::Close();
}

} // namespace
} // namespace game
