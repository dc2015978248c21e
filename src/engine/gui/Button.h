#pragma once

// The base of the toolkit's controls, and the plain button, which clicks the moment the finger is lifted.

#include "engine/gui/Inspect.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

namespace engine {

class Control : public Component, public PointerListener, public Inspectable {
public:
    static void Describe(Description<Control>& description);

    bool IsInteractable() const { return m_interactable; }
    /// A control that is not interactable turns its own picture grey and still stops touches.
    void SetInteractable(bool interactable);

private:
    bool m_interactable = true;
};

class Button : public Control {
public:
    static void Describe(Description<Button>& description);

    void OnPointerClick(const PointerEvent&) override;
    std::string HandlerName() const override { return click.Name(); }

    Action click;     ///< Bound in markup.
    Signal<> clicked; ///< For code.
};

} // namespace engine
