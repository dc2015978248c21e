// Identity, listeners and the guide's highlight.

#include "ui/UIBase.h"

#include "engine/base/Console.h"
#include "engine/gui/Box.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/Description.h"
#include "ui/input/InputUIEventProxy.h"

#include <algorithm>

namespace game {
namespace {

/// Above every other canvas.
constexpr int kGuideOrder = 10000;

} // namespace

void UIBase::Describe(Description<UIBase>& d) {
    d.Optional("objectList", &UIBase::m_objectList);
}

// The ID and the child table are ready before OnInit, so the hook can use both. Dropping the
// cached name makes UIName take the object's current one, so a custom name has to be set after
// Init.
void UIBase::Init(int id) {
    m_UIID = id;
    m_UIName.reset();
    CreateObjectTable();
    OnInit();
}

// The order matters: ClearGuideModel walks m_ChildList, so it must run before CleanItem empties
// it. OnUIDestroy comes last and finds the listeners and items released, but the table of named
// children still in place.
void UIBase::DestroyUI() {
    ClearGuideModel();
    RemoveAllListener();
    CleanItem();
    OnUIDestroy();
}

// Cached on first use, so renaming the object later has no effect here until Init drops the cache.
const std::string& UIBase::UIName() const {
    if (!m_UIName) m_UIName = Owner().Name();
    return *m_UIName;
}

Box& UIBase::RectTransform() const {
    return Owner().Require<Box>();
}

void UIBase::AddEventListener(const EventKey& event, EventHandle handle) {
    // The handle is not moved here because the record below still needs it to unregister the same
    // listener later.
    GlobalEvent::AddEvent(event, handle);
    m_EventListeners.push_back({event, std::move(handle)});
}

void UIBase::AddOnClickListener(const std::string& buttonName, ClickHandle callback, const std::string& parm) {
    AddOnClickListenerByCreate(GetButton(buttonName), buttonName, std::move(callback), parm);
}

void UIBase::AddOnClickListenerByCreate(Button& button, const std::string& compName, ClickHandle callback,
                                        const std::string& parm) {
    m_OnClickEvents.push_back(
        InputUIEventProxy::GetOnClickListener(button, {UIEventKey(), compName, parm}, std::move(callback)));
    m_OnClickEvents.back()->AddListener();
}

InputButtonClickRegisterInfo& UIBase::GetClickRegisterInfo(const std::string& buttonName, const ClickHandle& callback,
                                                           const std::string& parm) const {
    // The key is built from the current name and ID, so a registration made under a different name
    // is not found. Key and callback must both match; if the same pair was added twice, the
    // earlier record is returned.
    const std::string key = InputUIOnClickEvent::KeyOf({UIEventKey(), buttonName, parm});
    for (const auto& record : m_OnClickEvents)
        if (record->eventKey == key && record->callBack == callback) return *record;
    throw std::out_of_range("GetClickRegisterInfo Exception not find RegisterInfo by " + buttonName + " parm " + parm);
}

void UIBase::RemoveOnClickListener(const std::string& buttonName, const ClickHandle& callback,
                                   const std::string& parm) {
    InputButtonClickRegisterInfo* record = &GetClickRegisterInfo(buttonName, callback, parm);
    record->RemoveListener();
    // Erased by address after detaching, so of two equal registrations only the one found above
    // goes. The vector may hold the last pointer to the record, which must not be used after this.
    std::erase_if(m_OnClickEvents, [record](const auto& held) { return held.get() == record; });
}

bool UIBase::GetRegister(const std::string& eventKey) const {
    return std::ranges::none_of(m_OnClickEvents, [&](const auto& record) { return record->eventKey == eventKey; });
}

void UIBase::RemoveAllListener() {
    // Each list is swapped for an empty one before the walk, so a nested call cannot disturb the
    // loop or remove a listener twice.
    for (const auto& record : std::exchange(m_EventListeners, {})) record.RemoveListener();
    for (const auto& record : std::exchange(m_OnClickEvents, {})) record->RemoveListener();
}

const UIBase::GuideChangeData* UIBase::FindGuideChange(const Object& object) const {
    for (const GuideChangeData& change : m_GuideList)
        if (change.object == &object) return &change;
    return nullptr;
}

void UIBase::SetGuideMode(Object& object, int order) {
    // Has to be asked before GetOrAdd, after which an added canvas looks like one that was there
    // before.
    const bool isCreateCanvas = !object.Get<Canvas>();
    Canvas& canvas = object.GetOrAdd<Canvas>();
    // A second lift keeps the first record, since storing again would save the lifted values as
    // the old ones. The new order still applies: order 1 gives 10001, order 2 gives 10002.
    if (FindGuideChange(object))
        Console::Error("m_CreateCanvasDict " + object.Name());
    else
        m_GuideList.push_back({&object, isCreateCanvas, canvas.order, canvas.overrideSorting});
    canvas.overrideSorting = true;
    canvas.order = kGuideOrder + order;
}

void UIBase::SetItemGuideModeByIndex(const std::string& itemName, int index, int order) {
    SetGuideMode(GetItemByIndex(itemName, index).Owner(), order);
}

void UIBase::CancelGuideModel(Object* object) {
    if (!object) return Console::Error("go is null");
    const GuideChangeData* change = FindGuideChange(*object);
    if (!change) return Console::Error("m_CreateCanvasDict.ContainsKey(go) is error");
    Canvas* canvas = object->Get<Canvas>();
    if (!canvas) return;
    // An added canvas stays, idle: destroying it would wait for the frame's end and take a new highlight with it.
    canvas->overrideSorting = !change->isCreateCanvas && change->OldOverrideSorting;
    canvas->order = change->OldSortingOrder;
}

void UIBase::ClearGuideModel() {
    // CancelGuideModel looks each object up in m_GuideList, so the list can be emptied only after
    // this loop.
    for (const GuideChangeData& change : m_GuideList) CancelGuideModel(change.object.Get());
    for (const auto& item : m_ChildList)
        if (item) item->ClearGuideModel();
    m_GuideList.clear();
}

} // namespace game
