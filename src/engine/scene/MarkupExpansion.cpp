// Reads XML and expands its styles, includes, slots, repeats and conditions.

#include "engine/scene/Expression.h"
#include "engine/scene/Markup.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <utility>

namespace engine {
namespace {

// Reads XML through pugixml into plain `MarkupNode` trees and rewrites them into their final form.
// `Expand` is the centre: it walks a source tree and appends what each node becomes to a list, so
// one node may yield none, one or several. A `Scope` travels down with the variables, the children
// still waiting for a slot, and the depth that stops endless recursion. `Source` trees stay as
// written, so one file can be expanded many times with different parameters. Styles and piece tags
// come from the "Styles" folder and are looked up by name during the walk.
constexpr int kDeepestNesting = 64;

using Nodes = std::vector<MarkupNode>;

int LineAt(std::string_view xml, std::ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(xml.substr(0, static_cast<std::size_t>(offset)), '\n'));
}

// Copies everything out of the pugixml tree, which dies with the document in `ParseXml`. Offsets
// are positions in `xml`, so it must be the very text that was parsed.
MarkupNode Convert(pugi::xml_node element, std::string_view xml, const std::string& file) {
    MarkupNode node{
        element.name(), {}, {}, std::string(Trim(element.child_value())), file, LineAt(xml, element.offset_debug())};
    for (const auto attribute : element.attributes()) node.attributes.push_back({attribute.name(), attribute.value()});
    for (const auto child : element.children())
        if (child.type() == pugi::node_element) node.children.push_back(Convert(child, xml, file));
    return node;
}

MarkupNode ParseXml(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw MarkupError(fmt::format("{}:{}: {}", file, LineAt(xml, result.offset), result.description()));
    return Convert(document.document_element(), xml, file);
}

/// A file as it was written.
struct Source {
    MarkupNode root;

    // `path` has no extension. A missing file gives null, while bad XML throws with its file and
    // line.
    static std::shared_ptr<Source> Load(const std::string& path) {
        const auto xml = Resources::ReadFile(path + ".xml");
        return xml ? std::make_shared<Source>(Source{ParseXml(*xml, path + ".xml")}) : nullptr;
    }
};

/// What the files in one folder define for all markup.
struct StyleSheets {
    std::map<std::string, MarkupNode> styles;
    std::map<std::string, std::string> pieces;

    static std::shared_ptr<StyleSheets> Load(const std::string& folder) {
        auto sheets = std::make_shared<StyleSheets>();
        for (const std::string& path : Resources::List(".xml", folder)) {
            for (const MarkupNode& node : Resources::Require<Source>(path)->root.children) {
                // `emplace` keeps an existing entry and reports false, so a name used twice fails,
                // even across two files. Pieces and styles have separate maps and may share a
                // name.
                const bool isNew = node.tag == "piece"
                                       ? sheets->pieces.emplace(node.Require("tag"), node.Require("path")).second
                                       : sheets->styles.emplace(node.Require("name"), node).second;
                if (!isNew) node.Fail("this is defined twice");
            }
        }
        return sheets;
    }
};

const StyleSheets& Sheets() {
    return *Resources::Require<StyleSheets>("Styles");
}

// `Expand` takes this by value, so variables and depth set in one branch don't reach its siblings.
// `slotted` is a pointer and therefore shared: a child taken by one slot is gone for all others.
struct Scope {
    Variables variables;
    /// The children of the include being expanded that no slot has taken yet.
    Nodes* slotted = nullptr;
    int depth = 0;
};

void Expand(const MarkupNode& source, Scope scope, Nodes& into);

// Removes the attribute as well as reading it, so that it isn't passed on later; an absent one
// gives no value, unlike one that is empty.
std::optional<std::string> TakeAttribute(MarkupNode& node, std::string_view name) {
    const auto found = std::ranges::find(node.attributes, name, &MarkupNode::Attribute::name);
    if (found == node.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    node.attributes.erase(found);
    return value;
}

/// Classes and bindings add up; every other attribute is replaced.
void Override(MarkupNode& node, const MarkupNode::Attribute& attribute) {
    const auto found = std::ranges::find(node.attributes, attribute.name, &MarkupNode::Attribute::name);
    if (found == node.attributes.end())
        node.attributes.push_back(attribute);
    else if (attribute.name == "class" || attribute.name == "bind")
        found->value += " " + attribute.value;
    else
        found->value = attribute.value;
}

void ExpandChildren(const MarkupNode& source, const Scope& scope, Nodes& into) {
    for (const MarkupNode& child : source.children) Expand(child, scope, into);
}

// A style's own `style` goes first, so a style overrides what it builds on, and later names
// override earlier ones. Attributes are copied as written, without substitution. The depth check
// ends a cycle of styles.
void ApplyStyles(MarkupNode& node, std::string_view names, int depth) {
    if (depth > kDeepestNesting) node.Fail("a style uses itself");
    for (const std::string& name : Words(names)) {
        const auto found = Sheets().styles.find(name);
        if (found == Sheets().styles.end()) node.Fail(fmt::format("unknown style \"{}\"", name));
        const MarkupNode& style = found->second;
        ApplyStyles(node, style.Get<std::string>("style", ""), depth + 1);
        for (const auto& attribute : style.attributes)
            if (attribute.name != "name" && attribute.name != "style") Override(node, attribute);
        // A style's children see no variables and no slotted children of the place that uses it.
        // They go in ahead of the node's own children, which `Expand` adds later.
        ExpandChildren(style, {{}, nullptr, depth}, node.children);
    }
}

std::string Substituted(const MarkupNode& node, std::string_view text, const Scope& scope) {
    std::string result;
    node.Blame(text, [&] { result = Substitute(text, scope.variables); });
    return result;
}

// Only "", "0" and "false" fail after substitution; "0.0" and "no" both hold.
bool Holds(const MarkupNode& node, const std::string& condition, const Scope& scope) {
    const std::string value = Substituted(node, condition, scope);
    return !value.empty() && value != "0" && value != "false";
}

/// The node with its styles and substitutions, and without its own children.
MarkupNode Resolve(const MarkupNode& source, const Scope& scope) {
    MarkupNode node{source.tag, {}, {}, Substituted(source, source.text, scope), source.file, source.line};
    if (const std::string* styles = source.Find("style"))
        ApplyStyles(node, Substituted(source, *styles, scope), scope.depth);
    // These follow the styles so that the node's own attributes win. One written as "" still
    // replaces a style's value, while one that merely comes out empty is dropped and leaves the
    // style's value standing.
    for (const auto& [name, text] : source.attributes) {
        if (name == "style" || name == "params" || name == "if" || name == "unless") continue;
        // An empty parameter leaves its attribute out, which is how a piece offers an optional one.
        if (std::string value = Substituted(source, text, scope); !value.empty() || text.empty())
            Override(node, {name, std::move(value)});
    }
    return node;
}

/// Takes the piece's parameters, declared as `params="title; width=600"`, off the include.
Variables TakeParameters(const MarkupNode& piece, MarkupNode& include) {
    Variables variables;
    for (const std::string& declaration : Split(piece.Get<std::string>("params", ""), ';')) {
        const auto equals = declaration.find('=');
        const std::string name(Trim(declaration.substr(0, equals)));
        if (name.empty()) continue;
        // With `params="title; width=600"`, an include that has only title="Hi" gives title "Hi"
        // and width "600"; one without a title fails. An attribute that `Resolve` dropped as empty
        // counts as missing here.
        if (auto value = TakeAttribute(include, name))
            variables[name] = std::move(*value);
        else if (equals != declaration.npos)
            variables[name] = Substituted(piece, Trim(declaration.substr(equals + 1)), {variables});
        else
            include.Fail(fmt::format("{} needs \"{}\"", piece.file, name));
    }
    return variables;
}

void ExpandInclude(MarkupNode include, const std::string& path, int depth, Nodes& into) {
    const auto piece = Resources::Load<Source>(path);
    if (!piece) include.Fail(fmt::format("there is no resource \"{}\"", path));
    Nodes roots;
    // The parameters come off first, so only the other attributes are left for the roots below.
    // Slots take their children straight out of `include.children`.
    Expand(piece->root, {TakeParameters(piece->root, include), &include.children, depth}, roots);
    for (MarkupNode& root : roots) {
        // What the piece did not consume goes onto its root: attributes override, and children
        // that no slot took are appended. A piece with several roots gives each a copy.
        for (const auto& attribute : include.attributes) Override(root, attribute);
        root.children.insert(root.children.end(), include.children.begin(), include.children.end());
        // Complaints about the root now point at the include, where its attributes were given.
        root.file = include.file;
        root.line = include.line;
        into.push_back(std::move(root));
    }
}

void ExpandSlot(const MarkupNode& slot, const Scope& scope, Nodes& into) {
    if (!scope.slotted) return;
    const auto name = slot.Get<std::string>("name", "");
    // The list is emptied before the loop because children that don't fit are put back into it, in
    // their old order. Given A with slot="icon" and B with none, a slot named "icon" takes A and
    // leaves B for an unnamed slot.
    for (MarkupNode& child : std::exchange(*scope.slotted, {})) {
        const bool fits = child.Get<std::string>("slot", "") == name;
        if (fits) TakeAttribute(child, "slot");
        (fits ? into : *scope.slotted).push_back(std::move(child));
    }
}

// `repeat` has its attributes substituted, while `source` still has its children as written, to be
// expanded afresh in each round.
void ExpandRepeat(const MarkupNode& repeat, const MarkupNode& source, Scope scope, Nodes& into) {
    repeat.AllowOnly("var index count from values");
    auto values = repeat.Get<std::vector<std::string>>("values", {});
    // count="3" with from="2" gives the values 2, 3 and 4, while the index still runs 0, 1, 2.
    // When there are `values`, the count is not read.
    if (!repeat.Has("values"))
        for (int i = 0; i < repeat.Require<int>("count"); ++i)
            values.push_back(std::to_string(repeat.Get("from", 0) + i));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (const std::string* index = repeat.Find("index")) scope.variables[*index] = std::to_string(i);
        scope.variables[repeat.Get<std::string>("var", "i")] = values[i];
        ExpandChildren(source, scope, into);
    }
}

void Expand(const MarkupNode& source, Scope scope, Nodes& into) {
    if (++scope.depth > kDeepestNesting) source.Fail("nested too deeply; does a piece include itself?");
    // Conditions are tested before anything else is substituted or expanded, so a piece may
    // include itself as long as a condition ends the chain.
    if (const std::string* condition = source.Find("if"); condition && !Holds(source, *condition, scope)) return;
    if (const std::string* condition = source.Find("unless"); condition && Holds(source, *condition, scope)) return;

    MarkupNode node = Resolve(source, scope);
    if (node.tag == "slot") return ExpandSlot(node, scope, into);
    if (node.tag == "repeat") return ExpandRepeat(node, source, scope, into);
    if (node.tag == "fragment") return ExpandChildren(source, scope, into);

    // Children of an include are expanded here, in the scope of the file that wrote them, so they
    // don't see the piece's parameters.
    ExpandChildren(source, scope, node.children);
    if (node.tag == "include") {
        const std::string path = node.Require("path");
        TakeAttribute(node, "path");
        ExpandInclude(std::move(node), path, scope.depth, into);
    } else if (const auto piece = Sheets().pieces.find(node.tag); piece != Sheets().pieces.end()) {
        // A tag registered as a piece acts as an include with a fixed path, so a `path` attribute
        // on it stays an ordinary one.
        ExpandInclude(std::move(node), piece->second, scope.depth, into);
    } else {
        into.push_back(std::move(node));
    }
}

std::shared_ptr<Markup> ExpandFile(const MarkupNode& root) {
    // Pieces, fragments and style sheets have a meaning only where they are used.
    const std::vector<std::string> parameters = Split(root.Get<std::string>("params", "="), ';');
    const bool needsArguments = std::ranges::any_of(
        parameters, [](const std::string& text) { return !Trim(text).empty() && text.find('=') == text.npos; });
    if (needsArguments || root.tag == "fragment" || root.tag == "styles")
        return std::make_shared<Markup>(Markup{root, true});

    // An include without attributes makes every parameter take its default.
    MarkupNode noArguments;
    Nodes roots;
    Expand(root, {TakeParameters(root, noArguments)}, roots);
    // A condition that fails on the root leaves none, and a repeat may leave several.
    if (roots.size() != 1) root.Fail("a file needs exactly one root");
    return std::make_shared<Markup>(Markup{std::move(roots.front()), root.Has("params")});
}

} // namespace

// Expands the shared `Source` into a new tree and leaves the source untouched for includes of the
// same file.
std::shared_ptr<Markup> Markup::Load(const std::string& path) {
    const auto source = Resources::Load<Source>(path);
    return source ? ExpandFile(source->root) : nullptr;
}

std::shared_ptr<Markup> Markup::FromText(std::string_view xml, const std::string& name) {
    return ExpandFile(ParseXml(xml, name));
}

} // namespace engine
