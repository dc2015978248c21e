#pragma once

// XML assets as trees of nodes, with their styles, includes, repeats and expressions already expanded (see
// docs/architecture.md). Every complaint about a node names its file and line.

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"

#include <stdexcept>

namespace engine {

// How attribute text reads as each type; bad text throws. Overload `ReadValue` beside a type of your own to add it.
void ReadValue(std::string_view text, std::string& value);
void ReadValue(std::string_view text, bool& value);
void ReadValue(std::string_view text, int& value);
void ReadValue(std::string_view text, float& value);
void ReadValue(std::string_view text, double& value);
/// "x y", or one number for all.
void ReadValue(std::string_view text, Vec2& value);
/// "x y z", or one number for all.
void ReadValue(std::string_view text, Vec3& value);
/// Four numbers, two that repeat, or one for all.
void ReadValue(std::string_view text, Vec4& value);
/// "#RGB", "#RRGGBB", "#RRGGBBAA", "white", "black" or "clear".
void ReadValue(std::string_view text, Color& value);

/// Whether the text names the enumerator, ignoring case and hyphens: "top-left" names `TopLeft`.
bool NamesEnumerator(std::string_view text, std::string_view name);
[[noreturn]] void ThrowUnknownValue(std::string_view text);

template <class E>
requires std::is_enum_v<E>
void ReadValue(std::string_view text, E& value) {
    for (const auto& entry : kEnumerators<E>) {
        if (!NamesEnumerator(text, entry.name)) continue;
        value = entry.value;
        return;
    }
    ThrowUnknownValue(text);
}

/// A resource path; the empty text is none.
template <class T>
void ReadValue(std::string_view text, std::shared_ptr<const T>& value) {
    value = text.empty() ? nullptr : Resources::Require<T>(text);
}

template <class T>
void ReadValue(std::string_view text, std::optional<T>& value) {
    ReadValue(text, value.emplace());
}

/// Items are separated by "|" if there is one, and by white space otherwise.
std::vector<std::string> SplitList(std::string_view text);

template <class T>
void ReadValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& item : SplitList(text)) ReadValue(item, values.emplace_back());
}

class MarkupError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct MarkupNode {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<MarkupNode> children;
    /// The character data inside the element, trimmed.
    std::string text;
    std::string file;
    int line = 0;

    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    template <class T>
    T Get(std::string_view name, T fallback) const {
        if (const std::string* value = Find(name)) Blame(name, [&] { ReadValue(*value, fallback); });
        return fallback;
    }
    template <class T = std::string>
    T Require(std::string_view name) const {
        if (!Has(name)) Fail("<" + tag + "> needs \"" + std::string(name) + "\"");
        return Get(name, T{});
    }
    /// Fails on an attribute that is not among the space-separated names.
    void AllowOnly(std::string_view names) const;

    [[noreturn]] void Fail(std::string_view message) const;
    /// Runs the function; what it throws becomes a complaint about this node.
    void Blame(std::string_view subject, const std::function<void()>& function) const;
};

/// One ".xml" resource.
struct Markup {
    MarkupNode root;
    /// A file whose root has `params` is a piece: it is checked where it is included.
    bool isPiece = false;

    static std::shared_ptr<Markup> Load(const std::string& path);
    /// Expands markup that is not in a file; `name` stands in complaints.
    static std::shared_ptr<Markup> FromText(std::string_view xml, const std::string& name);

    /// Adds a check for every markup file whose root element has the tag.
    static void AddCheck(std::string rootTag, std::function<void(const std::string& path)> check);
};

} // namespace engine
