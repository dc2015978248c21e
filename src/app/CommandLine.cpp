#include "app/Launch.h"
#include "engine/base/Strings.h"

#include <CLI/CLI.hpp>

namespace game {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kTallestShape = 3;

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const glm::ivec2 size{TryParse<int>(sides.front()).value_or(0), TryParse<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || glm::clamp(size, kSmallestSide, kLargestSide) != size)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 720x1280");
    // The screens fill their width at the cost of the sides, so a taller shape would cut off the first scene's
    // consent box, and with it the way in.
    if (size.y > kTallestShape * size.x)
        throw CLI::ValidationError("--size", "the screen may be at most three times as tall as it is wide");
    return size;
}

} // namespace

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.failure_message(
        [](const CLI::App* app, const CLI::Error& error) { return app->get_name() + ": " + error.what() + "\n"; });
    commandLine.add_option("--data-dir", options.dataFolder, "Folder of the saved game");
    commandLine.add_option("--settings", options.settingsFile, "JSON file of hosts, keys and channel ids");
    commandLine.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Screen size as WxH");
    commandLine.add_flag("--develop", options.develop, "Development mode");
}

} // namespace game
