#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;

/// A control's link to handlers, as markup gives it: `click="OnClickBuy"`, `click="OnSelect(2)"`,
/// `click="Shop.OnClickBuy"` or `click="#Top.OnClickAdd"`, several separated by ";". Each handler is guarded, and
/// skipped once its component is gone.
class Action {
public:
    struct Call {
        std::string name;
        Ref<Component> target;
        std::function<void(Component&, const std::string&)> handler;
        std::optional<std::string> argument;
    };

    void Add(Call call) { m_calls.push_back(std::move(call)); }
    void Clear() { m_calls.clear(); }
    const std::vector<Call>& Calls() const { return m_calls; }
    /// The first handler's name; empty if there is none.
    std::string Name() const { return m_calls.empty() ? "" : m_calls.front().name; }
    explicit operator bool() const { return !m_calls.empty(); }

    /// The value goes to handlers that take one and have no argument in the markup.
    void operator()(const std::string& value = "") const;
    void operator()(bool value) const;
    void operator()(int value) const;
    void operator()(float value) const;

private:
    std::vector<Call> m_calls;
};

} // namespace engine
