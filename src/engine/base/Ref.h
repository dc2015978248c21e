#pragma once

// Handles to things that can be destroyed while others still remember them. A `Ref` reads as null from the moment its
// target is destroyed, and following a null one throws. Keep a `Ref` wherever a pointer would outlive the frame.

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Tracked;

namespace detail {
/// Shared by a target and its handles; goes with the last of them.
struct Lifeline {
    Tracked* target;
    int holders;
};
void FreeLifeline(Lifeline* lifeline) noexcept;
[[noreturn]] void ThrowNullHandle();
} // namespace detail

/// Base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsDestroyed() const { return m_lifeline->target == nullptr; }

protected:
    /// Makes every handle read as null although the memory is still there.
    void ExpireHandles() { m_lifeline->target = nullptr; }

private:
    template <class>
    friend class Ref;
    detail::Lifeline* m_lifeline;
};

/// `T` may be only declared where the handle is stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_lifeline(target ? static_cast<const Tracked*>(target)->m_lifeline : nullptr) { Hold(); }
    Ref(const Ref& other) : m_lifeline(other.m_lifeline) { Hold(); }
    Ref(Ref&& other) noexcept : m_lifeline(std::exchange(other.m_lifeline, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_lifeline, other.m_lifeline);
        return *this;
    }
    ~Ref() {
        if (m_lifeline && --m_lifeline->holders == 0) detail::FreeLifeline(m_lifeline);
    }

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const {
        if (!Target()) detail::ThrowNullHandle();
        return Get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Target() != nullptr; }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Target() == nullptr; }

private:
    Tracked* Target() const { return m_lifeline ? m_lifeline->target : nullptr; }
    void Hold() {
        if (m_lifeline) ++m_lifeline->holders;
    }

    detail::Lifeline* m_lifeline = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Wraps a callback so that it does nothing once `owner` is destroyed.
template <class Function>
auto WhileAlive(Tracked* owner, Function function) {
    return [owner = Ref<Tracked>(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (owner) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace engine
