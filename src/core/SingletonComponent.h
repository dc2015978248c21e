#pragma once

// Bases that give a component class one shared instance.

#include "core/PersistentObject.h"
#include "core/TypeName.h"
#include "engine/base/Console.h"

namespace game {

/// For a component placed in a scene. The first one found is the instance; any other removes itself.
template <class T>
class SingletonComponent : public Component {
public:
    /// Null, with an error in the log, while no active object carries one.
    static T* Instance() {
        if (!s_instance) s_instance = Object::FindComponent<T>();
        if (!s_instance) Console::Error(TypeName(typeid(T)) + "is nothing");
        return s_instance.Get();
    }

    /// Whether the instance's object survives scene changes.
    bool isDontDestroy = false;

protected:
    void OnAlive() override {
        if (CheckInstance() && isDontDestroy) Owner().KeepAcrossScenes();
    }

    bool CheckInstance() {
        if (this == Instance()) return true;
        DestroyComponent();
        return false;
    }

private:
    static inline Ref<T> s_instance;
};

/// For a component made on first use, on an object that all such components share and that survives scene changes.
template <class T>
class DDOLSingleton : public Component {
public:
    static T& Instance() {
        if (!s_instance) {
            Object* host = Object::Find(kHostName);
            s_instance = &(host ? *host : CreatePersistentObject(kHostName)).template Add<T>();
        }
        return *s_instance;
    }

protected:
    void OnQuit() override { s_instance = nullptr; }

private:
    static constexpr const char* kHostName = "DDOLGameObject";
    static inline Ref<T> s_instance;
};

} // namespace game
