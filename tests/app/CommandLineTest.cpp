#include "engine/scene/Resources.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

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

} // namespace
