#pragma once

// The loudspeaker. Until one is opened, and where none can be, the game is silent and nothing is synthesised.

#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace engine {

struct AudioClip;

namespace AudioDevice {

/// Everything is heard 4 dB under the level of its samples. A clip peaks at 0.85 and a sound to one side gains 2 dB in
/// the near ear; this leaves room for two such sounds meeting in a fight, with the music, below full scale.
inline constexpr float kHeadroom = 0.631f;

/// Returns whether there is a device.
bool Open();
/// Opens a device that plays only into `Record`. It has no clock of its own, so a clip is always waited for.
bool OpenRecorder();
/// The next seconds of a recorder's output, left and right interleaved.
std::vector<float> Record(float seconds);
/// The next frames (pairs of samples) of a recorder's output.
std::vector<float> Render(std::size_t frames);
/// Voices that outlive the device fall silent.
void Close();
bool IsOpen();

/// Starts to synthesise the clip in the background, so that it is ready when it is first played.
void Prepare(const std::shared_ptr<const AudioClip>& clip);
void SetListener(Vec3 position, Vec3 right);
/// Where sounds are heard from: the point on the ground at the middle of the screen, once there is a camera.
Vec3 Listener();

/// The panning law: the weight of a single-channel sound in the left and the right ear, for a side from -1 (left) to
/// 1 (right). In the middle each ear hears the sound as it is, as it hears a two-channel sound, and moving it to one
/// side keeps its power.
Vec2 EarGains(float side);

} // namespace AudioDevice

/// One clip sounding on the device. It stops when it is destroyed.
class Voice {
public:
    struct Settings {
        float volume = 1;
        bool isLoop = false;
        bool isPaused = false;
        float spatialBlend = 0;
        float minDistance = 1;
        Vec3 position{0};
    };

    /// Null without a device or a free voice, and while a long clip is still being synthesised.
    static std::unique_ptr<Voice> Start(const std::shared_ptr<const AudioClip>& clip, const Settings& settings);
    explicit Voice(std::vector<unsigned> sources) : m_sources(std::move(sources)) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Apply(const Settings& settings);
    bool HasEnded() const;

private:
    /// One for a two-channel clip. A single-channel clip plays in each ear from a source of its own, so that the game
    /// and not the device decides how it is panned.
    std::vector<unsigned> m_sources;
    bool m_isPaused = true;
};

} // namespace engine
