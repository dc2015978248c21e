/*
 * Builds trees of objects from markup in two steps. Fill creates the objects and components and
 * reads plain values at once, but only notes references and actions as links, since they may name
 * objects that come later. Build then resolves the links and checks that required fields were
 * bound. The root stays inactive and belongs to the Builder meanwhile, so a failure destroys the
 * unfinished tree; BuildTemplate takes the root over and activates it, while BuildScene takes only
 * its children.
 */
#include "engine/scene/Builder.h"

#include "engine/scene/Lifecycle.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

/// "Class.member", or just "member".
struct MemberName {
    // Splits at the last dot: "#Top.OnClickAdd" gives "#Top" and "OnClickAdd". Both parts are
    // views into the text, which must outlive them.
    explicit MemberName(std::string_view text) : member(text) {
        if (const auto dot = text.rfind('.'); dot != text.npos) {
            owner = text.substr(0, dot);
            member = text.substr(dot + 1);
        }
    }
    bool Allows(const Component& component) const { return owner.empty() || owner == component.ClassName(); }

    std::string_view owner;
    std::string_view member;
};

/// A class's own members hide those of its bases, which were described first.
template <class Member>
const Member* FindMember(const std::vector<Member>& members, std::string_view name) {
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        if (member->name == name) return &*member;
    return nullptr;
}

// A capital first letter marks a component, any other an object. The tag must not be empty; the
// cast is there because isupper is undefined for negative values.
bool IsComponentElement(const MarkupNode& node) {
    return std::isupper(static_cast<unsigned char>(node.tag.front()));
}

bool ReadContent(Component& component, const MarkupNode& node) {
    for (const auto& field : component.Type().fields) {
        if (!field.content || field.name != node.tag) continue;
        node.Blame(node.tag, [&] { field.content(component, node); });
        return true;
    }
    return false;
}

// Returns whether the name belongs to the object itself. The last three are accepted without
// effect because Fill has read them already.
bool SetObjectAttribute(Object& object, const MarkupNode& node, std::string_view name) {
    if (name == "tag")
        object.SetTag(node.Require(name));
    else if (name == "collisionLayer")
        object.SetLayer(node.Require<int>(name));
    else if (name == "position")
        object.SetOffset(node.Require<Vec3>(name));
    else if (name == "rotation")
        object.SetLocalEuler(node.Require<Vec3>(name));
    else if (name == "scale")
        object.SetLocalScale(node.Require<Vec3>(name));
    else
        return name == "name" || name == "class" || name == "active";
    return true;
}

} // namespace

Builder::Builder(Object* parent, const Object* original) : m_root(&Object::Create("", parent)), m_original(original) {
    m_root->m_activeSelf = m_root->m_active = false;
}

// Runs with a root when building threw, after a check, and for the emptied root of a scene.
Builder::~Builder() {
    if (m_root) Lifecycle::DestroyNow(std::array{m_root});
}

Object& Builder::BuildTemplate(const MarkupNode& node, Object* parent, const Object* original) {
    Builder builder(parent, original);
    Object& root = builder.Build(node);
    // From here on the tree is the caller's, and the destructor leaves it alone.
    builder.m_root = nullptr;
    // A copy takes its root's name, tag, placement and active state from the original as it is
    // now. Fields and everything below the root come from the markup again.
    if (original) {
        root.m_name = original->m_name;
        root.m_tag = original->m_tag;
        root.m_offset = original->m_offset;
        root.Reshape(original->m_rotation, original->m_scale);
    }
    // Suffixes pile up: a copy of "Coin(Clone)" is named "Coin(Clone)(Clone)".
    root.m_name += kCopySuffix;
    root.SetActive(original ? original->m_activeSelf : builder.m_rootActive);
    return root;
}

Object& Builder::BuildCopy(const Object& original, Object* parent) {
    if (!original.m_source) throw std::logic_error(original.Path() + " did not come from markup and cannot be copied");
    return BuildTemplate(*original.m_source, parent, &original);
}

void Builder::BuildScene(const MarkupNode& scene) {
    Builder builder(nullptr, nullptr);
    // A copy of the list, since Detach takes each tree away from the root. Refresh follows only
    // when all of them are in place among the objects without a parent.
    const std::vector<Object*> trees = builder.Build(scene).Children();
    for (Object* tree : trees) Object::ChildrenOf(nullptr).push_back(tree->Detach());
    Lifecycle::Refresh(trees);
}

// The tree is never activated, and is destroyed as soon as the statement ends.
void Builder::Check(const MarkupNode& node) {
    Builder(nullptr, nullptr).Build(node);
}

Object& Builder::Build(const MarkupNode& node) {
    Fill(*m_root, node);
    // Must precede the check for required fields, which looks at what the links have bound.
    for (const Link& link : m_links) link.node->Blame(*link.text, [&] { Resolve(link); });
    CheckRequiredFields();
    return *m_root;
}

void Builder::Fill(Object& object, const MarkupNode& node) {
    const auto* components = FindElement(node.tag);
    if (!components) node.Fail(fmt::format("unknown element <{}>", node.tag));
    const std::vector<std::string> classes = Words(node.Get<std::string>("class", ""));
    // Points into the markup and is read again by BuildCopy, so the markup must outlive the
    // object. Every object gets one, so any part of a tree can be copied.
    object.m_source = &node;
    // The last class names an unnamed object: class="Button Shop" gives "Shop", and no class gives
    // the tag.
    object.m_name = node.Get("name", classes.empty() ? node.tag : classes.back());
    (&object == m_root ? m_rootActive : object.m_activeSelf) = node.Get("active", true);

    // Components come before the attributes, which look for their fields among them.
    for (const std::string& name : *components) AddComponent(object, name, node);
    for (const std::string& name : classes) AddComponent(object, name, node);
    for (const auto& attribute : node.attributes) SetAttribute(object, node, attribute);
    FillChildren(object, node);
}

void Builder::FillChildren(Object& object, const MarkupNode& node) {
    // A child is tried first as content of a component that the object already has, then as an
    // object, and last as a component.
    for (const MarkupNode& child : node.children) {
        if (std::ranges::any_of(object.m_components, [&](const auto& own) { return ReadContent(*own, child); }))
            continue;
        if (!IsComponentElement(child)) {
            Fill(Object::Create("", &object), child);
            continue;
        }
        Component& component = AddComponent(object, child.tag, child);
        for (const auto& [name, value] : child.attributes) {
            if (name == "enabled")
                component.SetEnabled(child.Require<bool>(name));
            else if (!SetField(component, name, child, value))
                child.Fail(fmt::format("{} has no field \"{}\"", child.tag, name));
        }
        for (const MarkupNode& content : child.children)
            if (!ReadContent(component, content)) content.Fail(fmt::format("{} takes no <{}>", child.tag, content.tag));
    }
}

Component& Builder::AddComponent(Object& object, std::string_view name, const MarkupNode& node) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) node.Fail(fmt::format("unknown component \"{}\"", name));
    // The node is kept so that CheckRequiredFields can point at it. The object owns the component,
    // so the reference stays valid as this list grows.
    return *m_components.emplace_back(&object.Attach(type->create()), &node).first;
}

void Builder::SetAttribute(Object& object, const MarkupNode& node, const MarkupNode::Attribute& attribute) {
    // The object's own names win. A component's field called "tag" is still reached by writing the
    // class before it, as in "Shop.tag".
    if (SetObjectAttribute(object, node, attribute.name)) return;
    // A link without component or field, by which Resolve recognises it.
    if (attribute.name == "bind") return m_links.push_back({&node, &attribute.value, &object});
    const MemberName name(attribute.name);
    for (const auto& component : object.m_components)
        if (name.Allows(*component) && SetField(*component, name.member, node, attribute.value)) return;
    node.Fail(fmt::format("<{}> has no attribute \"{}\"", node.tag, attribute.name));
}

// Returns false, without an error, when the component has no such field, so that the caller can
// try the next one. The link keeps pointers to the text and the field until Build resolves it.
bool Builder::SetField(Component& component, std::string_view name, const MarkupNode& node, const std::string& text) {
    const auto* field = FindMember(component.Type().fields, name);
    if (!field || field->content) return false;
    if (field->read)
        node.Blame(name, [&] { field->read(component, text); });
    else
        m_links.push_back({&node, &text, &component.Owner(), &component, field});
    return true;
}

void Builder::Resolve(const Link& link) {
    if (!link.field) {
        for (const std::string& name : Words(*link.text)) BindToEnclosing(*link.object, name);
    } else if (link.field->bind) {
        for (const std::string& name : Words(*link.text))
            Bind(*link.component, *link.field, FindNamed(*link.object, name));
    } else {
        // Empty parts are dropped, so a trailing ";" does no harm.
        for (const std::string& call : Split(*link.text, ';'))
            if (!Trim(call).empty()) link.field->action(*link.component).Add(FindHandler(*link.object, Trim(call)));
    }
}

// Works the other way round from a reference: the object offers itself to the nearest component,
// its own included, that has a bindable field of this name. The search ends at the root of the
// tree being built.
void Builder::BindToEnclosing(Object& target, std::string_view text) {
    const MemberName name(text);
    for (const Object* at = &target; at != m_root->m_parent; at = at->m_parent) {
        for (const auto& component : at->m_components) {
            const auto* field = name.Allows(*component) ? FindMember(component->Type().fields, name.member) : nullptr;
            if (field && field->bind) return Bind(*component, *field, target);
        }
    }
    // What encloses a copy keeps pointing at the original.
    if (!m_original) throw std::runtime_error("no enclosing component has this field");
}

void Builder::Bind(Component& component, const ComponentType::Field& field, Object& target) {
    field.bind(component, target);
    m_bound.emplace_back(&component, &field);
}

// The way outwards for lookups. From the root of a copy it leads to what encloses the original,
// not to the copy's new parent; from any other root it ends.
Object* Builder::Enclosing(const Object& object) const {
    if (&object != m_root) return object.m_parent;
    return m_original ? m_original->m_parent : nullptr;
}

Object& Builder::FindNamed(Object& from, std::string_view reference) const {
    if (reference == "#") return from;
    if (!reference.starts_with('#')) throw std::runtime_error("a reference is written \"#Name\"");
    const std::string_view name = reference.substr(1);
    // Widens the search one level at a time, so the nearest match wins: a button in one of several
    // rows finds the "Icon" of its own row first.
    for (Object* at = &from; at; at = Enclosing(*at))
        if (Object* found = at->m_name == name ? at : at->FindDescendant(name)) return *found;
    throw std::runtime_error("there is no object of this name");
}

Action::Call Builder::FindHandler(Object& from, std::string_view text) const {
    std::optional<std::string> argument;
    // "OnSelect(2)" has its bracket at 8 and a length of 11, so the argument is the 11 - 8 - 2 = 1
    // character "2". "OnSelect()" gives an empty argument, which still replaces the control's
    // value.
    if (const auto open = text.find('('); open != text.npos && text.ends_with(')')) {
        argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    // Split only after the argument is cut off, whose own dots would mislead it, as in
    // "SetVolume(0.5)".
    MemberName name(text);
    // With "#Top.OnClickAdd" the search starts at the object Top, and the owner is emptied so that
    // a component of any class may answer.
    Object* at = name.owner.starts_with('#') ? &FindNamed(from, std::exchange(name.owner, {})) : &from;
    for (; at; at = Enclosing(*at))
        for (const auto& component : at->m_components)
            if (const auto* handler = FindMember(component->Type().handlers, name.member);
                handler && name.Allows(*component))
                return {handler->name, component.get(), handler->call, argument};
    throw std::runtime_error("no enclosing component has this handler");
}

void Builder::CheckRequiredFields() const {
    // The pair of component and field is compared, so binding one component does not satisfy
    // another of the same class.
    for (const auto& [component, node] : m_components)
        for (const auto& field : component->Type().fields)
            if (field.required && std::ranges::count(m_bound, decltype(m_bound)::value_type(component, &field)) == 0)
                node->Fail(fmt::format("field \"{}\" of {} is not bound", field.name, component->ClassName()));
}

// Returns null when there is no such markup, where Instantiate goes through Require.
Object* TryInstantiate(std::string_view path, Object* parent) {
    const auto markup = Resources::Load<Markup>(path);
    return markup ? &Builder::BuildTemplate(markup->root, parent) : nullptr;
}

Object& Instantiate(std::string_view path, Object* parent) {
    return Builder::BuildTemplate(Resources::Require<Markup>(path)->root, parent);
}

Object& Instantiate(const Object& original, Object* parent) {
    return Builder::BuildCopy(original, parent);
}

void InstallScene() {
    RegisterElement("object", {});
    RegisterElement("scene", {});
    Resources::AddFileCheck(".xml", [](const std::string& path) {
        const auto markup = Resources::Require<Markup>(path);
        // Pieces, and files whose root is not a known element, are not built here.
        if (!markup->isPiece && FindElement(markup->root.tag)) Builder::Check(markup->root);
    });
}

} // namespace engine
