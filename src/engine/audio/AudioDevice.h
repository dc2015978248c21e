#pragma once

// The loudspeaker. Until one is opened, and where none can be, the game is silent and nothing is synthesised.

#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace engine {

struct AudioClip;

namespace AudioDevice {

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
    explicit Voice(unsigned source) : m_source(source) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Apply(const Settings& settings);
    bool HasEnded() const;

private:
    unsigned m_source;
    bool m_isPaused = true;
};

} // namespace engine
