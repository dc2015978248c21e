#include "engine/scene/Resources.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome RunBesideTests(const std::string& command) {
    const std::string line = fmt::format("cd '{}' && ({}) 2>&1", engine::Resources::ProgramFolder(), command);
    FILE* pipe = popen(line.c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    return {pclose(pipe), output};
}

TEST(CommandLine, EachFailureIsOneClearLineAndANonZeroExit) {
    const std::pair<std::string, std::string> cases[] = {
        {"./brindova --nonsense", "--nonsense"},
        {"./brindova --size 720", "WIDTHxHEIGHT"},
        {"./brindova --settings /absent.json", "/absent.json"},
        {"./brindova --settings /tmp", "cannot read the settings file /tmp"},
        // Neither endless nor waiting for a writer.
        {"./brindova --settings /dev/zero", "cannot read the settings file /dev/zero"},
        {"mkfifo settings-$$ && ./brindova --settings settings-$$; status=$? && rm settings-$$ && exit $status",
         "cannot read the settings file settings-"},
        // Taller than that, the first scene's consent box would lie off the screen.
        {"./brindova --size 720x2800", "three times as tall"},
        {"./playtest --size 64x8192 -", "three times as tall"},
        {"./brindova --data-dir /dev/null/saves", "/dev/null/saves"},
        {"./playtest --clock noon -", "--clock"},
        {R"(printf 'wait 1\nfly\n' | ./playtest -)", "-:2: fly: unknown command"},
        {"echo 'tap @OnNothing' | ./playtest -", "no such control"},
        {"echo 'wait-scene Nowhere 1' | ./playtest -", "not there after 1 s"},
        {"echo 'expect-record UserData Nothing 1' | ./playtest -", "(absent)"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = RunBesideTests(command);
        EXPECT_NE(outcome.status, 0) << command;
        EXPECT_THAT(outcome.output, testing::HasSubstr(complaint)) << command;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << command << ": " << outcome.output;
    }
}

/// Reads a little-endian field of a wave file's header.
std::uint32_t Field(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

TEST(CommandLine, SoundRecordsTheRunAsSixteenBitStereoOnSimulatedTime) {
    // Named by the process, so that suites run side by side do not write one file.
    const std::string path =
        (std::filesystem::temp_directory_path() / fmt::format("brindova-sound-test-{}.wav", getpid())).string();
    const Outcome outcome =
        RunBesideTests(fmt::format(R"(printf 'wait 1\nstart-match\nwait 2\n' | ./playtest --sound '{}' -)", path));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(path);

    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Field(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Field(bytes, 20, 2), 1u) << "integer samples";
    EXPECT_EQ(Field(bytes, 22, 2), 2u) << "channels";
    EXPECT_EQ(Field(bytes, 24, 4), 44100u);
    EXPECT_EQ(Field(bytes, 34, 2), 16u) << "bits";
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const std::uint32_t frames = Field(bytes, 40, 4) / 4;
    EXPECT_EQ(Field(bytes, 40, 4), bytes.size() - 44);
    // The first frame, a second in the first scene, the loading scene's 3 or 4 s and its 2.3 s count, the match's
    // start and two seconds of it.
    EXPECT_GT(frames, 8.5 * 44100);
    EXPECT_LT(frames, 10 * 44100);

    // Silent in the quiet lobby, then the music and the start of the match are heard.
    const auto loudest = [&](double from, double to) {
        int peak = 0;
        for (auto frame = static_cast<std::size_t>(from * 44100); frame < static_cast<std::size_t>(to * 44100); ++frame)
            for (std::size_t channel = 0; channel < 2; ++channel)
                peak =
                    std::max(peak, std::abs(static_cast<std::int16_t>(Field(bytes, 44 + 4 * frame + 2 * channel, 2))));
        return peak;
    };
    EXPECT_EQ(loudest(0, 0.9), 0);
    EXPECT_GT(loudest(frames / 44100.0 - 2, frames / 44100.0), 3000);
}

} // namespace
