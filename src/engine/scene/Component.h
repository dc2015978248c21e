#pragma once

// A piece of behaviour on an object. It comes alive once, when its object is first active; it starts before its first
// frame step; and it gets steps while it is enabled and its object is active. An exception ends only the step that
// raised it.

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;
struct ComponentType;
template <class T>
class Description;

class Component : public Tracked {
public:
    Object& Owner() const { return *m_owner; }
    /// The name under which the class is registered; empty if it is not.
    const std::string& ClassName() const;
    const ComponentType& Type() const { return *m_type; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return m_running; }

    /// Takes the component off its object at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Calls back after scaled seconds, also while the object is inactive, unless the component is destroyed first.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float period, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void OnAlive() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that has come alive.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Lifecycle;
    friend class Scheduler;

    enum Step : std::uint8_t { kFixedStep, kFrame, kLateFrame, kGui, kStepCount };

    // A class that does not override one of these is not called for it again.
    virtual void OnFixedStep() { m_unusedSteps |= 1 << kFixedStep; }
    virtual void OnFrame() { m_unusedSteps |= 1 << kFrame; }
    virtual void OnLateFrame() { m_unusedSteps |= 1 << kLateFrame; }
    virtual void OnGui() { m_unusedSteps |= 1 << kGui; }

    Object* m_owner = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_alive = false;
    bool m_started = false;
    bool m_running = false;
    bool m_hasRoutines = false;
    std::uint8_t m_unusedSteps = 0;
    std::uint8_t m_listedSteps = 0;
};

} // namespace engine
