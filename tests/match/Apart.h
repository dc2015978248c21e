#pragma once

// Runs a function in a child process, which starts from the same clock, pools and statics as the caller had, and
// returns the text that it produced. Two matches on the same seed can only be compared this way: the clock and the
// pools of one match would carry over into the next. A check that fails in the child fails the calling test.

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace game {

inline std::string RunApart(const std::function<std::string()>& function) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        const std::string text = function();
        [[maybe_unused]] const auto written = write(ends[1], text.data(), text.size());
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    close(ends[1]);
    std::string text;
    char buffer[256];
    for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "the part run apart failed";
    return text;
}

} // namespace game
