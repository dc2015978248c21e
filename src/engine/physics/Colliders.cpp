#include "engine/physics/Colliders.h"

#include "engine/base/Console.h"
#include "engine/scene/Object.h"

namespace engine {

/// What one trigger met in a step. Plain pointers will do, since nothing is destroyed before the frame ends.
struct Colliders::Report {
    Collider* trigger;
    std::vector<Collider*> left, entered, inside;

    void Deliver(const std::vector<Collider*>& others, void (TriggerListener::*event)(Collider&)) const {
        for (TriggerListener* listener : Listeners())
            for (Collider* other : others)
                if (trigger->IsRunning() && other->IsRunning()) Guarded("trigger", [&] { (listener->*event)(*other); });
    }

    std::vector<TriggerListener*> Listeners() const {
        std::vector<TriggerListener*> listeners;
        for (const auto& component : trigger->Owner().Components())
            if (auto* listener = dynamic_cast<TriggerListener*>(component.get()); listener && component->IsRunning())
                listeners.push_back(listener);
        return listeners;
    }
};

Colliders& Colliders::All() {
    // Never destroyed: colliders leave it for as long as the program is shutting down.
    static auto& all = *new Colliders;
    return all;
}

Colliders::Entry Colliders::MakeEntry(const Shape& shape, std::uint32_t layerBit, Collider* collider) {
    return {OnGround(shape.center), shape.Reach(), layerBit, collider, shape};
}

void Colliders::Add(Collider& collider) {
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
    m_footprints.clear();
    for (Collider* collider : m_enabled) {
        const Entry& entry =
            m_entries.emplace_back(MakeEntry(collider->WorldShape(), 1u << collider->Owner().Layer(), collider));
        m_footprints.push_back({entry.center, entry.reach, entry.layerBit});
    }
    return m_entries;
}

Colliders::Report Colliders::Examine(const Entry& trigger) {
    Report report{trigger.collider};
    std::vector<Collider::Contact> before = std::exchange(trigger.collider->m_contacts, {});
    std::vector<Collider::Contact>& now = trigger.collider->m_contacts;
    now.reserve(before.size());

    // Both lists run in the order of the serials, so one pass tells them apart.
    auto old = before.begin();
    const auto leaveBefore = [&](std::uint64_t serial) {
        for (; old != before.end() && old->serial < serial; ++old)
            if (old->other && old->other->m_serial == old->serial) report.left.push_back(old->other.Get());
    };
    ForEachTouching(trigger, ~0u, [&](const Entry& entry) {
        if (&entry.collider->Owner() == &trigger.collider->Owner()) return;
        const std::uint64_t serial = entry.collider->m_serial;
        leaveBefore(serial);
        if (old != before.end() && old->serial == serial) {
            now.push_back(std::move(*old++));
        } else {
            now.push_back({serial, entry.collider});
            report.entered.push_back(entry.collider);
        }
        report.inside.push_back(entry.collider);
    });
    leaveBefore(m_lastSerial + 1);
    return report;
}

void Colliders::Step() {
    Invalidate();
    // Listeners add and remove colliders, so everything is examined before anybody is told.
    std::vector<Report> reports;
    for (const Entry& entry : Entries())
        if (entry.collider->IsTrigger() && entry.collider->Owner().Get<TriggerListener>())
            reports.push_back(Examine(entry));
    for (const Report& report : reports) {
        report.Deliver(report.left, &TriggerListener::OnTriggerExit);
        report.Deliver(report.entered, &TriggerListener::OnTriggerEnter);
        report.Deliver(report.inside, &TriggerListener::OnTriggerStay);
    }
}

} // namespace engine
