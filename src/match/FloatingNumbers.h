#pragma once

// Floating numbers over units, laid out so that they read: each pops up at the nearest free place beside the ones still
// showing, inside the screen and off the plates and controls, and rises straight; where a spot is crowded all round, a
// hit adds up into the number of its kind already showing there. A number that a plate comes to cover later steps
// aside, or goes. The match's display and the hero challenge's fights both show their numbers this way.

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

class FloatingNumbers {
public:
    /// Shows `sign` and `amount` in short form on a number taken from the pool at `path`, under `parent`, starting at
    /// `at`; `clear` is what it must keep off, in screen pixels.
    void Show(const std::string& path, Object* parent, Vec3 at, char sign, float amount, const Camera& camera,
              const std::vector<Rect>& clear);
    /// Moves the numbers showing off what came to cover them since they popped up, and back inside the screen; one with
    /// no room left adds up into the nearest of its kind that is clear, or goes.
    void KeepOff(const std::vector<Rect>& clear, const Camera& camera);

private:
    struct Live {
        Ref<Object> object;
        std::string kind; ///< The pool's path: only numbers of one kind add up.
        float born;
        char sign;
        float amount;
        float width; ///< Of its text, in ems.
    };
    /// Where a number is on the screen now, at its largest, in pixels; a fresh one stands at its object.
    Rect RectOf(const Object& number, float width, const Camera& camera, bool fresh) const;
    void Forget();
    void Shift(Object& number, Vec2 pixels, const Camera& camera) const;
    /// Whether `into`, saying its sum with `amount`, still keeps off what it must.
    bool FitsSum(const Live& into, float amount, const std::vector<Rect>& clear, const Camera& camera) const;
    /// Adds a number's amount into another of its kind, which then says the sum.
    static void AddUp(Live& into, const Live& from);

    std::vector<Live> m_numbers;
    std::vector<Rect> m_showing;
};

} // namespace game
