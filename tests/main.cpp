// The game keeps its state in statics, so each test runs in a process of its own.

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Resources.h"
#include "kit/Kit.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Strings.h"

namespace {

// Each pattern is a shell wildcard matched against the whole name. With flags 0 a star also spans
// dots, so "Match*" covers every test of every suite that starts so.
bool MatchesAny(const std::string& patterns, const std::string& name) {
    return std::ranges::any_of(engine::Split(patterns, ':'), [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    });
}

// Applies the filter by hand: the piece before the first dash selects, an empty one selecting
// everything, and the piece after it excludes. Split has to return at least one piece, because
// filter[0] is read unconditionally.
std::vector<std::string> SelectedTests() {
    const std::vector<std::string> filter = engine::Split(GTEST_FLAG_GET(filter), '-');
    const auto& all = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const auto& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(j)->name());
            const bool excluded = filter.size() > 1 && MatchesAny(filter[1], name);
            if ((filter[0].empty() || MatchesAny(filter[0], name)) && !excluded) names.push_back(std::move(name));
        }
    }
    return names;
}

int RunHere() {
    engine::Resources::AddFolder(engine::Resources::ProgramFolder() + "/test-assets");
    // No test may touch the player's own save, or see another test's.
    std::string dataFolder = testing::TempDir() + "brindova-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so from here on dataFolder holds the real name.
    if (!mkdtemp(dataFolder.data())) {
        fmt::print(stderr, "cannot create {}\n", dataFolder);
        return 1;
    }
    engine::Folders::SetData(dataFolder);
    engine::InstallEngine();
    game::kit::FailOnCaughtExceptions();
    const int result = RUN_ALL_TESTS();
    engine::Files::Remove(dataFolder);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const std::vector<std::string> names = SelectedTests();
    if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RunHere();

    int failed = 0;
    for (const std::string& name : names) {
        // Text still buffered at the fork would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // Narrowed to one name, the child runs that test alone, and its return leaves main
            // before the loop can fork again.
            GTEST_FLAG_SET(filter, name);
            GTEST_FLAG_SET(brief, true);
            return RunHere();
        }
        int status = 0;
        // A status of 0 means a normal exit with code 0, so a crash counts as failed just as a
        // failed check does. A fork that returns -1 also falls through to the failure.
        if (child > 0 && waitpid(child, &status, 0) == child && status == 0) continue;
        fmt::print("FAILED: {}\n", name);
        ++failed;
    }
    fmt::print("{} passed, {} failed\n", std::ssize(names) - failed, failed);
    return failed == 0 ? 0 : 1;
}
