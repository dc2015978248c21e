#pragma once

// Gives a plain class one shared instance, made on first use and kept until the process ends.

#include "core/TypeName.h"

#include <memory>
#include <stdexcept>

namespace game {

class SingletonException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    /// When `Init` throws nothing is kept, and the next call tries again.
    static T& Instance() {
        if (!s_instance) {
            auto created = std::make_unique<T>();
            static_cast<Singleton&>(*created).Init();
            s_instance = std::move(created);
        }
        return *s_instance;
    }

protected:
    Singleton() {
        if (s_instance) throw SingletonException("This " + TypeName(typeid(T)) + " Singleton Instance is not null !!!");
    }

    /// Runs once the instance is fully constructed. It must not ask for its own class's `Instance`.
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> s_instance;
};

} // namespace game
