#pragma once

// The engine's log, and the guard that keeps one failing callback from ending the frame.

#include "engine/base/Signal.h"

#include <exception>
#include <string>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error, Exception };

namespace Console {

/// While the log is off every message is dropped.
void SetEnabled(bool enabled);
bool IsEnabled();

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Raised for every message while the log is on. Everything logs from the main thread.
Signal<Severity, const std::string&>& Logged();

/// Logs an exception that ended a callback.
void ReportException(std::string_view where, const std::exception& error);
/// Raised for every reported exception, also while the log is off.
Signal<const std::string&>& ExceptionCaught();

} // namespace Console

/// Runs the function; an exception is reported and goes no further. Returns whether it ran to its end.
template <class Function>
bool Guarded(std::string_view where, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Console::ReportException(where, error);
        return false;
    }
}

} // namespace engine
