#pragma once

// Input events. Each is routed by a text key; that of an interface event names the window, the control, a free
// parameter and the kind of input, as in "ShopWindow12.BuyButton..Click".

#include "core/Game.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <variant>
#include <vector>

namespace game {

BOOST_DEFINE_ENUM_CLASS(InputUIEventType, Click, Scroll, PressDown, PressUp, LongPress, BeginDrag, Drag, EndDrag)

struct IInputEventBase {
    virtual ~IInputEventBase() = default;

    virtual void Reset();
    /// Worked out when first asked for, and kept until `Reset`.
    const std::string& EventKey();
    void SetEventKey(std::string key) { m_eventKey = std::move(key); }

    /// The fields as JSON.
    std::string Serialize();
    template <class T>
    static T Analysis(std::string_view json) {
        T event;
        event.IInputEventBase::Deserialize(json);
        return event;
    }

    float m_t = 0;

protected:
    using Fields = std::vector<std::pair<std::string, std::variant<float*, std::string*, InputUIEventType*, Vec2*>>>;

    /// The name of the class, unless overridden.
    virtual std::string GetEventKey() const;
    virtual void ListFields(Fields& fields) { fields.emplace_back("m_t", &m_t); }

private:
    void Deserialize(std::string_view json);

    std::optional<std::string> m_eventKey;
};

/// Base of events that are polled for and belong to no control.
struct IInputOperationEventBase : IInputEventBase {};

/// Where an interface event comes from.
struct InputSource {
    std::string Key(InputUIEventType type) const {
        return m_name + '.' + m_compName + '.' + m_pram + '.' + EnumName(type);
    }

    std::string m_name; ///< The `UIEventKey` of the window or item.
    std::string m_compName;
    std::string m_pram;
};

struct InputUIEventBase : IInputEventBase, InputSource {
    InputUIEventType m_type = InputUIEventType::Click;

protected:
    void ListFields(Fields& fields) override;
};

/// An interface event whose key ends in `Kind`, whatever its `m_type` has become.
template <InputUIEventType Kind>
struct InputUIEvent : InputUIEventBase {
    InputUIEvent() { m_type = Kind; }
    static std::string KeyOf(const InputSource& source) { return source.Key(Kind); }

protected:
    std::string GetEventKey() const override { return KeyOf(*this); }
};

template <InputUIEventType Kind>
struct InputUIDragEvent : InputUIEvent<Kind> {
    Vec2 m_dragPosition{0}; ///< Screen pixels.
    Vec2 m_delta{0};

protected:
    void ListFields(IInputEventBase::Fields& fields) override {
        InputUIEventBase::ListFields(fields);
        fields.insert(fields.end(), {{"m_dragPosition", &m_dragPosition}, {"m_delta", &m_delta}});
    }
};

struct InputUIOnClickEvent : InputUIEvent<InputUIEventType::Click> {};
/// `m_type` tells `PressDown`, `LongPress` and `PressUp` apart.
struct InputUILongPressEvent : InputUIEvent<InputUIEventType::LongPress> {};
struct InputUIOnBeginDragEvent : InputUIDragEvent<InputUIEventType::BeginDrag> {};
struct InputUIOnDragEvent : InputUIDragEvent<InputUIEventType::Drag> {};
struct InputUIOnEndDragEvent : InputUIDragEvent<InputUIEventType::EndDrag> {};

struct InputUIOnScrollEvent : InputUIEvent<InputUIEventType::Scroll> {
    Vec2 m_pos{0};

protected:
    void ListFields(Fields& fields) override;
};

} // namespace game
