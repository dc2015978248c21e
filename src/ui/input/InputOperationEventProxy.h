#pragma once

// Asks each loaded creator of operation events, once a frame, whether it has something to report.

#include "core/TypeName.h"
#include "ui/input/IInputProxyBase.h"
#include "ui/input/InputEvents.h"

#include <memory>

namespace game {

class IInputOperationEventCreater {
public:
    virtual ~IInputOperationEventCreater() = default;
    virtual void EventTriggerLogic() = 0;
};

class InputOperationEventProxy : public IInputProxyBase {
public:
    static void Init();

    /// Throws when one of that class is loaded already.
    template <class T>
    static T& LoadEventCreater() {
        return static_cast<T&>(Load(std::make_shared<T>()));
    }
    template <class T>
    static void UnLoadEventCreater() {
        UnLoad(typeid(T));
    }

    static void DispatchInputOperationEvent(IInputOperationEventBase& event, const std::string& dispatcherName);

private:
    using Creater = std::shared_ptr<IInputOperationEventCreater>;

    static IInputOperationEventCreater& Load(Creater creater);
    static void UnLoad(const std::type_info& type);
    static void Poll();

    static inline std::vector<Creater> s_creates;
};

} // namespace game
