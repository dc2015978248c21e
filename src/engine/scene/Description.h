#pragma once

// What markup may set on a component class. The class says so once, and is registered by name:
//
//     void NameWindow::Describe(Description<NameWindow>& d) {
//         d.Extends<UIWindowBase>();
//         d.Field("title", &NameWindow::m_title);        // a Ref or a vector of Refs: must be bound
//         d.Field("delay", &NameWindow::m_delay);        // a value: keeps its default unless set
//         d.Handler("OnClickSure", &NameWindow::OnClickSure);
//     }
//     RegisterComponent<NameWindow>("NameWindow");

#include "engine/scene/Action.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Object.h"

namespace engine {

struct ComponentType {
    /// Exactly one of `read`, `bind`, `action` and `content` is set.
    struct Field {
        std::string name;
        std::function<void(Component&, std::string_view)> read;
        std::function<void(Component&, Object&)> bind;
        std::function<Action&(Component&)> action;
        std::function<void(Component&, const MarkupNode&)> content;
        bool required = false;
    };
    struct Handler {
        std::string name;
        std::function<void(Component&, const std::string& argument)> call;
    };

    std::string name;
    int order = 0;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Handler> handlers;

    /// Adds an entry for the class, or empties the one it has.
    static ComponentType& Register(const std::type_info& type, std::string name);
    /// A class that was never registered has a nameless, empty entry.
    static const ComponentType& Of(const std::type_info& type);
    static const ComponentType* Find(std::string_view name);
};

namespace detail {
template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;
template <class T>
inline constexpr bool kIsReference<std::vector<Ref<T>>> = true;

inline void Bind(Ref<Object>& field, Object& target) {
    field = &target;
}
template <class T>
void Bind(Ref<T>& field, Object& target) {
    field = &target.Require<T>();
}
template <class T>
void Bind(std::vector<Ref<T>>& field, Object& target) {
    Bind(field.emplace_back(), target);
}
} // namespace detail

template <class T>
class Description {
public:
    explicit Description(ComponentType& type) : m_type(type) {}

    template <class Base>
    void Extends() {
        Description<Base> base(m_type);
        Base::Describe(base);
    }

    /// Classes with a lower order come alive, start and step first. The default is 0.
    void Order(int order) { m_type.order = order; }

    /// A value, an `Action`, or a reference that markup must bind.
    template <class Value, class Class>
    void Field(std::string name, Value Class::*member) {
        Add(std::move(name), member, detail::kIsReference<Value>);
    }
    /// A reference that markup may leave unbound.
    template <class Value, class Class>
    void Optional(std::string name, Value Class::*member) {
        Add(std::move(name), member, false);
    }

    /// A value that goes through a setter. Setters run in the order of the attributes, before the component is alive.
    template <class Value, class Class, class Result>
    void Property(std::string name, Result (Class::*setter)(Value)) {
        AddField(std::move(name)).read = [setter](Component& component, std::string_view text) {
            (static_cast<T&>(component).*setter)(Read<Value>(text));
        };
    }
    void Property(std::string name, void (*read)(T&, std::string_view)) {
        AddField(std::move(name)).read = [read](Component& component, std::string_view text) {
            read(static_cast<T&>(component), text);
        };
    }

    /// Child elements with the tag go to the method and make no objects. The node lives as long as the program.
    template <class Class>
    void Content(std::string tag, void (Class::*read)(const MarkupNode&)) {
        AddField(std::move(tag)).content = [read](Component& component, const MarkupNode& node) {
            (static_cast<T&>(component).*read)(node);
        };
    }

    /// A method that controls may call. It takes nothing, or one value: that of `click="Name(2)"`, else the control's.
    template <class Class, class Result, class... Value>
    void Handler(std::string name, Result (Class::*method)(Value...)) {
        m_type.handlers.push_back(
            {std::move(name), [method](Component& component, [[maybe_unused]] const std::string& text) {
                 (static_cast<T&>(component).*method)(Read<Value>(text)...);
             }});
    }

private:
    template <class Value>
    static auto Read(std::string_view text) {
        using Plain = std::remove_cvref_t<Value>;
        std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> value{};
        ReadValue(text, value);
        return value;
    }

    ComponentType::Field& AddField(std::string name) {
        return m_type.fields.emplace_back(ComponentType::Field{std::move(name)});
    }

    template <class Value, class Class>
    void Add(std::string name, Value Class::*member, bool required) {
        ComponentType::Field& field = AddField(std::move(name));
        field.required = required;
        if constexpr (detail::kIsReference<Value>)
            field.bind = [member](Component& c, Object& target) { detail::Bind(static_cast<T&>(c).*member, target); };
        else if constexpr (std::is_same_v<Value, Action>)
            field.action = [member](Component& c) -> Action& { return static_cast<T&>(c).*member; };
        else
            field.read = [member](Component& c, std::string_view text) { ReadValue(text, static_cast<T&>(c).*member); };
    }

    ComponentType& m_type;
};

namespace detail {
/// Finds the nearest class, `T` itself or a base, that has a `Describe`.
template <class Class>
void RunDescribe(ComponentType& type, void (*describe)(Description<Class>&)) {
    Description<Class> description(type);
    describe(description);
}
} // namespace detail

template <class T>
void RegisterComponent(std::string name) {
    ComponentType& type = ComponentType::Register(typeid(T), std::move(name));
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    if constexpr (requires { &T::Describe; }) detail::RunDescribe(type, &T::Describe);
}

/// Makes `<tag>` an object with these components, ahead of those that its `class` attribute names.
void RegisterElement(std::string tag, std::vector<std::string> components);
const std::vector<std::string>* FindElement(std::string_view tag);

} // namespace engine
