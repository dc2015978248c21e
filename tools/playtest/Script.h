#pragma once

// Runs play-test scripts, one command a line, against the game on simulated time.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game::playtest {

/// The words after a command's name, without their quotes.
using Arguments = std::vector<std::string>;

struct Command {
    std::string_view name;
    std::size_t leastArguments;
    std::size_t mostArguments;
    /// Throws when the command fails.
    void (*run)(const Arguments&);
};

const std::vector<Command>& Commands();

/// Splits at white space outside double quotes; a word that starts with "#" begins a comment.
std::vector<std::string> SplitCommand(std::string_view line);

/// Throws, naming the line, at the first command that fails or during which the loop caught an exception.
void RunScript(std::string_view script, std::string_view name);

/// Runs one frame at the rate that the game asks for, and returns its length in seconds.
float RunFrame();
void RunFor(float seconds);
/// Returns whether the condition came to hold within the limit.
bool RunUntil(const std::function<bool()>& condition, float limit);

} // namespace game::playtest
