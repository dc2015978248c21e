#pragma once

#include "engine/scene/Object.h"

#include <span>

namespace engine {

/// Takes components through their lives: coming alive, starting, stepping, and being destroyed. Only the engine calls
/// it.
class Lifecycle {
public:
    static void Adopt(Object& object, Component& component);
    /// Brings the trees' effective active flags up to date, and wakes or stops their components accordingly.
    static void Refresh(std::span<Object* const> trees);
    static void Refresh(Component& component);

    /// Grows whenever an object gains a component, changes its place in the tree, is shown, hidden or doomed.
    static unsigned long TreeVersion() { return s_treeVersion; }
    static void NoteTreeChange() { ++s_treeVersion; }

    static void RunStarts();
    static void RunFixedSteps() { RunSteps(Component::kFixedStep, &Component::OnFixedStep); }
    static void RunFrameSteps() { RunSteps(Component::kFrame, &Component::OnFrame); }
    static void RunLateFrameSteps() { RunSteps(Component::kLateFrame, &Component::OnLateFrame); }
    static void RunGuiSteps() { RunSteps(Component::kGui, &Component::OnGui); }
    static void DeliverFocus(bool focused);
    static void DeliverPause(bool paused);
    static void DeliverQuit();

    static void Doom(Object& object, float delay);
    static void Doom(Component& component);
    static void DestroyDoomed();
    static void DestroyTopLevel(bool includeKept);
    static void DestroyNow(std::span<Object* const> trees);

private:
    static void Propagate(Object& object, std::vector<Ref<Component>>& changed);
    static void Stop(Component& component);
    static void Retire(Component& component);
    static void Expire(Object& object);
    static void RunSteps(Component::Step step, void (Component::*method)());
    static void Broadcast(const std::function<void(Component&)>& call);

    static inline unsigned long s_treeVersion = 0;
};

} // namespace engine
