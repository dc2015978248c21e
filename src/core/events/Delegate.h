#pragma once

// A callback that can be compared, so that it can be removed from a list again. Two delegates are equal when they name
// the same function, or the same method of the same object; one made from a lambda equals only its own copies. A
// delegate to an object or a component does nothing once that is destroyed.

#include "core/Game.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace game {

template <class... Arguments>
class Delegate {
public:
    Delegate() = default;

    template <class Target, class Method>
    Delegate(Target* target, Method method) : Delegate(BoundMethod<Target, Method>{target, method}) {}

    template <class Function>
    requires(!std::same_as<Function, Delegate> && std::invocable<Function&, Arguments...>) Delegate(Function function)
        : m_callable(std::make_shared<Holder<Function>>(std::move(function))) {}

    void operator()(Arguments... arguments) const {
        // The copy keeps the callable alive should it remove itself.
        if (const auto callable = m_callable) callable->Call(std::forward<Arguments>(arguments)...);
    }
    explicit operator bool() const { return m_callable != nullptr; }
    bool operator==(const Delegate& other) const {
        return m_callable == other.m_callable || (*this && other && m_callable->Equals(*other.m_callable));
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(Arguments... arguments) = 0;
        virtual bool Equals(const Callable& other) const = 0;
    };

    template <class Function>
    struct Holder final : Callable {
        explicit Holder(Function held) : function(std::move(held)) {}
        void Call(Arguments... arguments) override { function(std::forward<Arguments>(arguments)...); }
        bool Equals([[maybe_unused]] const Callable& other) const override {
            if constexpr (std::equality_comparable<Function>) {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->function == function;
            }
            return false;
        }

        Function function;
    };

    template <class Target, class Method>
    struct BoundMethod {
        void operator()(Arguments... arguments) const {
            if (target) std::invoke(method, *target, std::forward<Arguments>(arguments)...);
        }
        bool operator==(const BoundMethod&) const = default;

        std::conditional_t<std::derived_from<Target, Tracked>, Ref<Target>, Target*> target;
        Method method;
    };

    std::shared_ptr<Callable> m_callable;
};

/// Removes the last entry that equals the value, if there is one.
template <class List, class Value>
void RemoveLast(List& list, const Value& value) {
    const auto last = std::find(list.rbegin(), list.rend(), value);
    if (last != list.rend()) list.erase(std::next(last).base());
}

} // namespace game
