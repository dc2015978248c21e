/*
 * Offers, for clicks, long presses, scrolling and the three stages of a drag, one function that
 * makes a registration and one that sends the event. Both take an InputSource, and the key derived
 * from it brings event and handler together, so the two sources must agree in name, control and
 * parameter. The sending functions can be called directly as well as by a control's hook.
 */
#pragma once

// Turns what controls report into input events, and makes the registrations that connect them.

#include "ui/input/IInputProxyBase.h"
#include "ui/input/InputRegisterInfo.h"

namespace game {

// The class adds no state; the inherited IsActive is one flag shared with
// InputOperationEventProxy, so clearing it stops both.
class InputUIEventProxy : public IInputProxyBase {
public:
    /// These come unconnected.
    static std::unique_ptr<InputButtonClickRegisterInfo>
    GetOnClickListener(Button& button, const InputSource& source, InputEventHandle<InputUIOnClickEvent> handle);
    // AddListener connects it, and RemoveListener has to be called before it is dropped, since
    // destroying it leaves the handler with the dispatcher.
    static std::unique_ptr<InputlongPressRegisterInfo>
    GetLongPressListener(LongPressAcceptor& acceptor, const InputSource& source,
                         InputEventHandle<InputUILongPressEvent> handle);
    static std::unique_ptr<InputBeginDragRegisterInfo>
    GetOnBeginDragListener(DragAcceptor& acceptor, const InputSource& source,
                           InputEventHandle<InputUIOnBeginDragEvent> handle);
    static std::unique_ptr<InputDragRegisterInfo> GetOnDragListener(DragAcceptor& acceptor, const InputSource& source,
                                                                    InputEventHandle<InputUIOnDragEvent> handle);
    static std::unique_ptr<InputEndDragRegisterInfo>
    GetOnEndDragListener(DragAcceptor& acceptor, const InputSource& source,
                         InputEventHandle<InputUIOnEndDragEvent> handle);
    /// This one comes connected.
    static std::unique_ptr<InputScrollRegisterInfo> GetOnScrollListener(const InputSource& source,
                                                                        InputEventHandle<InputUIOnScrollEvent> handle);

    static void DispatchOnClickEvent(const InputSource& source);
    static void DispatchLongPressEvent(const InputSource& source, InputUIEventType type);
    static void DispatchScrollEvent(const InputSource& source, Vec2 position);
    static void DispatchBeginDragEvent(const InputSource& source, const PointerEvent& pointer);
    static void DispatchDragEvent(const InputSource& source, const PointerEvent& pointer);
    static void DispatchEndDragEvent(const InputSource& source, const PointerEvent& pointer);
};

} // namespace game
