#include "core/persistence/Json.h"

#include "core/NumberText.h"
#include "core/persistence/ParseTool.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unordered_map>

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

/// Builds the values straight from the parser's events. The parser's own document would find each key of an object by
/// a scan of the keys before it, which makes reading a record of thousands of keys take seconds.
class Builder : public nlohmann::json_sax<Parsed> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({value}); }
    bool number_integer(std::int64_t value) override { return Add({value}); }
    bool number_unsigned(std::uint64_t value) override {
        if (std::in_range<std::int64_t>(value)) return Add({static_cast<std::int64_t>(value)});
        return Add({static_cast<double>(value)});
    }
    bool number_float(double value, const std::string&) override { return Add({value}); }
    bool string(std::string& value) override { return Add({std::move(value)}); }
    bool binary(Parsed::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Begin({Json::Members{}}); }
    bool key(std::string& name) override {
        m_open.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Begin({Json::Array{}}); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    std::optional<Json> Result() { return std::move(m_result); }

private:
    struct Container {
        Json value;
        /// The name of the member whose value comes next.
        std::string key;
        /// Each member's place, once the object is too long to search.
        std::unordered_map<std::string, std::size_t> places;
    };

    /// Far longer than the objects of settings and fields, which a scan answers faster than a hash.
    static constexpr std::size_t kScanned = 16;

    bool Begin(Json value) {
        m_open.push_back({std::move(value), {}, {}});
        return true;
    }
    bool Close() {
        Json value = std::move(m_open.back().value);
        m_open.pop_back();
        return Add(std::move(value));
    }

    bool Add(Json value) {
        if (m_open.empty()) {
            m_result = std::move(value);
            return true;
        }
        Container& open = m_open.back();
        if (auto* items = std::get_if<Json::Array>(&open.value.value)) {
            items->push_back(std::move(value));
            return true;
        }
        // As the document would: a repeated name keeps its first place and takes the last value.
        auto& members = std::get<Json::Members>(open.value.value);
        if (JsonMember* same = Member(open, members)) {
            same->second = std::move(value);
        } else {
            if (!open.places.empty() || members.size() == kScanned)
                for (std::size_t place = open.places.size(); place < members.size(); ++place)
                    open.places.emplace(members[place].first, place);
            if (!open.places.empty()) open.places.emplace(open.key, members.size());
            members.emplace_back(std::move(open.key), std::move(value));
        }
        return true;
    }

    static JsonMember* Member(Container& open, Json::Members& members) {
        if (open.places.empty()) {
            const auto same = std::ranges::find(members, open.key, &JsonMember::first);
            return same != members.end() ? &*same : nullptr;
        }
        const auto place = open.places.find(open.key);
        return place != open.places.end() ? &members[place->second] : nullptr;
    }

    std::vector<Container> m_open;
    std::optional<Json> m_result;
};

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
    Builder builder;
    if (!Parsed::sax_parse(text, &builder)) return std::nullopt;
    return builder.Result();
}

void Json::AppendQuoted(std::string& out, std::string_view text) {
    const auto isPlain = [](char byte) { return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\'; };
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    out += '"';
    // Runs of plain characters, most of every record, go across whole. A UTF-8 character holds no ASCII byte, so a run
    // of other bytes that ends at one holds whole characters.
    while (!text.empty()) {
        const std::size_t plain = std::ranges::find_if_not(text, isPlain) - text.begin();
        out.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty()) break;
        if (isAscii(text.front())) {
            AppendEscaped(out, static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        const std::size_t wide = std::ranges::find_if(text, isAscii) - text.begin();
        for (const char32_t character : DecodeUtf8(text.substr(0, wide))) AppendEscaped(out, character);
        text.remove_prefix(wide);
    }
    out += '"';
}

std::string Json::Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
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
