/*
 * Keeps one wave file open for the run and feeds it the sound that the device renders for each
 * simulated frame. RecordSoundTo must come first, then RecordFrame once a frame, then
 * FinishSoundRecording. An empty s_file means that nothing is being recorded, and turns the last
 * two into no-ops.
 */
#include "playtest/SoundRecording.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Instruments.h"

#include <cmath>
#include <fstream>
#include <memory>

namespace game::playtest {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr std::size_t kHeaderBytes = 44;

// The header holds the data's length, which is known only at the end, so it is written twice: with
// a length of zero to reserve its 44 bytes, then again over the same bytes on destruction.
class WaveFile {
public:
    explicit WaveFile(const std::string& path) : m_file(path, std::ios::binary | std::ios::trunc) {
        if (!m_file) throw std::runtime_error("--sound: cannot write " + path);
        WriteHeader();
    }
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;
    ~WaveFile() {
        m_file.seekp(0);
        WriteHeader();
    }

    void Append(const std::vector<float>& samples) {
        for (const float sample : samples) {
            // Clamping keeps loud mixes from wrapping round: 2.0 becomes 32767, 0.5 becomes 16384
            // and -1 becomes -32767.
            const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
            Put(static_cast<std::uint16_t>(value), kBytesPerSample);
        }
        m_dataBytes += samples.size() * kBytesPerSample;
    }

    /// Frames recorded so far.
    std::size_t Frames() const { return m_dataBytes / (kChannels * kBytesPerSample); }

private:
    // Writes the lowest byte first, as the format demands, whatever the host's byte order: 0x0102
    // in two bytes becomes 02 01.
    void Put(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) m_file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    void Put(const char (&tag)[5]) { m_file.write(tag, 4); }

    void WriteHeader() {
        const auto data = static_cast<std::uint32_t>(m_dataBytes);
        Put("RIFF");
        // The length leaves out the first eight bytes, the tag and this field itself: 100 bytes of
        // data give 136.
        Put(static_cast<std::uint32_t>(kHeaderBytes - 8) + data, 4);
        Put("WAVE");
        Put("fmt ");
        Put(16, 4);
        Put(1, 2); // integer samples
        Put(kChannels, 2);
        Put(engine::kSampleRate, 4);
        Put(engine::kSampleRate * kChannels * kBytesPerSample, 4);
        Put(kChannels * kBytesPerSample, 2);
        Put(8 * kBytesPerSample, 2);
        Put("data");
        Put(data, 4);
    }

    std::ofstream m_file;
    std::size_t m_dataBytes = 0;
};

std::unique_ptr<WaveFile> s_file;
double s_seconds = 0;

} // namespace

void RecordSoundTo(const std::string& path) {
    // Asked before the file is opened, so that without a device an existing file isn't emptied.
    if (!engine::AudioDevice::OpenRecorder()) throw std::runtime_error("--sound: there is no device to record from");
    s_file = std::make_unique<WaveFile>(path);
    s_seconds = 0;
}

void RecordFrame(float seconds) {
    if (!s_file) return;
    // Whole frames of sound are counted from the start of the run, so that rounding never drifts.
    s_seconds += seconds;
    // At a rate of 1000, say, three frames of 0.0004 seconds make totals of 0, 1 and 1 due;
    // rounding each frame alone would give none.
    const auto due = static_cast<std::size_t>(std::llround(s_seconds * engine::kSampleRate));
    if (due > s_file->Frames()) s_file->Append(engine::AudioDevice::Render(due - s_file->Frames()));
}

void FinishSoundRecording() {
    if (!s_file) return;
    // Destroying the file writes the final header.
    s_file.reset();
    engine::AudioDevice::Close();
}

} // namespace game::playtest
