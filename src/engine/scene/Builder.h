#pragma once

#include "engine/scene/Description.h"

namespace engine {

/// Registers `<object>` and the check that builds every template and scene.
void InstallScene();

/// Turns markup into objects: it makes the whole tree asleep, then binds references and clicks, and only then wakes it.
class Builder {
public:
    /// `original` is the object being copied, if any.
    static Object& BuildTemplate(const MarkupNode& node, Object* parent, const Object* original = nullptr);
    static Object& BuildCopy(const Object& original, Object* parent);
    static void BuildScene(const MarkupNode& scene);
    /// Builds without waking and throws the result away, to find what is wrong with it.
    static void Check(const MarkupNode& node);

private:
    /// An attribute that can only be resolved once the whole tree stands. Without a field it is a `bind`.
    struct Link {
        const MarkupNode* node;
        const std::string* text;
        Object* object;
        Component* component = nullptr;
        const ComponentType::Field* field = nullptr;
    };

    Builder(Object* parent, const Object* original);
    ~Builder();

    Object& Build(const MarkupNode& node);
    void Fill(Object& object, const MarkupNode& node);
    void FillChildren(Object& object, const MarkupNode& node);
    Component& AddComponent(Object& object, std::string_view name, const MarkupNode& node);
    void SetAttribute(Object& object, const MarkupNode& node, const MarkupNode::Attribute& attribute);
    bool SetField(Component& component, std::string_view name, const MarkupNode& node, const std::string& text);

    void Resolve(const Link& link);
    void BindToEnclosing(Object& target, std::string_view name);
    void Bind(Component& component, const ComponentType::Field& field, Object& target);
    Action::Call FindHandler(Object& from, std::string_view text) const;
    Object& FindNamed(Object& from, std::string_view reference) const;
    Object* Enclosing(const Object& object) const;
    void CheckRequiredFields() const;

    Object* m_root;
    const Object* m_original;
    bool m_rootActive = true;
    std::vector<Link> m_links;
    std::vector<std::pair<Component*, const MarkupNode*>> m_components;
    std::vector<std::pair<const Component*, const ComponentType::Field*>> m_bound;
};

} // namespace engine
