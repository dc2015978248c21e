#pragma once

// The game-wide event bus. An event is dispatched under a key, an enumerator or a text, and every handler of that key
// runs before the dispatch returns. A handler's exception is logged and never reaches the sender. The bus is emptied at
// every scene change.

#include "core/events/Delegate.h"
#include "engine/base/Enum.h"

#include <any>
#include <typeindex>
#include <vector>

namespace game {

BOOST_DEFINE_ENUM_CLASS(GameEventEnum, LanguageChange, GoldChange, LifeChange, ButtonScale, RefreshProp)

using EventArgs = std::vector<std::any>;
/// Made as `{this, &Window::OnGoldChange}`, from a function or from a lambda.
using EventHandle = Delegate<const EventArgs&>;

/// A member of any described enumeration. Members of different enumerations never match.
struct EventKey {
    template <class E>
    requires std::is_enum_v<E> EventKey(E member) : type(typeid(E)), name(EnumName(member)) {}

    auto operator<=>(const EventKey&) const = default;

    std::type_index type;
    std::string name;
};

namespace GlobalEvent {

/// A permanent handler added twice under an enumerator runs twice; any other repeat is refused with a warning.
void AddEvent(const EventKey& type, EventHandle handle, bool isUseOnce = false);
void AddEvent(const std::string& eventKey, EventHandle handle, bool isUseOnce = false);

void RemoveEvent(const EventKey& type, const EventHandle& handle);
void RemoveEvent(const std::string& eventKey, const EventHandle& handle);
/// Removes every handler of the key.
void RemoveEvent(const EventKey& type);
void RemoveEvent(const std::string& eventKey);

/// A dispatch that reaches one-shot handlers removes the whole key afterwards, its permanent handlers too.
void DispatchEvent(const EventKey& type, const EventArgs& args = {});
void DispatchEvent(const std::string& eventKey, const EventArgs& args = {});

/// Leaves only the one-shot handlers of text keys.
void RemoveAllEvent();

} // namespace GlobalEvent

/// One registration, kept so that it can be undone.
struct EventHandRegisterInfo {
    void RemoveListener() const { GlobalEvent::RemoveEvent(m_EventKey, m_hande); }

    EventKey m_EventKey;
    EventHandle m_hande;
};

} // namespace game
