#pragma once

// A stack of spare objects for each class, so that frequent events need not be allocated.

#include <concepts>
#include <memory>
#include <vector>

namespace game {

/// For pooled classes that want to hear of their comings and goings.
class IHeapObjectInterface {
public:
    virtual ~IHeapObjectInterface() = default;

    virtual void OnInit() {}
    virtual void OnPop() {}
    virtual void OnPush() {}
};

template <class T>
class HeapObjectPool {
public:
    static std::unique_ptr<T> GetObject() {
        if (s_pool.empty()) Tell(*s_pool.emplace_back(std::make_unique<T>()), &IHeapObjectInterface::OnInit);
        std::unique_ptr<T> object = std::move(s_pool.back());
        s_pool.pop_back();
        Tell(*object, &IHeapObjectInterface::OnPop);
        return object;
    }

    static void PutObject(std::unique_ptr<T> object) {
        Tell(*object, &IHeapObjectInterface::OnPush);
        s_pool.push_back(std::move(object));
    }

    static int GetCount() { return static_cast<int>(s_pool.size()); }

private:
    static void Tell([[maybe_unused]] T& object, [[maybe_unused]] void (IHeapObjectInterface::*hook)()) {
        if constexpr (std::derived_from<T, IHeapObjectInterface>) (object.*hook)();
    }

    static inline std::vector<std::unique_ptr<T>> s_pool;
};

} // namespace game
