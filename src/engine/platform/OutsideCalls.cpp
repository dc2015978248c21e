/*
 * Turns calls into single lines of JSON and hands them to the listeners of one shared signal.
 * WriteTo adds just another listener, so calls recorded before it are not in the file.
 */
#include "engine/platform/OutsideCalls.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json ValueOf(const CallValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

Json ObjectOf(const CallProperties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) object[key] = ValueOf(value);
    return object;
}

std::string OneLine(const Json& json) {
    // An indent of -1 keeps everything on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string ToJson(const CallProperties& properties) {
    return OneLine(ObjectOf(properties));
}

std::string OutsideCall::ToJson() const {
    Json line{{"target", target}, {"name", name}, {"arguments", Json::array()}};
    for (const CallValue& argument : arguments) line["arguments"].push_back(ValueOf(argument));
    if (!properties.empty()) line["properties"] = ObjectOf(properties);
    return OneLine(line);
}

void OutsideCalls::Record(const OutsideCall& call) {
    Recorded()(call);
}

Signal<const OutsideCall&>& OutsideCalls::Recorded() {
    static Signal<const OutsideCall&> signal;
    return signal;
}

void OutsideCalls::WriteTo(const std::string& path) {
    const auto file = std::make_shared<std::ofstream>(path);
    if (!*file) throw std::runtime_error("cannot write " + path);
    // The listener shares ownership of the stream, which keeps the file open after this function
    // returns. std::endl flushes each line, so the file can be followed while the game runs.
    Recorded().Add([file](const OutsideCall& call) { *file << call.ToJson() << std::endl; });
}

} // namespace engine
