#pragma once

// Routes events by a text key to handlers with typed arguments. All handlers of one key take the same arguments; adding
// or removing one of another form throws. A handler's exception is logged, and the next handler runs.

#include "core/TypeName.h"
#include "core/events/Delegate.h"
#include "engine/base/Console.h"

#include <any>
#include <fmt/format.h>
#include <map>

namespace game {

class EventController {
public:
    template <class... Arguments>
    void AddEventListener(const std::string& eventType, Delegate<Arguments...> handler) {
        m_router.try_emplace(eventType, Route{&typeid(handler), Chain<Arguments...>()});
        Checked<Arguments...>(eventType, "Try to add not correct event " + eventType + ".")
            .push_back(std::move(handler));
    }

    template <class... Arguments>
    void RemoveEventListener(const std::string& eventType, const Delegate<Arguments...>& handler) {
        if (!m_router.contains(eventType)) return;
        auto& chain = Checked<Arguments...>(eventType, "Remove listener " + eventType + "\" failed,");
        RemoveLast(chain, handler);
        if (chain.empty()) m_router.erase(eventType);
    }

    /// Name the types where the handlers take references: `TriggerEvent<const Data&>(key, data)`.
    template <class... Arguments>
    void TriggerEvent(const std::string& eventType, Arguments... arguments) {
        if (!m_router.contains(eventType)) return;
        const auto* chain = std::any_cast<Chain<Arguments...>>(&m_router.at(eventType).chain);
        if (!chain) return Console::Error("TriggerEvent " + eventType + " error: types of parameters are not match.");
        for (const auto& handler : Chain<Arguments...>(*chain)) Guarded(eventType, [&] { handler(arguments...); });
    }

    void Clear() { m_router.clear(); }

private:
    template <class... Arguments>
    using Chain = std::vector<Delegate<Arguments...>>;

    struct Route {
        const std::type_info* form;
        std::any chain;
    };

    template <class... Arguments>
    Chain<Arguments...>& Checked(const std::string& eventType, const std::string& complaint) {
        Route& route = m_router.at(eventType);
        if (auto* chain = std::any_cast<Chain<Arguments...>>(&route.chain)) return *chain;
        throw std::invalid_argument(fmt::format("{} Current type is {}, adding type is {}.", complaint,
                                                TypeName(*route.form), TypeName(typeid(Delegate<Arguments...>))));
    }

    std::map<std::string, Route> m_router;
};

} // namespace game
