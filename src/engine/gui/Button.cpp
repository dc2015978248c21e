/*
 * Turns pointer clicks into calls, for controls that can be switched off.
 */
#include "engine/gui/Button.h"

#include "engine/gui/Image.h"
#include "engine/scene/Description.h"

namespace engine {

void Control::Describe(Description<Control>& d) {
    d.Property("interactable", &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // Overwrites whatever paint mode the picture had; a control without an `Image` only changes
    // its flag.
    if (Image* image = Owner().Get<Image>()) image->paint = interactable ? PaintMode::Normal : PaintMode::Grey;
}

void Button::Describe(Description<Button>& d) {
    d.Extends<Control>();
    d.Field("click", &Button::click);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    // The action from markup runs before the callbacks added by code.
    click();
    clicked();
}

} // namespace engine
