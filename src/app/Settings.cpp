#include "app/Settings.h"

#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game::Settings {
namespace {

std::map<std::string, std::string> s_values;

} // namespace

void Load(const std::string& file) {
    std::optional<std::string> text;
    try {
        text = engine::Files::Read(file);
    } catch (const std::runtime_error&) {
    }
    // A folder, a device, a pipe, an unreadable file and a missing one are all told by the file's name.
    if (!text) throw std::runtime_error(fmt::format("cannot read the settings file {}", file));
    try {
        nlohmann::json::parse(*text).get_to(s_values);
    } catch (const nlohmann::json::exception&) {
        // The parser's own message would quote the file, which holds keys.
        throw std::runtime_error(fmt::format("the settings file {} is not a JSON object of texts", file));
    }
}

std::string Get(const std::string& name) {
    const auto found = s_values.find(name);
    return found == s_values.end() ? "" : found->second;
}

} // namespace game::Settings
