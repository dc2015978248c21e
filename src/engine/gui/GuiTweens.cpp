/*
 * Builds tweens for colours, opacities and fill amounts by handing Tweens::To a getter and a
 * setter, with the changed component as the owner.
 */
#include "engine/gui/GuiTweens.h"

#include "engine/gui/Image.h"

namespace engine {
namespace {

// The lambdas keep a reference to the field, so it must live as long as its owner; callers pass a
// member of that same component.
template <class Value>
Tween& MoveField(Tracked& owner, Value& field, Value end, float seconds) {
    return Tweens::To(
        owner, [&field] { return field; }, [&field](Value value) { field = value; }, end, seconds);
}

} // namespace

Tween& Tweens::Tint(Graphic& graphic, Color end, float seconds) {
    return MoveField(graphic, graphic.color, end, seconds);
}

Tween& Tweens::Fade(Graphic& graphic, float end, float seconds) {
    return MoveField(graphic, graphic.color.a, end, seconds);
}

Tween& Tweens::Fade(Box& box, float end, float seconds) {
    return MoveField(box, box.opacity, end, seconds);
}

Tween& Tweens::Fill(Image& image, float end, float seconds) {
    return To(
        image, [&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, end,
        seconds);
}

} // namespace engine
