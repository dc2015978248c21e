/*
 * Runs the callbacks of components from adoption to destruction. A change of activity first passes
 * down the trees in `Propagate`, and `Refresh` then wakes or stops the affected components by
 * class order. Waking queues a component for its start and lists it for its steps, and `RunSteps`
 * clears out idle entries as it goes. Destruction is requested through `Doom` and carried out
 * later by `DestroyDoomed`. The lists hold Refs, because a callback may destroy what is still
 * waiting in them.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Console.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using Components = std::vector<Ref<Component>>;

struct StepList {
    Components components;
    bool sorted = true;
};

// `due` is on the clock of `Time::PreciseNow`.
struct Sentence {
    Ref<Object> object;
    double due;
};

std::array<StepList, 4> s_steps;
Components s_unstarted;
Components s_doomedComponents;
std::vector<Sentence> s_sentences;

void SortByOrder(Components& components) {
    // Expired entries must go first, since the sort reads the type of those that remain. Equal
    // orders keep their sequence.
    std::erase(components, nullptr);
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component->Type().order; });
}

} // namespace

// Must precede a refresh, which needs both owner and type. `typeid` gives the concrete class
// because the component is fully constructed by now.
void Lifecycle::Adopt(Object& object, Component& component) {
    component.m_owner = &object;
    component.m_type = &ComponentType::Of(typeid(component));
    if (auto* anchor = dynamic_cast<Anchor*>(&component)) object.m_anchor = anchor;
    NoteTreeChange();
}

void Lifecycle::Propagate(Object& object, Components& changed) {
    const bool active = object.m_activeSelf && (!object.m_parent || object.m_parent->m_active);
    // An unchanged object ends the walk, as its children depend on nothing else above it. A branch
    // that is itself switched off thus stays untouched when its parent is shown.
    if (active == object.m_active) return;
    object.m_active = active;
    for (const auto& component : object.m_components) changed.emplace_back(component.get());
    for (const auto& child : object.m_children) Propagate(*child, changed);
}

void Lifecycle::Refresh(std::span<Object* const> trees) {
    NoteTreeChange();
    Components changed;
    // The flags of all the trees are settled before the first callback, so callbacks see the final
    // state and class order holds across trees.
    for (Object* tree : trees) Propagate(*tree, changed);
    SortByOrder(changed);
    for (const auto& component : changed)
        if (component) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    const Object& object = component.Owner();
    // Coming alive depends on the object alone; a disabled component gets `OnAlive` too.
    if (object.m_active && !std::exchange(component.m_alive, true))
        Guarded(component.ClassName(), [&] { component.OnAlive(); });

    // The flag is read afresh, since `OnAlive` may have hidden the object.
    if (!object.m_active) component.StopAllRoutines();
    if (!object.m_active || !component.m_enabled) return Stop(component);
    if (std::exchange(component.m_running, true)) return;

    if (!component.m_started) s_unstarted.emplace_back(&component);
    for (int step = 0; step < Component::kStepCount; ++step) {
        // Skips steps the class does not use and those still listed from before, so switching off
        // and on between two passes makes no second entry.
        if ((component.m_unusedSteps | component.m_listedSteps) & 1 << step) continue;
        component.m_listedSteps |= 1 << step;
        // Appending keeps a sorted list sorted unless the component comes before the last one: pooled projectiles and
        // effects are enabled all the time, and sorting thousands of steps for each would cost more than they do.
        StepList& list = s_steps[step];
        // An expired last entry has no order to compare with, so the list counts as unsorted.
        if (!list.components.empty() &&
            (!list.components.back() || list.components.back()->Type().order > component.Type().order))
            list.sorted = false;
        list.components.emplace_back(&component);
    }
    Guarded(component.ClassName(), [&] { component.OnEnable(); });
}

void Lifecycle::Stop(Component& component) {
    // The flag drops before the call, so stopping again from within `OnDisable` does nothing.
    if (std::exchange(component.m_running, false)) Guarded(component.ClassName(), [&] { component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    // An `OnStart` may wake further components, which then start in this same call.
    while (!s_unstarted.empty()) {
        Components batch = std::exchange(s_unstarted, {});
        SortByOrder(batch);
        // One that was stopped meanwhile is dropped unstarted and queued again when it next runs.
        // One queued twice starts once, thanks to `m_started`.
        for (const auto& component : batch)
            if (component && component->m_running && !std::exchange(component->m_started, true))
                Guarded(component->ClassName(), [&] { component->OnStart(); });
    }
}

void Lifecycle::RunSteps(Component::Step step, void (Component::*method)()) {
    RunStarts();
    StepList& list = s_steps[step];
    if (!std::exchange(list.sorted, true)) SortByOrder(list.components);

    // By index, since a step may add to the list.
    bool hasIdle = false;
    // The count is fixed beforehand, so entries added by a step wait for the next pass.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (!component || !component->m_running || component->m_unusedSteps & 1 << step)
            hasIdle = true;
        else if (component->m_started)
            Guarded(component->ClassName(), [&] { (component->*method)(); });
    }
    if (!hasIdle) return;
    std::erase_if(list.components, [step](const Ref<Component>& component) {
        if (!component) return true;
        if (component->m_running && !(component->m_unusedSteps & 1 << step)) return false;
        // Clearing the bit lets `Refresh` list the component again; for `kLateFrame`, which is 2,
        // that is the bit worth 4.
        component->m_listedSteps &= ~(1 << step);
        return true;
    });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& call) {
    // A snapshot, because a call may change the trees. Whether a component is alive and its object
    // active is tested just before its turn; being disabled does not exclude it.
    Components all;
    for (const Object* top : Object::TopLevel())
        for (Component* component : top->ComponentsInTree(false)) all.emplace_back(component);
    SortByOrder(all);
    for (const auto& component : all)
        if (component && component->m_alive && component->Owner().m_active)
            Guarded(component->ClassName(), [&] { call(*component); });
}

void Lifecycle::DeliverFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnFocus(focused); });
}
void Lifecycle::DeliverPause(bool paused) {
    Broadcast([=](Component& component) { component.OnPause(paused); });
}
void Lifecycle::DeliverQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Doom(Object& object, float delay) {
    // Without a delay the object counts as doomed at once, though it stands until `DestroyDoomed`.
    if (delay <= 0) object.m_doomed = true;
    NoteTreeChange();
    s_sentences.push_back({&object, Time::PreciseNow() + delay});
}

void Lifecycle::Doom(Component& component) {
    s_doomedComponents.emplace_back(&component);
}

void Lifecycle::Retire(Component& component) {
    component.m_enabled = false;
    Stop(component);
    if (std::exchange(component.m_alive, false)) Guarded(component.ClassName(), [&] { component.OnDestroy(); });
    // Comes last to catch routines started by the two callbacks above as well.
    component.StopAllRoutines();
}

void Lifecycle::Expire(Object& object) {
    object.ExpireHandles();
    for (const auto& component : object.m_components) component->ExpireHandles();
    for (const auto& child : object.m_children) Expire(*child);
}

void Lifecycle::DestroyNow(std::span<Object* const> trees) {
    // Everything says goodbye before anything goes, so that a goodbye may still use its neighbours.
    for (Object* tree : trees) {
        for (Component* component : tree->ComponentsInTree(true)) {
            component->m_enabled = false;
            Stop(*component);
        }
    }
    for (const Object* tree : trees)
        for (Component* component : tree->ComponentsInTree(true)) Retire(*component);

    std::vector<std::unique_ptr<Object>> remains;
    for (Object* tree : trees) {
        // When a parent and its child are both listed, the child has already expired with the
        // parent. `remains` keeps its memory until the end, so this test can still read it.
        if (tree->IsDestroyed()) continue;
        Expire(*tree);
        remains.push_back(tree->Detach());
    }
}

void Lifecycle::DestroyDoomed() {
    // Goes round again because goodbyes may doom more, until nothing is due.
    for (;;) {
        std::vector<Object*> due;
        std::erase_if(s_sentences, [&](const Sentence& sentence) {
            if (sentence.object && sentence.due > Time::PreciseNow()) return false;
            if (sentence.object) due.push_back(sentence.object.Get());
            return true;
        });
        if (due.empty() && s_doomedComponents.empty()) return;

        // The list is emptied before the loop, so callbacks can add to it. A component doomed
        // twice is gone by its second entry, whose Ref is then null.
        for (const auto& doomed : std::exchange(s_doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            Retire(*component);
            component->ExpireHandles();
            if (dynamic_cast<Anchor*>(component)) component->Owner().m_anchor = nullptr;
            std::erase_if(component->Owner().m_components, [=](const auto& other) { return other.get() == component; });
        }
        DestroyNow(due);
    }
}

void Lifecycle::DestroyTopLevel(bool includeKept) {
    // A copy, since destroying detaches trees from the real list.
    std::vector<Object*> trees = Object::TopLevel();
    std::erase_if(trees, [=](const Object* tree) { return tree->m_kept && !includeKept; });
    DestroyNow(trees);
}

} // namespace engine
