/*
 * Runs the loaded creators from the application's update signal; an event passed to
 * DispatchInputOperationEvent goes on to InputManager under the given dispatcher name.
 */
#include "ui/input/InputOperationEventProxy.h"

#include "core/ApplicationManager.h"
#include "ui/input/InputManager.h"

namespace game {
namespace {

const std::type_info& ClassOf(const IInputOperationEventCreater& creater) {
    return typeid(creater);
}

} // namespace

void InputOperationEventProxy::Init() {
    // Removing first keeps a repeated Init from polling twice a frame.
    ApplicationManager::s_OnApplicationUpdate.Remove(&s_creates);
    ApplicationManager::s_OnApplicationUpdate.Add(&s_creates, Poll);
}

IInputOperationEventCreater& InputOperationEventProxy::Load(Creater creater) {
    for (const Creater& loaded : s_creates)
        if (ClassOf(*loaded) == ClassOf(*creater))
            throw std::logic_error(TypeName(ClassOf(*creater)) + " Creater has Exits!");
    return *s_creates.emplace_back(std::move(creater));
}

void InputOperationEventProxy::UnLoad(const std::type_info& type) {
    std::erase_if(s_creates, [&](const Creater& loaded) { return ClassOf(*loaded) == type; });
}

void InputOperationEventProxy::Poll() {
    if (!IsActive) return;
    // The list is copied because a creator may load or unload others during its turn; one unloaded
    // midway still gets its turn this frame.
    for (const Creater& creater : std::vector(s_creates)) LogFailure("", [&] { creater->EventTriggerLogic(); });
}

void InputOperationEventProxy::DispatchInputOperationEvent(IInputOperationEventBase& event,
                                                           const std::string& dispatcherName) {
    if (IsActive) InputManager::Dispatch(dispatcherName, event);
}

} // namespace game
