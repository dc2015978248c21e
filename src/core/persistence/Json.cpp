#include "core/persistence/Json.h"

#include "core/NumberText.h"
#include "core/persistence/ParseTool.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using Parsed = nlohmann::ordered_json;

/// Far deeper than anything the game writes, and shallow enough for the conversion below, which recurses.
constexpr int kDeepestNesting = 200;

/// Whether the lists and objects of the text nest no deeper than the conversion can follow; brackets in strings do not
/// count.
bool IsShallow(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

Json Convert(const Parsed& parsed) {
    if (parsed.is_object()) {
        Json::Members members;
        for (const auto& member : parsed.items()) members.emplace_back(member.key(), Convert(member.value()));
        return {std::move(members)};
    }
    if (parsed.is_array()) {
        Json::Array items;
        for (const Parsed& item : parsed) items.push_back(Convert(item));
        return {std::move(items)};
    }
    if (parsed.is_string()) return {parsed.get<std::string>()};
    if (parsed.is_boolean()) return {parsed.get<bool>()};
    const bool tooLarge = parsed.is_number_unsigned() && !std::in_range<std::int64_t>(parsed.get<std::uint64_t>());
    if (parsed.is_number_float() || tooLarge) return {parsed.get<double>()};
    if (parsed.is_number()) return {parsed.get<std::int64_t>()};
    return {};
}

template <class T>
const T& Expect(const Json& json, const char* what) {
    if (!json.Is<T>()) throw std::invalid_argument(fmt::format("The JSON value is not {}", what));
    return std::get<T>(json.value);
}

void AppendEscaped(std::string& out, char32_t character) {
    constexpr std::u32string_view kSpecial = U"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    if (const auto index = kSpecial.find(character); index != kSpecial.npos) {
        out += {'\\', kEscapes[index]};
    } else if (character >= ' ' && character <= '~') {
        out += static_cast<char>(character);
    } else if (character <= 0xFFFF) {
        out += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
    } else {
        // A UTF-16 surrogate pair.
        AppendEscaped(out, 0xD800 + ((character - 0x10000) >> 10));
        AppendEscaped(out, 0xDC00 + (character & 0x3FF));
    }
}

} // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    // The parser would take a zero byte for the end of the text and overlook what follows.
    if (text.find('\0') != text.npos) return std::nullopt;
    // A damaged or edited text nested thousands deep would overflow the stack.
    if (!IsShallow(text)) return std::nullopt;
    const Parsed parsed = Parsed::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    return Convert(parsed);
}

std::string Json::Quote(std::string_view text) {
    std::string out = "\"";
    for (const char32_t character : DecodeUtf8(text)) AppendEscaped(out, character);
    return out + '"';
}

const Json* Json::Find(std::string_view name) const {
    if (!Is<Members>()) return nullptr;
    for (const auto& [key, member] : AsMembers())
        if (key == name) return &member;
    return nullptr;
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(*this, "a list");
}
const Json::Members& Json::AsMembers() const {
    return Expect<Members>(*this, "an object");
}

std::string Json::AsText() const {
    if (Is<bool>()) return AsBool() ? "True" : "False";
    if (Is<std::int64_t>()) return std::to_string(AsInteger());
    if (Is<double>()) return DoubleText(AsDouble());
    return Expect<std::string>(*this, "a text");
}

bool Json::AsBool() const {
    if (Is<bool>()) return std::get<bool>(value);
    return Is<std::string>() ? ParseTool::String2Bool(AsText()) : AsDouble() != 0;
}

std::int64_t Json::AsInteger() const {
    if (Is<std::int64_t>()) return std::get<std::int64_t>(value);
    if (Is<std::string>()) return engine::Parse<std::int64_t>(AsText());
    const double rounded = std::nearbyint(AsDouble());
    if (std::abs(rounded) >= 0x1p63) throw std::out_of_range("The JSON number is out of range");
    return static_cast<std::int64_t>(rounded);
}

double Json::AsDouble() const {
    if (Is<std::int64_t>()) return static_cast<double>(AsInteger());
    if (Is<std::string>()) return engine::Parse<double>(AsText());
    return Expect<double>(*this, "a number");
}

} // namespace game
