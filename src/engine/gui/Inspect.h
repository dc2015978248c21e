#pragma once

// What is on the screen, for tools and tests. Hidden, faded-out, clipped-away and off-screen things are left out;
// things that are merely covered are not (a label says whether it is), so ask `Pointer::PressTarget` whether a control
// can be reached.

#include "engine/gui/Pointer.h"

#include <string>
#include <vector>

namespace engine {

struct VisibleText {
    Object* object;
    std::string text; ///< Without tags.
    Rect rect;        ///< Screen pixels from the bottom left corner.
};

/// A text as a reader finds it on the screen: the part that its characters cover, not the box that holds them.
struct VisibleLabel {
    Object* object;
    std::string text; ///< Without tags.
    Rect rect;        ///< Its visible part, in screen pixels from the bottom left corner.
    bool cut;         ///< Some of it lies off the screen or outside its clip.
    bool inWorld;     ///< Drawn in the world and seen through the main camera, not on a canvas.
    bool covered;     ///< Its middle lies under a dialog, a cover or a control drawn over it.
};

struct VisibleControl {
    Object* object;
    std::string handler;            ///< The name that markup bound; empty without one.
    std::vector<std::string> texts; ///< The visible texts inside it; the first is its caption.
    Rect rect;                      ///< Its visible part, in screen pixels from the bottom left corner.
};

/// A control that can tell tools which handler it calls.
class Inspectable {
public:
    virtual ~Inspectable() = default;
    virtual std::string HandlerName() const = 0;
};

namespace Inspect {

/// In drawing order.
std::vector<VisibleText> Texts();
/// Every visible text of the canvases, in drawing order, then every text drawn in the world, covered ones included.
std::vector<VisibleLabel> Labels();
/// Everything that listens for presses, in drawing order.
std::vector<VisibleControl> Controls();

} // namespace Inspect
} // namespace engine
