/*
 * Runs a playtest script line by line and advances the game in fixed steps. A line is split into
 * words, looked up among the commands and run; the first error ends the script with its name and
 * line number.
 */
#include "playtest/Script.h"

#include "playtest/SoundRecording.h"

#include "core/Game.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <iomanip>
#include <sstream>

namespace game::playtest {
namespace {

void RunCommand(std::vector<std::string> words) {
    // Needs at least one word; `RunScript` skips empty lines before calling.
    const auto command = std::ranges::find(Commands(), words.front(), &Command::name);
    if (command == Commands().end()) throw std::runtime_error("unknown command");
    words.erase(words.begin());
    if (words.size() < command->leastArguments || words.size() > command->mostArguments)
        throw std::runtime_error("wrong number of arguments");
    command->run(words);
}

} // namespace

std::vector<std::string> SplitCommand(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // A `#` starts a comment only where a word would begin, so `a#b` stays one word. Quotes keep
    // spaces together: `say "a b" # x` gives `say` and `a b`.
    for (std::string word; stream >> std::ws && stream.peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

void RunScript(std::string_view script, std::string_view name) {
    // Shared with the handler, which stays registered after this function returns.
    const auto caught = std::make_shared<std::vector<std::string>>();
    Console::ExceptionCaught().Add([caught](const std::string& message) { caught->push_back(message); });

    int number = 0;
    for (const std::string& line : Split(script, '\n')) {
        ++number;
        const std::vector<std::string> words = SplitCommand(line);
        if (words.empty()) continue;
        try {
            RunCommand(words);
        } catch (const std::exception& error) {
            caught->emplace_back(error.what());
        }
        // Covers both what the command threw and what the console reported while it ran.
        if (!caught->empty())
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, number, Trim(line), caught->front()));
    }
}

float RunFrame() {
    // Game time, not wall time: a requested rate of 60 gives steps of 1/60 second, however long a
    // frame takes to compute.
    const float seconds = 1.f / static_cast<float>(std::max(Device::Requests().frameRate, 1));
    World::RunFrame(seconds);
    RecordFrame(seconds);
    return seconds;
}

void RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool RunUntil(const std::function<bool()>& condition, float limit) {
    // Summed steps can land just short of the limit; without this slack, half a second at 60
    // frames could run 31 frames instead of 30.
    constexpr double kRounding = 1e-4;
    for (double elapsed = 0; !condition(); elapsed += RunFrame())
        if (elapsed + kRounding >= limit || Device::IsQuitRequested()) return false;
    return true;
}

} // namespace game::playtest
