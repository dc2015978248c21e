#include "engine/platform/Preferences.h"

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <cstdio>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine::Preferences {
namespace {

using Json = nlohmann::json;

std::string s_path;
Json s_values;
bool s_changed = false;
bool s_stopped = false;
bool s_keepFile = false;

/// The settings are flat; a file nested deeper than this was edited or damaged. Written back, with its indentation, it
/// would grow with the square of its depth: 20,000 levels in 40 KB come back as 800 MB.
constexpr int kDeepestNesting = 200;

/// Goes past the log, as the record store does, so that a player can learn why a setting is not kept.
void Report(const std::string& problem) {
    std::fputs(("Preferences " + problem + "\n").c_str(), stderr);
}

/// Reads the file. A file that cannot be read at all is never written over; a folder, pipe or device in its place is
/// moved aside; a damaged one reads as empty once its text has been copied aside, and while that copy cannot be made,
/// nothing is written over it either.
void Load() {
    s_values = Json::object();
    std::optional<std::string> text;
    try {
        text = Files::ReadOrMoveAside(s_path, [](std::string_view cause, const std::string& aside) {
            Report(fmt::format("are damaged ({}); they are moved aside as {}", cause, aside));
        });
    } catch (const std::runtime_error& error) {
        s_keepFile = true;
        Report(std::string("cannot be read; the defaults are used and the file is kept: ") + error.what());
        return;
    }
    bool isTooDeep = false;
    const auto limitDepth = [&isTooDeep](int depth, Json::parse_event_t, Json&) {
        isTooDeep = isTooDeep || depth > kDeepestNesting;
        return !isTooDeep;
    };
    if (Json parsed = Json::parse(text.value_or(""), limitDepth, false); parsed.is_object() && !isTooDeep) {
        s_values = std::move(parsed);
        return;
    }
    if (text) try {
            Report("are damaged; a copy is kept as " + Files::KeepAside(s_path, *text));
        } catch (const std::runtime_error& error) {
            s_keepFile = true;
            Report(std::string("are damaged and cannot be copied aside: ") + error.what());
        }
}

Json& Values() {
    if (std::string path = Folders::Data() + "/Preferences.json"; path != s_path) {
        s_path = std::move(path);
        s_changed = false;
        s_keepFile = false;
        Load();
    }
    return s_values;
}

template <class T>
T Get(const std::string& key, bool (Json::*isOfType)() const noexcept, const T& fallback) {
    const Json value = Values().value(key, Json());
    return (value.*isOfType)() ? value.get<T>() : fallback;
}

void Set(const std::string& key, Json value) {
    Values()[key] = std::move(value);
    s_changed = true;
}

} // namespace

bool Has(const std::string& key) {
    return Values().contains(key);
}

int GetInt(const std::string& key, int fallback) {
    return Get(key, &Json::is_number_integer, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, &Json::is_number_float, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, &Json::is_string, fallback);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Remove(const std::string& key) {
    if (Values().erase(key) > 0) s_changed = true;
}

void Clear() {
    Values().clear();
    s_changed = true;
}

void StopSaving() {
    s_stopped = true;
}

std::optional<Unflushed> PeekUnflushed() {
    if (!s_changed || s_stopped || s_keepFile) return std::nullopt;
    return Unflushed{s_path, s_values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"};
}

void MarkFlushed() {
    s_changed = false;
}

void Reload() {
    s_path.clear();
}

void Flush() {
    const auto unflushed = PeekUnflushed();
    if (!unflushed) return;
    try {
        Files::Write(unflushed->path, unflushed->text);
        s_changed = false;
    } catch (const std::runtime_error& error) {
        Report(std::string("could not be saved: ") + error.what());
    }
}

} // namespace engine::Preferences
