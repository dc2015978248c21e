#pragma once

// JSON text as the record files use it: objects keep their order, and what is written is plain ASCII.

#include "core/Game.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

struct JsonMember;

/// One value read from JSON text. Each `As` converts where that makes sense and throws where it does not.
struct Json {
    using Array = std::vector<Json>;
    using Members = std::vector<JsonMember>;

    /// Nothing when the text is malformed.
    static std::optional<Json> Parse(std::string_view text);
    /// The text as a JSON string, with everything outside printable ASCII escaped.
    static std::string Quote(std::string_view text);
    static void AppendQuoted(std::string& out, std::string_view text);

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    /// The member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;

    const Array& AsArray() const;
    const Members& AsMembers() const;
    std::string AsText() const;
    bool AsBool() const;
    /// A fraction goes to the nearest whole number, halves to the even one.
    std::int64_t AsInteger() const;
    double AsDouble() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

/// A name and its value, in the order the text gives them.
struct JsonMember {
    JsonMember(std::string name, Json value) : first(std::move(name)), second(std::move(value)) {}

    std::string first;
    Json second;
};

} // namespace game
