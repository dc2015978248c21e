// The whole game without a window, on simulated time and as fast as it can go.

#include "app/Launch.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/platform/Presence.h"
#include "engine/scene/Description.h"
#include "engine/scene/Resources.h"
#include "playtest/Gallery.h"
#include "playtest/Profiles.h"
#include "playtest/SampleCrowd.h"
#include "playtest/Script.h"
#include "playtest/SoundRecording.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/format.h>

namespace game::playtest {
namespace {

// What the command line sets. An empty string or a zero level means that the option wasn't given,
// while the fixed seed and clock make runs start alike unless told otherwise.
struct Options {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    std::string clock = "2026-12-18T10:00:00";
    std::string platform = "desktop";
    std::string calls;
    std::string sound;
    std::string profile;
    int level = 0;
    int unitsAbove = 0;
    std::string gallery;
    std::string assets;
    bool checkAssets = false;
    std::string script;
};

// Serves both as the list of names that the command line accepts and as the lookup in Run, so a
// checked name is always found there.
const std::map<std::string, Platform> kPlatforms{
    {"desktop", Platform::Desktop}, {"android", Platform::Android}, {"ios", Platform::IOS}};

/// Stands in for the data folder when none is given, so that a run never touches the player's own.
class ScratchFolder {
public:
    ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "brindova-XXXXXX") {
        // mkdtemp replaces the six X's in place, so m_path holds the real folder's name only after
        // this call.
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
    }
    // A copy would remove the folder while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code doesn't throw when removal fails, which matters in a
        // destructor that may run while another exception is on its way.
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Reads the whole file at once; for "-" it reads standard input to its end before the first
// command runs.
std::string ReadScript(const std::string& name) {
    std::ifstream file(name == "-" ? "/dev/stdin" : name);
    if (!file) throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

void CheckAssets() {
    const std::vector<std::string> complaints = Resources::RunChecks();
    // Reports all complaints together, one a line, instead of stopping at the first.
    if (!complaints.empty()) throw std::runtime_error(fmt::to_string(fmt::join(complaints, "\n")));
    fmt::print("All assets load.\n");
}

// Sets up everything that the game may ask about its surroundings, such as time, chance, device
// and sound, before PrepareGame, then starts the game and plays the script or the gallery.
// Failures leave as exceptions, which main turns into a message and an exit status.
void Run(Options options) {
    const auto clock = CalendarTime::Parse(options.clock);
    if (!clock) throw std::runtime_error("--clock: expected a time such as 2026-12-18T10:00:00");
    Clock::Simulate(*clock);
    Random::Seed(options.seed);
    Device::SetIdentity(kPlatforms.at(options.platform));
    if (options.launch.size) Device::SetScreenSize(*options.launch.size);
    if (!options.calls.empty()) OutsideCalls::WriteTo(options.calls);
    if (!options.sound.empty()) RecordSoundTo(options.sound);

    // Declared out here so that the folder lasts until Run ends; it is created only when no data
    // folder was given.
    std::optional<ScratchFolder> scratch;
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = scratch.emplace().Path();
    PrepareGame(options.launch);
    if (!options.assets.empty()) {
        RegisterComponent<SampleCrowd>("SampleCrowd");
        Resources::AddFolder(options.assets);
    }
    // Ends the run here, before any profile is prepared or the game starts, so a script or gallery
    // given as well is not played.
    if (options.checkAssets) return CheckAssets();
    if (!options.profile.empty()) PrepareProfile(options.profile);
    if (options.level > 0) PrepareLevel(options.level, options.unitsAbove);

    // Static because the handler captures nothing and stays registered. Only the first message is
    // kept, since later ones are often just its consequences. The handler is added before
    // StartGame so that exceptions caught during the start count too.
    static std::string firstCaught;
    Console::ExceptionCaught().Add([](const std::string& message) {
        if (firstCaught.empty()) firstCaught = message;
    });
    StartGame();
    RunFrame();
    try {
        // A gallery takes precedence over a script when both are given.
        if (options.gallery.empty())
            RunScript(ReadScript(options.script), options.script);
        else
            WriteGallery(options.gallery);
    } catch (...) {
        // Completes the sound file before the error goes on, so that a failed run can still be
        // listened to; the bare throw passes on the same exception.
        FinishSoundRecording();
        throw;
    }
    FinishSoundRecording();
    Presence::Close();
    // An exception that the loop caught doesn't stop the run, but still makes it fail here, once
    // the recording is complete.
    if (!firstCaught.empty()) throw std::runtime_error(firstCaught);
}

void AddOptions(CLI::App& commandLine, Options& options) {
    AddLaunchOptions(commandLine, options.launch);
    commandLine.add_option("--seed", options.seed, "Seed of the random source");
    commandLine.add_option("--clock", options.clock, "Local time at the start");
    commandLine.add_option("--platform", options.platform, "Platform identity")->check(CLI::IsMember(kPlatforms));
    commandLine.add_option("--calls", options.calls, "File that gets each call that leaves the game");
    commandLine.add_option("--sound", options.sound, "File that gets all that the run plays, as a 16-bit stereo WAV");
    commandLine.add_option("--profile", options.profile, "Prepares the records")
        ->check(CLI::IsMember({"new", "tutored", "middling", "finished"}));
    // The range starts at 1, which leaves 0 to mean that no level was asked for.
    commandLine.add_option("--level", options.level, "Prepares the player's level")->check(CLI::Range(1, 80));
    commandLine.add_option("--units-above", options.unitsAbove,
                           "With --level: units this many levels above the suggested");
    commandLine.add_flag("--check-assets", options.checkAssets, "Loads every resource and every table cell");
    commandLine.add_option("--gallery", options.gallery, "Folder that gets a picture of everything");
    commandLine.add_option("--assets", options.assets, "A further folder of resources, such as the tests' own")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("script", options.script, "The script's file, or - for standard input");
}

} // namespace
} // namespace game::playtest

// The try block is the function's whole body, so errors from setting up the options are reported
// in the same way as those from the run.
int main(int argc, char** argv) try {
    game::playtest::Options options;
    CLI::App commandLine("Plays Brindova from a script.", "playtest");
    game::playtest::AddOptions(commandLine, options);
    // This macro returns from main by itself after a bad option or a request for help, so the
    // lines below see only options that passed their checks.
    CLI11_PARSE(commandLine, argc, argv);
    if (options.script.empty() && options.gallery.empty() && !options.checkAssets)
        throw std::runtime_error("give a script, --check-assets or --gallery");
    game::playtest::Run(std::move(options));
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
