/*
 * Sends messages through one switch to a signal whose handlers decide where they go, and raises
 * reported exceptions on a second signal that the switch does not silence.
 */
#include "engine/base/Console.h"

#include <fmt/format.h>

namespace engine::Console {
namespace {

bool s_enabled = true;

void Write(Severity severity, std::string_view message) {
    if (s_enabled) Logged()(severity, std::string(message));
}

} // namespace

void SetEnabled(bool enabled) {
    s_enabled = enabled;
}
bool IsEnabled() {
    return s_enabled;
}
void Info(std::string_view message) {
    Write(Severity::Info, message);
}
void Warning(std::string_view message) {
    Write(Severity::Warning, message);
}
void Error(std::string_view message) {
    Write(Severity::Error, message);
}

Signal<Severity, const std::string&>& Logged() {
    // A function-local static is built on first use, so attaching a handler or logging works even
    // while other globals are still being initialised.
    static Signal<Severity, const std::string&> signal;
    return signal;
}

void ReportException(std::string_view where, const std::exception& error) {
    const std::string message = fmt::format("{}: {}", where, error.what());
    Write(Severity::Exception, message);
    ExceptionCaught()(message);
}

Signal<const std::string&>& ExceptionCaught() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace engine::Console
