#pragma once

// Shows a model inside the interface, where a drag turns it.

#include "core/Game.h"
#include "engine/gui/Pointer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <optional>

namespace game {

/// Turns its object by drags on it, or on the interface object that `UIModelShowTool::AddDrag` names.
class ModelRotate : public Component, public DragListener {
public:
    static void Describe(Description<ModelRotate>& description);

    /// Turns about the vertical axis by the horizontal part of a drag, in pixels.
    void Rotate(Vec2 delta);
    /// The first step of a drag only notes where the finger is.
    void OnDrag(const PointerEvent& event) override;
    /// The next drag starts afresh.
    void OnEndDrag(const PointerEvent&) override { mousePos.reset(); }

    float rotateSpeed = 1; ///< Degrees a pixel.

private:
    std::optional<Vec2> mousePos;
};

namespace UIModelShowTool {

/// Builds the model on a stage far from the scene, with a camera that draws it into `tex`. It casts no shadow there.
Object& Create(const std::string& path, PicturePtr& tex);
/// Makes drags on the interface object turn the model, in place of any model that they turned before.
void AddDrag(Object& UIObj, Object& modelObj);

} // namespace UIModelShowTool
} // namespace game
