/*
 * Forwards static calls to one controller shared by the whole program, so a sender and a listener
 * need to agree only on a key and the argument types.
 */
#pragma once

// The one shared `EventController`, and the keys of the skill events that travel through it.

#include "core/events/EventController.h"

namespace game {

namespace EventID {
inline constexpr const char* PlayAnimation = "1";
inline constexpr const char* PlayEffect = "2";
inline constexpr const char* Bullet = "3";
inline constexpr const char* FaceToTarget = "4";
} // namespace EventID

class EventDispatcher {
public:
    template <class... Arguments>
    static void AddEventListener(const std::string& eventType, Delegate<Arguments...> handler) {
        s_eventController.AddEventListener(eventType, std::move(handler));
    }

    template <class... Arguments>
    static void RemoveEventListener(const std::string& eventType, const Delegate<Arguments...>& handler) {
        s_eventController.RemoveEventListener(eventType, handler);
    }

    template <class... Arguments>
    static void TriggerEvent(const std::string& eventType, Arguments... arguments) {
        // Spells the types out, since deduction would turn `const Data&` into `Data`, and the
        // controller would then find no chain of that form and log an error instead of calling the
        // handlers.
        s_eventController.TriggerEvent<Arguments...>(eventType, arguments...);
    }

    static void Clear() { s_eventController.Clear(); }

private:
    static inline EventController s_eventController;
};

} // namespace game
