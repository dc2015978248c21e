#pragma once

// Tweens of what only the interface has. Each belongs to the component that it changes. For the anchored position see
// `Tweens::AnchoredMove`.

#include "engine/anim/Tween.h"

namespace engine {

class Box;
class Graphic;
class Image;

namespace Tweens {

Tween& Tint(Graphic& graphic, Color end, float seconds);
/// The graphic's own alpha.
Tween& Fade(Graphic& graphic, float end, float seconds);
/// The opacity of the box with everything in it.
Tween& Fade(Box& box, float end, float seconds);
Tween& Fill(Image& image, float end, float seconds);

} // namespace Tweens
} // namespace engine
