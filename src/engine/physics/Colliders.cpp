/*
 * Keeps the enabled colliders, measures their shapes on demand and works out what each trigger
 * gained, kept and lost since the step before. Step examines the triggers first, through Entries
 * and Examine, and then hands the reports to Deliver. Serials rise in the order of enabling and
 * the entries keep that order; the comparison of old and new contacts depends on it.
 */
#include "engine/physics/Colliders.h"

#include "engine/base/Console.h"
#include "engine/scene/Object.h"

namespace engine {

void Colliders::Deliver(const Report& report, const std::vector<Collider*>& others, TriggerEvent heard,
                        void (TriggerListener::*event)(Collider&)) {
    if (others.empty()) return;
    m_listeners.clear();
    for (const auto& component : report.trigger->Owner().Components())
        if (auto* listener = ComponentCast<TriggerListener>(component.get()); listener && component->IsRunning())
            m_listeners.push_back(listener);
    // Those that would do nothing with the event are not called.
    std::erase_if(m_listeners, [&](const TriggerListener* listener) { return !listener->Hears(heard); });
    // Both colliders are asked again before each call, since an earlier handler may have switched
    // either of them off.
    for (TriggerListener* listener : m_listeners)
        for (Collider* other : others)
            if (report.trigger->IsRunning() && other->IsRunning())
                Guarded("trigger", [&] { (listener->*event)(*other); });
}

Colliders& Colliders::All() {
    // Never destroyed: colliders leave it for as long as the program is shutting down.
    static auto& all = *new Colliders;
    return all;
}

Colliders::Entry Colliders::MakeEntry(const Shape& shape, std::uint32_t layerBit, Collider* collider) {
    return {OnGround(shape.center), shape.Reach(), layerBit, collider, shape};
}

void Colliders::Add(Collider& collider) {
    // A collider that is enabled again gets a new serial and goes to the end, so the list stays
    // sorted by serial and its former contacts no longer match it.
    collider.m_serial = ++m_lastSerial;
    m_enabled.push_back(&collider);
    Invalidate();
}

void Colliders::Remove(Collider& collider) {
    std::erase(m_enabled, &collider);
    collider.m_serial = 0;
    collider.m_contacts.clear();
    Invalidate();
}

const std::vector<Colliders::Entry>& Colliders::Entries() {
    if (std::exchange(m_isMeasured, true)) return m_entries;
    m_entries.clear();
    // Rounds up to whole blocks: 5 colliders take (5 + 3) / 4 = 2, and the three spare lanes keep
    // layer bit 0, which no mask selects.
    m_footprints.assign((m_enabled.size() + Footprints::kLanes - 1) / Footprints::kLanes, Footprints{});
    for (Collider* collider : m_enabled) {
        const std::size_t index = m_entries.size();
        Entry& entry =
            m_entries.emplace_back(MakeEntry(collider->WorldShape(), 1u << collider->Owner().Layer(), collider));
        entry.owner = &collider->Owner();
        entry.serial = collider->m_serial;
        Footprints& four = m_footprints[index / Footprints::kLanes];
        const std::size_t lane = index % Footprints::kLanes;
        four.x[lane] = entry.center.x;
        four.z[lane] = entry.center.y;
        four.reach[lane] = entry.reach;
        four.layerBit[lane] = entry.layerBit;
    }
    return m_entries;
}

void Colliders::Examine(const Entry& trigger, Report& report) {
    report.left.clear();
    report.entered.clear();
    report.inside.clear();
    std::vector<Collider::Contact>& before = m_before;
    std::vector<Collider::Contact>& now = trigger.collider->m_contacts;
    before.swap(now);
    now.clear();
    now.reserve(before.size());

    // Both lists run in the order of the serials, so one pass tells them apart.
    auto old = before.begin();
    // Reports old contacts with a serial below the given one as left, unless the collider is gone
    // or has another serial by now. With 3, 5 and 8 before and 5 and 9 now, 3 and 8 have left, 5
    // stays and 9 enters.
    const auto leaveBefore = [&](std::uint64_t serial) {
        for (; old != before.end() && old->serial < serial; ++old)
            if (old->other && old->other->m_serial == old->serial) report.left.push_back(old->other.Get());
    };
    ForEachTouching(trigger, ~0u, [&](const Entry& entry) {
        // Skips the trigger itself and any other collider on its object.
        if (entry.owner == trigger.owner) return;
        const std::uint64_t serial = entry.serial;
        leaveBefore(serial);
        if (old != before.end() && old->serial == serial) {
            now.push_back(std::move(*old++));
        } else {
            now.push_back({serial, entry.collider});
            report.entered.push_back(entry.collider);
        }
        report.inside.push_back(entry.collider);
    });
    // One above the last serial handed out, so that it flushes every old contact still waiting.
    leaveBefore(m_lastSerial + 1);
    before.clear();
}

void Colliders::Step() {
    // A shape also depends on its object's transform, not just on the fields whose setters
    // invalidate, so each step measures afresh.
    Invalidate();
    // Listeners add and remove colliders, so everything is examined before anybody is told.
    std::size_t count = 0;
    for (const Entry& entry : Entries()) {
        if (!entry.collider->IsTrigger() || !entry.collider->Owner().Get<TriggerListener>()) continue;
        if (count == m_reports.size()) m_reports.emplace_back();
        Report& report = m_reports[count++];
        report.trigger = entry.collider;
        Examine(entry, report);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Report& report = m_reports[i];
        Deliver(report, report.left, TriggerEvent::Exit, &TriggerListener::OnTriggerExit);
        Deliver(report, report.entered, TriggerEvent::Enter, &TriggerListener::OnTriggerEnter);
        Deliver(report, report.inside, TriggerEvent::Stay, &TriggerListener::OnTriggerStay);
    }
}

} // namespace engine
