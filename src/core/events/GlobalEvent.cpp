/*
 * Keeps handlers in four tables, permanent and one-shot for enumerator keys and for text keys, and
 * calls them when a key is dispatched. A dispatch runs the permanent handlers first and the
 * one-shot ones after them. Enumerator and text keys never meet, even where their names are equal.
 * The tables are plain globals without a lock, so calls must not overlap across threads.
 */
#include "core/events/GlobalEvent.h"

#include "engine/base/Console.h"

#include <algorithm>
#include <map>

namespace game::GlobalEvent {
namespace {

template <class Key>
using Table = std::map<Key, std::vector<EventHandle>>;

Table<EventKey> s_eventDic;
Table<EventKey> s_useOnceEventDic;
Table<std::string> s_stringEventDic;
Table<std::string> s_stringOnceEventDic;

void AddUnique(std::vector<EventHandle>& handles, EventHandle handle, const std::string& keyName) {
    if (std::ranges::find(handles, handle) == handles.end())
        handles.push_back(std::move(handle));
    else
        Console::Warning("already existing EventType: " + keyName + " handle: EventHandle");
}

template <class Key>
void Remove(Table<Key>& table, const Key& key, const EventHandle& handle) {
    // Drops only the latest of equal registrations, so a handler added twice needs two removals.
    if (table.contains(key)) RemoveLast(table.at(key), handle);
}

/// Looks the list up afresh at every step, because handlers may change it; one that is appended runs too.
template <class Key>
void CallEach(const Table<Key>& table, const Key& key, const EventArgs& args) {
    // Guards each handler by itself, so one that throws does not keep the later ones from running.
    // `contains` is asked again because a handler may remove the whole key, and `at` would then
    // throw.
    for (std::size_t i = 0; table.contains(key) && i < table.at(key).size(); ++i)
        Guarded("GlobalEvent", [&] { table.at(key)[i](args); });
}

template <class Key>
void CallOneShots(const Table<Key>& table, const Key& key, const EventArgs& args) {
    // This return lets permanent handlers live on: `RemoveEvent` below clears both tables, and
    // must not be reached for a key without one-shot handlers.
    if (!table.contains(key)) return;
    CallEach(table, key, args);
    RemoveEvent(key);
}

} // namespace

void AddEvent(const EventKey& type, EventHandle handle, bool isUseOnce) {
    if (isUseOnce)
        AddUnique(s_useOnceEventDic[type], std::move(handle), type.name);
    else
        s_eventDic[type].push_back(std::move(handle));
}

void AddEvent(const std::string& eventKey, EventHandle handle, bool isUseOnce) {
    AddUnique((isUseOnce ? s_stringOnceEventDic : s_stringEventDic)[eventKey], std::move(handle), eventKey);
}

void RemoveEvent(const EventKey& type, const EventHandle& handle) {
    Remove(s_useOnceEventDic, type, handle);
    // An empty list left here would still count as one-shot handlers at the next dispatch, which
    // would then remove the key's permanent handlers as well.
    if (s_useOnceEventDic.contains(type) && s_useOnceEventDic.at(type).empty()) s_useOnceEventDic.erase(type);
    Remove(s_eventDic, type, handle);
}

void RemoveEvent(const std::string& eventKey, const EventHandle& handle) {
    Remove(s_stringEventDic, eventKey, handle);
    Remove(s_stringOnceEventDic, eventKey, handle);
}

void RemoveEvent(const EventKey& type) {
    s_useOnceEventDic.erase(type);
    s_eventDic.erase(type);
}

void RemoveEvent(const std::string& eventKey) {
    s_stringOnceEventDic.erase(eventKey);
    s_stringEventDic.erase(eventKey);
}

void DispatchEvent(const EventKey& type, const EventArgs& args) {
    if (s_eventDic.contains(type)) {
        // The permanent handlers are one chain: fixed when the dispatch begins, and ended by the first that throws.
        Guarded("GlobalEvent", [&args, chain = s_eventDic.at(type)] {
            for (const EventHandle& handle : chain) handle(args);
        });
    }
    CallOneShots(s_useOnceEventDic, type, args);
}

void DispatchEvent(const std::string& eventKey, const EventArgs& args) {
    CallEach(s_stringEventDic, eventKey, args);
    CallOneShots(s_stringOnceEventDic, eventKey, args);
}

void RemoveAllEvent() {
    s_eventDic.clear();
    s_useOnceEventDic.clear();
    s_stringEventDic.clear();
}

} // namespace game::GlobalEvent
